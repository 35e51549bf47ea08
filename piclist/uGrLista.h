#pragma once

#include <forms/bitmap.h>
#include <forms/form.h>
#include <forms/listbox.h>

using namespace forms;

// A list whose rows the program draws: each a picture read from SMILE.BMP, then its text.
class TfGrLista final : public TForm {
 public:
  TfGrLista();

  TListBox* lLista;

  void FormCreate(TObject* Sender);
  void lListaDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
};

extern TfGrLista* fGrLista;
