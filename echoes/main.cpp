/*
 * Starts the application with the four-field echo form as its main window.
 */
#include <forms/application.h>

#include "uProg1.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv, ThisProgram);
  Application.CreateForm(Foablak);
  return Application.Run();
}
