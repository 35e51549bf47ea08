#pragma once

#include <forms/form.h>

using namespace forms;

// The bare frame of a window program: one empty main window.
class TForm1 final : public TForm {
 public:
  TForm1();
};

extern TForm1* Form1;
