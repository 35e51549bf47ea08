/*
 * Runs the application with the sliding-puzzle form as its main form.
 */
#include <forms/application.h>

#include "uProg4.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv, ThisProgram);
  Application.CreateForm(fTilitoli);
  return Application.Run();
}
