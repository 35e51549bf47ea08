/*
 * Builds the program's only window, empty, at a fixed position and size.
 */
#include "fprog6.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  SetBounds(192, 107, 696, 480);
  Name = "Form1";
  Caption = "Form1";
}
