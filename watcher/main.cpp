#include <forms/application.h>

#include "uszempar.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv,
                          {.Shows = "two eyes whose pupils follow the mouse pointer",
                           .FormClass = "TfSzempar",
                           .Unit = "watcher/uszempar.cpp"});
  Application.CreateForm(fSzempar);
  return Application.Run();
}
