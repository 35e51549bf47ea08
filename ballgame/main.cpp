/*
 * Creates the ball-game form and runs the application's event loop until it ends.
 */
#include <forms/application.h>

#include "uLabda.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv, ThisProgram);
  Application.CreateForm(fLabda);
  return Application.Run();
}
