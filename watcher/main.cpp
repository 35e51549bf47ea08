/*
 * Creates the form whose two eyes follow the pointer, then runs the application until it exits.
 */
#include <forms/application.h>

#include "uszempar.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv, ThisProgram);
  Application.CreateForm(fSzempar);
  return Application.Run();
}
