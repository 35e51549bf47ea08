#include <forms/application.h>

#include "uProg3.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv,
                          {.Shows = "a button that wanders about its window until it is clicked",
                           .FormClass = "TfGomb",
                           .Unit = "runaway/uProg3.cpp"});
  Application.CreateForm(fGomb);
  return Application.Run();
}
