/*
 * Builds the wandering-button form with a timer that ticks every 10 ms. Each tick moves the button
 * by −10, 0 or 10 pixels on each axis, and clicking the button stops or restarts the timer.
 */
#include "uProg3.h"

#include <forms/random.h>

TfGomb* fGomb = nullptr;

TfGomb::TfGomb() {
  SetBounds(226, 190, 696, 480);
  Name = "fGomb";
  Caption = "Mászkáló gomb";

  bGomb = new TButton(this);
  bGomb->Name = "bGomb";
  bGomb->Parent = this;
  bGomb->SetBounds(256, 184, 113, 49);
  bGomb->Caption = "Kapj el!";
  bGomb->TabOrder = 0;
  bGomb->OnClick = Handler(this, &TfGomb::bGombClick);

  tIdozito = new TTimer(this);
  tIdozito->Name = "tIdozito";
  tIdozito->Interval = 10;
  tIdozito->OnTimer = Handler(this, &TfGomb::tIdozitoTimer);
}

void TfGomb::tIdozitoTimer(TObject*) {
  // Random(3) gives 0, 1 or 2, so the step 10 − 10·r below is 10, 0 or −10. For example, r = 2
  // gives −10.
  const int rx = Random(3);
  const int ry = Random(3);
  bGomb->Left = Lepes(bGomb->Left, bGomb->Width, 10 - 10 * rx, ClientWidth);
  bGomb->Top = Lepes(bGomb->Top, bGomb->Height, 10 - 10 * ry, ClientHeight);
}

void TfGomb::bGombClick(TObject*) {
  tIdozito->Enabled = !tIdozito->Enabled;
}

int Lepes(int Pos, int Size, int Step, int Client) {
  return Pos + Step >= 0 && Pos + Size + Step <= Client ? Pos + Step : Pos;
}
