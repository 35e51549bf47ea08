#pragma once

#include <forms/form.h>

using namespace forms;

// An empty window that leaves a label reading "(x,y)" wherever a mouse button is pressed.
class TfCimke final : public TForm {
 public:
  TfCimke();

  void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
};

extern TfCimke* fCimke;
