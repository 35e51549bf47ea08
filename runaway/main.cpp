/*
 * Runs the application with the wandering-button form as its main form.
 */
#include <forms/application.h>

#include "uProg3.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv, ThisProgram);
  Application.CreateForm(fGomb);
  return Application.Run();
}
