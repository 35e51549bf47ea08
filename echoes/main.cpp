#include <forms/application.h>

#include "uProg1.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv);
  Application.CreateForm(Foablak);
  return Application.Run();
}
