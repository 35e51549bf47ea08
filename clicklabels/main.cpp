#include <forms/application.h>

#include "uProg2.h"

int main(int argc, char* argv[]) {
  Application Application(
      argc, argv,
      {.Shows = "a label wherever the mouse is pressed, showing the coordinates",
       .FormClass = "TfCimke",
       .Unit = "clicklabels/uProg2.cpp"});
  Application.CreateForm(fCimke);
  return Application.Run();
}
