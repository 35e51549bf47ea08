/*
 * Builds the two-list form in code and wires its handlers. A click in either list and every move
 * end in GombAllitas, which enables each arrow only when it has something to move. KijeloltetViszi
 * and MindetViszi add each item's text to the target list and delete it from the source, so the
 * target's sorting decides where it lands. FormCreate fills the left list with five items.
 */
#include "uProg5.h"

#include <string>

TfProg5* fProg5 = nullptr;

TfProg5::TfProg5() {
  SetBounds(192, 107, 589, 363);
  Name = "fProg5";
  Caption = "Listadobozok";
  OnCreate = Handler(this, &TfProg5::FormCreate);

  // The form, passed as owner, frees each control; setting Parent places the control on the form.
  Label1 = new TLabel(this);
  Label1->Name = "Label1";
  Label1->Parent = this;
  Label1->SetBounds(40, 8, 60, 20);
  Label1->Caption = "Bal lista";
  Label1->Font->Name = "MS Sans Serif";
  Label1->Font->Height = -16;

  Label2 = new TLabel(this);
  Label2->Name = "Label2";
  Label2->Parent = this;
  Label2->SetBounds(328, 8, 71, 20);
  Label2->Caption = "Jobb lista";
  Label2->Font->Name = "MS Sans Serif";
  Label2->Font->Height = -16;

  lbBal = new TListBox(this);
  lbBal->Name = "lbBal";
  lbBal->Parent = this;
  lbBal->SetBounds(40, 32, 193, 273);
  lbBal->ItemHeight = 13;
  lbBal->MultiSelect = true;
  // Both lists are sorted, so a moved item takes its sorted place in the target list rather than
  // keeping the order it was added in.
  lbBal->Sorted = true;
  lbBal->TabOrder = 0;
  lbBal->OnClick = Handler(this, &TfProg5::lbBalClick);

  lbJobb = new TListBox(this);
  lbJobb->Name = "lbJobb";
  lbJobb->Parent = this;
  lbJobb->SetBounds(328, 32, 193, 273);
  lbJobb->ItemHeight = 13;
  lbJobb->MultiSelect = true;
  lbJobb->Sorted = true;
  lbJobb->TabOrder = 1;
  lbJobb->OnClick = Handler(this, &TfProg5::lbJobbClick);

  bJobbra = new TButton(this);
  bJobbra->Name = "bJobbra";
  bJobbra->Parent = this;
  bJobbra->SetBounds(248, 64, 65, 25);
  bJobbra->Caption = ">";
  bJobbra->Hint = "A kijelölt elemeket a jobb listába viszi";
  bJobbra->TabOrder = 2;
  bJobbra->OnClick = Handler(this, &TfProg5::bJobbraClick);

  bJobbraMind = new TButton(this);
  bJobbraMind->Name = "bJobbraMind";
  bJobbraMind->Parent = this;
  bJobbraMind->SetBounds(248, 112, 65, 25);
  bJobbraMind->Caption = ">>";
  bJobbraMind->Hint = "Minden elemet a jobb listába visz";
  bJobbraMind->TabOrder = 3;
  bJobbraMind->OnClick = Handler(this, &TfProg5::bJobbraMindClick);

  bBalra = new TButton(this);
  bBalra->Name = "bBalra";
  bBalra->Parent = this;
  bBalra->SetBounds(248, 160, 65, 25);
  bBalra->Caption = "<";
  bBalra->Hint = "A kijelölt elemeket a bal listába viszi";
  bBalra->TabOrder = 4;
  bBalra->OnClick = Handler(this, &TfProg5::bBalraClick);

  bBalraMind = new TButton(this);
  bBalraMind->Name = "bBalraMind";
  bBalraMind->Parent = this;
  bBalraMind->SetBounds(248, 208, 65, 25);
  bBalraMind->Caption = "<<";
  bBalraMind->Hint = "Minden elemet a bal listába visz";
  bBalraMind->TabOrder = 5;
  bBalraMind->OnClick = Handler(this, &TfProg5::bBalraMindClick);

  bBezar = new TButton(this);
  bBezar->Name = "bBezar";
  bBezar->Parent = this;
  bBezar->SetBounds(248, 304, 65, 25);
  bBezar->Caption = "Bezár";
  bBezar->TabOrder = 6;
  bBezar->OnClick = Handler(this, &TfProg5::bBezarClick);

  // Each label names the list below it, which exists only now.
  Label1->FocusControl = lbBal;
  Label2->FocusControl = lbJobb;
}

// The arrow buttons are left as designed, all enabled, until the first move or selection.
void TfProg5::FormCreate(TObject*) {
  // Gives "1. elem" to "5. elem"; single digits sort as text in the same order.
  for (int n = 1; n <= 5; ++n)
    lbBal->Items->Add(std::to_string(n) + ". elem");
}

void TfProg5::lbBalClick(TObject*) {
  GombAllitas();
}

void TfProg5::lbJobbClick(TObject*) {
  GombAllitas();
}

void TfProg5::bJobbraClick(TObject*) {
  KijeloltetViszi(lbBal, lbJobb);
}

void TfProg5::bJobbraMindClick(TObject*) {
  MindetViszi(lbBal, lbJobb);
}

void TfProg5::bBalraClick(TObject*) {
  KijeloltetViszi(lbJobb, lbBal);
}

void TfProg5::bBalraMindClick(TObject*) {
  MindetViszi(lbJobb, lbBal);
}

void TfProg5::bBezarClick(TObject*) {
  Close();
}

// Walking downwards keeps the indices still to be visited valid while items are deleted.
void TfProg5::KijeloltetViszi(TListBox* Forras, TListBox* Cel) {
  // Items reach Cel in reverse of their order in Forras. For example, with rows 0 and 2 selected,
  // "3. elem" is added before "1. elem".
  for (int i = Forras->Items->Count - 1; i >= 0; --i) {
    if (Forras->Selected(i)) {
      Cel->Items->Add(Forras->Items->Strings(i));
      Forras->Items->Delete(i);
    }
  }
  // Moving items changes the selections and the counts, so the buttons are set again after every
  // move, including one that moved nothing.
  GombAllitas();
}

void TfProg5::MindetViszi(TListBox* Forras, TListBox* Cel) {
  for (int i = Forras->Items->Count - 1; i >= 0; --i) {
    // Takes the last item each time, so Delete never shifts an item still to be taken.
    Cel->Items->Add(Forras->Items->Strings(i));
    Forras->Items->Delete(i);
  }
  GombAllitas();
}

void TfProg5::GombAllitas() {
  // With rows 1 and 3 selected in the left list, SelCount is 2 and > is enabled. Once the left
  // list is empty, both > and >> are disabled.
  bJobbra->Enabled = lbBal->SelCount > 0;
  bJobbraMind->Enabled = lbBal->Items->Count > 0;
  bBalra->Enabled = lbJobb->SelCount > 0;
  bBalraMind->Enabled = lbJobb->Items->Count > 0;
}
