/*
 * Runs the application with the drawing form as its main form.
 */
#include <forms/application.h>

#include "uRajzolo.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv, ThisProgram);
  Application.CreateForm(fRajzolo);
  return Application.Run();
}
