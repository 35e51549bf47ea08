#!/usr/bin/env bash
# What a learner writes with properties and events, every line of the table in the body of one
# handler of a form, compiled against the public headers: each must compile as it stands.
# usage: everyday.sh COMPILER SOURCE_DIR
set -uo pipefail
compiler=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One statement a line, as a learner writes it in a handler of TfMain.
table=$(cat <<'EOF_'
eSzoveg->Text = eSzoveg->Text + "!";
eSzoveg->Text = "> " + eSzoveg->Text;
eSzoveg->Text = eSzoveg->Text + lSzam->Caption;
eSzoveg->Text += "?";
eSzoveg->Text += '.';
Caption += "x";
Caption = Caption + " " + std::to_string(Szam);
lSzam->Caption = std::to_string(Width);
lSzam->Caption = std::to_string(Kep->Left + Kep->Width);
Width = Width * 2;
Width = Width / 2 + Height % 3 - 1;
Width *= 2;
Left += 5;
Kep->Left -= Kep->Width;
Kep->Top = Kep->Left;
++Szam; Kep->Left++; --Kep->Top;
Kep->Width = std::max(Kep->Width(), 100);
Kep->Height = std::min<int>(Kep->Height, Kep->Width);
int w = Kep->Width; Kep->Width = w + 1;
std::string s = eSzoveg->Text; s += "!"; eSzoveg->Text = s;
bool kint = Kep->Left > Width || Kep->Left < 0;
if (Kep->Left + Kep->Width >= ClientWidth) Kep->Left = 0;
if (eSzoveg->Text == "") eSzoveg->Text = "üres";
if (eSzoveg->Text != lSzam->Caption) lSzam->Caption = eSzoveg->Text;
if (Kep->Left == Kep->Top && Kep->Width <= Kep->Height) Kep->Visible = false;
if (!Kep->Visible) Kep->Visible = true;
tIdozito->Enabled = !tIdozito->Enabled;
tIdozito->Interval = tIdozito->Interval * 2;
if (Kep->Parent == this) Kep->Color = clRed;
if (Kep->Color != clRed) Kep->Color = clBtnFace;
if (lbLista->Items->Count > 0) lbLista->ItemIndex = lbLista->Items->Count - 1;
std::cout << eSzoveg->Text << " " << Kep->Left << "\n";
bSzamol->OnClick = Handler(this, &TfMain::bSzamolClick);
Kep->OnMouseDown = Handler(this, &TfMain::KepMouseDown);
Kep->OnMouseMove = Handler(this, &TfMain::KepMouseMove);
OnKeyDown = Handler(this, &TfMain::FormKeyDown);
tIdozito->OnTimer = Handler(this, &TfMain::bSzamolClick);
lbLista->OnClick = bSzamol->OnClick;
Kep->OnClick = [this](TObject*) { Kep->Left += 5; };
EOF_
)

unit=$work/everyday.cpp
{
  cat <<'EOF_'
#include <forms/button.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/listbox.h>
#include <forms/timer.h>

#include <algorithm>
#include <iostream>
#include <string>

using namespace forms;

struct TfMain : TForm {
  TEdit* eSzoveg = new TEdit(this);
  TLabel* lSzam = new TLabel(this);
  TImage* Kep = new TImage(this);
  TButton* bSzamol = new TButton(this);
  TTimer* tIdozito = new TTimer(this);
  TListBox* lbLista = new TListBox(this);
  int Szam = 0;
  void bSzamolClick(TObject* Sender);
  void KepMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void KepMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
EOF_
  i=0
  while IFS= read -r statement; do
    i=$((i + 1))
    echo "  void Line$i() { $statement }"
  done <<<"$table"
  echo "};"
} >"$unit"
first=$(grep -n 'void Line1()' "$unit" | cut -d: -f1)

output=$("$compiler" -std=c++20 -Wall -Wextra -Wno-unused-variable -fsyntax-only -I"$source" "$unit" 2>&1)
failed=0
i=0
while IFS= read -r statement; do
  line=$((first + i))
  i=$((i + 1))
  # A line fails where the compiler places an error or a warning on it, or requires from it.
  if grep -qE "everyday\.cpp:$line:[0-9]+: *(error|warning|required from here)" <<<"$output"; then
    echo "FAIL $statement"
    failed=1
  else
    echo "ok   $statement"
  fi
done <<<"$table"
if [ "$failed" = 1 ] || [ -n "$output" ]; then
  echo "$output" | head -60
  exit 1
fi
