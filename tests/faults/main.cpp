#include <forms/application.h>

#include <cstdlib>

#include "uHibak.h"

// The start-up of the window with the mistakes; HIBAK names a mistake the start-up makes.
int main(int argc, char* argv[]) {
  if (const char* mistake = std::getenv("HIBAK")) TfHibak::Mistake = mistake;
  Application Application(argc, argv);
  Application.CreateForm(fHibak);
  return Application.Run();
}
