/*
 * Runs the application with the picture-list form as its main form.
 */
#include <forms/application.h>

#include "uGrLista.h"

int main(int argc, char* argv[]) {
  Application Application(argc, argv, ThisProgram);
  Application.CreateForm(fGrLista);
  return Application.Run();
}
