/*
 * Sets up an empty window and adds a label at each mouse press.
 */
#include "uProg2.h"

#include <string>

#include <forms/label.h>

TfCimke* fCimke = nullptr;

TfCimke::TfCimke() {
  SetBounds(270, 131, 508, 371);
  Name = "fCimke";
  Caption = "Cimkék";
  OnMouseDown = Handler(this, &TfCimke::FormMouseDown);
}

void TfCimke::FormMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  auto* Cimke = new TLabel(this);
  // Setting Parent puts the label on the form: a press at (40,25) leaves a label at 40,25 reading
  // (40,25).
  Cimke->Parent = this;
  Cimke->Left = X;
  Cimke->Top = Y;
  // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "(" + std::string.
  std::string Szoveg = "(";
  Szoveg += std::to_string(X);
  Szoveg += ",";
  Szoveg += std::to_string(Y);
  Szoveg += ")";
  Cimke->Caption = Szoveg;
}
