/*
 * Runs the application with the list-moving form as its main form.
 */
#include <forms/application.h>

#include "uProg5.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv, ThisProgram);
  Application.CreateForm(fProg5);
  return Application.Run();
}
