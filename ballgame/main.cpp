#include <forms/application.h>

#include "uLabda.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv,
                          {.Shows = "a ball-and-paddle game driven by a timer and the arrow keys",
                           .FormClass = "TfLabda",
                           .Unit = "ballgame/uLabda.cpp"});
  Application.CreateForm(fLabda);
  return Application.Run();
}
