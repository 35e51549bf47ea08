#include <forms/application.h>

#include "uProg4.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv,
                          {.Shows = "a 3 x 3 sliding puzzle of buttons made at run time",
                           .FormClass = "TfTilitoli",
                           .Unit = "slider/uProg4.cpp"});
  Application.CreateForm(fTilitoli);
  return Application.Run();
}
