#pragma once

#include <forms/button.h>
#include <forms/form.h>
#include <forms/timer.h>

using namespace forms;

// A button that wanders about its window in ten-pixel steps until it is clicked.
class TfGomb final : public TForm {
 public:
  TfGomb();

  TButton* bGomb;
  TTimer* tIdozito;

  void tIdozitoTimer(TObject* Sender);
  void bGombClick(TObject* Sender);
};

// The position on one axis after a step of Step pixels, for a control Size pixels long in a
// client area Client pixels long: the step is dropped unless the control then lies fully inside.
int Lepes(int Pos, int Size, int Step, int Client);

extern TfGomb* fGomb;
