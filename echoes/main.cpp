#include <forms/application.h>

#include "uProg1.h"

int main(int argc, char* argv[]) {
  Application Application(
      argc, argv,
      {.Shows = "a text field echoed into three others at three different events",
       .FormClass = "TFoablak",
       .Unit = "echoes/uProg1.cpp"});
  Application.CreateForm(Foablak);
  return Application.Run();
}
