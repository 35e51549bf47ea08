#include <forms/application.h>

#include "uProg5.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv,
                          {.Shows = "moving items between two sorted lists",
                           .FormClass = "TfProg5",
                           .Unit = "listmover/uProg5.cpp"});
  Application.CreateForm(fProg5);
  return Application.Run();
}
