#include "uGrLista.h"

#include <string>

TfGrLista* fGrLista = nullptr;

TfGrLista::TfGrLista() {
  SetBounds(216, 170, 696, 480);
  Name = "fGrLista";
  Caption = "Lista rajzzal";
  OnCreate = Handler(this, &TfGrLista::FormCreate);

  lLista = new TListBox(this);
  lLista->Name = "lLista";
  lLista->Parent = this;
  lLista->SetBounds(192, 32, 241, 369);
  lLista->Style = lbOwnerDrawFixed;
  lLista->ItemHeight = 16;
  lLista->Hint = "Képes lista";
  lLista->TabOrder = 0;
  lLista->OnDrawItem = Handler(this, &TfGrLista::lListaDrawItem);
}

// The one picture is shared by every item and freed with the form. A file that cannot be read
// raises before any item is added, so the list then stays empty.
void TfGrLista::FormCreate(TObject*) {
  auto* Kep = new TBitmap(this);
  Kep->LoadFromFile("SMILE.BMP");
  for (int n = 1; n <= 10; ++n)
    lLista->Items->AddObject(std::to_string(n) + ". elem", Kep);
}

// The canvas comes prepared for the row: its brush and font in the highlight colours when the
// row is selected. The picture's white shows the row's background.
void TfGrLista::lListaDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState) {
  auto* Lista = static_cast<TListBox*>(Control);  // the handler serves the list box only
  TCanvas* Canvas = Lista->Canvas.get();
  Canvas->FillRect(Rect);
  auto* B = dynamic_cast<TBitmap*>(Lista->Items->Objects(Index));
  if (B) {
    Canvas->BrushCopy(Bounds(Rect.Left + 2, Rect.Top, B->Width, B->Height), B,
                      Bounds(0, 0, B->Width, B->Height), clWhite);
  }
  // An item without a picture keeps the text's distance from the row's left edge.
  const int Szelesseg = B ? int(B->Width) : 0;
  Canvas->TextOut(Rect.Left + Szelesseg + 4, Rect.Top, Lista->Items->Strings(Index));
}
