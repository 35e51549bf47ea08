#include <forms/application.h>

#include "uGrLista.h"

int main(int argc, char* argv[]) {
  Application Application(
      argc, argv,
      {.Shows = "a list whose rows the program draws, each with a picture from SMILE.BMP",
       .FormClass = "TfGrLista",
       .Unit = "piclist/uGrLista.cpp"});
  Application.CreateForm(fGrLista);
  return Application.Run();
}
