/*
 * Builds a form with one source field, three copy fields beside their labels, and two buttons,
 * then wires the copying. Every change in the source field copies its text into eRogton at once.
 * Leaving the source field copies the text into eKilep. The Gomb button copies it into eGombra,
 * and the Kilép button closes the window. The three copy fields have no handlers of their own, so
 * editing one of them changes nothing else.
 */
#include "uProg1.h"

TFoablak* Foablak = nullptr;

TFoablak::TFoablak() {
  SetBounds(376, 178, 405, 284);
  Name = "Foablak";
  Caption = "Foablak";

  Forras = new TLabel(this);
  Forras->Name = "Forras";
  Forras->Parent = this;
  Forras->SetBounds(32, 48, 54, 20);
  Forras->Caption = "Forrás:";
  Forras->Font->Height = -16;

  Rogton = new TLabel(this);
  Rogton->Name = "Rogton";
  Rogton->Parent = this;
  Rogton->SetBounds(32, 88, 58, 20);
  Rogton->Caption = "Rögtön:";
  Rogton->Font->Height = -16;

  Kilepes = new TLabel(this);
  Kilepes->Name = "Kilepes";
  Kilepes->Parent = this;
  Kilepes->SetBounds(32, 128, 75, 20);
  Kilepes->Caption = "Kilépésre:";
  Kilepes->Font->Height = -16;

  Gombra = new TLabel(this);
  Gombra->Name = "Gombra";
  Gombra->Parent = this;
  Gombra->SetBounds(32, 168, 65, 20);
  Gombra->Caption = "Gombra:";
  Gombra->Font->Height = -16;

  eForras = new TEdit(this);
  eForras->Name = "eForras";
  eForras->Parent = this;
  eForras->SetBounds(112, 48, 265, 21);
  // Tab goes down the four fields, then to Kilép before Gomb, although Gomb stands further left
  // (88 against 240).
  eForras->TabOrder = 0;
  eForras->OnChange = Handler(this, &TFoablak::eForrasChange);
  // eKilep gets the text only when the source field loses focus, so it lags eRogton while the user
  // types.
  eForras->OnExit = Handler(this, &TFoablak::eForrasExit);

  eRogton = new TEdit(this);
  eRogton->Name = "eRogton";
  eRogton->Parent = this;
  eRogton->SetBounds(112, 88, 265, 21);
  eRogton->TabOrder = 1;

  eKilep = new TEdit(this);
  eKilep->Name = "eKilep";
  eKilep->Parent = this;
  eKilep->SetBounds(112, 128, 265, 21);
  eKilep->TabOrder = 2;

  eGombra = new TEdit(this);
  eGombra->Name = "eGombra";
  eGombra->Parent = this;
  eGombra->SetBounds(112, 168, 265, 21);
  eGombra->TabOrder = 3;

  bKilep = new TButton(this);
  bKilep->Name = "bKilep";
  bKilep->Parent = this;
  bKilep->SetBounds(240, 216, 75, 25);
  bKilep->Caption = "Kilép";
  bKilep->TabOrder = 4;
  bKilep->OnClick = Handler(this, &TFoablak::bKilepClick);

  bGomb = new TButton(this);
  bGomb->Name = "bGomb";
  bGomb->Parent = this;
  bGomb->SetBounds(88, 216, 75, 25);
  bGomb->Caption = "Gomb";
  bGomb->TabOrder = 5;
  bGomb->OnClick = Handler(this, &TFoablak::bGombClick);

  // Each label names the field beside it, which exists only now.
  Forras->FocusControl = eForras;
  Rogton->FocusControl = eRogton;
  Kilepes->FocusControl = eKilep;
  Gombra->FocusControl = eGombra;
}

void TFoablak::eForrasChange(TObject*) {
  eRogton->Text = eForras->Text;
}

void TFoablak::eForrasExit(TObject*) {
  eKilep->Text = eForras->Text;
}

void TFoablak::bKilepClick(TObject*) {
  // This is the first form created, so closing it ends the program whatever other windows are
  // open.
  Close();
}

void TFoablak::bGombClick(TObject*) {
  // Copies the text as it stands at the click, whatever eRogton and eKilep show.
  eGombra->Text = eForras->Text;
}
