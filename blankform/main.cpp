#include <forms/application.h>

#include "fprog6.h"

int main(int argc, char* argv[]) {
  Application Application(
      argc, argv,
      {.Shows = "an empty window", .FormClass = "TForm1", .Unit = "blankform/fprog6.cpp"});
  Application.CreateForm(Form1);
  return Application.Run();
}
