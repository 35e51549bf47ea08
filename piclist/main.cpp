#include <forms/application.h>

#include "uGrLista.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv);
  Application.CreateForm(fGrLista);
  return Application.Run();
}
