/*
 * Starts the application with the label-dropping form as its main window.
 */
#include <forms/application.h>

#include "uProg2.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv, ThisProgram);
  Application.CreateForm(fCimke);
  return Application.Run();
}
