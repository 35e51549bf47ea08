/*
 * Starts the application, makes the empty main form and runs until it closes.
 */
#include <forms/application.h>

#include "fprog6.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv, ThisProgram);
  Application.CreateForm(Form1);
  return Application.Run();
}
