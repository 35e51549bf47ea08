#include <forms/application.h>

#include "uLabda.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv);
  Application.CreateForm(fLabda);
  return Application.Run();
}
