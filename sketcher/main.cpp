#include <forms/application.h>

#include "uRajzolo.h"

int main(int argc, char* argv[]) {
  Application Application(
      argc, argv,
      {.Shows = "drawing with the mouse, freehand or in rubber-band straight lines",
       .FormClass = "TfRajzolo",
       .Unit = "sketcher/uRajzolo.cpp"});
  Application.CreateForm(fRajzolo);
  return Application.Run();
}
