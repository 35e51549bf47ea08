#!/usr/bin/env bash
# Compiles a learner's usual mistakes against the public headers and checks that the compiler
# says, in the layer's own sentence, what is wrong and where: at the line marked "// here".
# usage: messages.sh COMPILER SOURCE_DIR
set -uo pipefail
compiler=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect NAME SENTENCE: compiles the unit on standard input, which must fail with SENTENCE, the
# line marked "// here" named as where it was required from; SENTENCE empty: must compile.
expect() {
  local name=$1 sentence=$2 unit=$work/$1.cpp
  {
    echo '#include <algorithm>'
    echo '#include <forms/form.h>'
    echo '#include <forms/image.h>'
    echo '#include <forms/label.h>'
    echo '#include <forms/listbox.h>'
    echo '#include <forms/timer.h>'
    echo 'using namespace forms;'
    cat
  } >"$unit"
  local output status
  output=$("$compiler" -std=c++20 -fsyntax-only -I"$source" "$unit" 2>&1)
  status=$?
  if [ -z "$sentence" ]; then
    if [ $status != 0 ]; then
      echo "FAIL $name: does not compile"
      echo "$output" | head -20
      failed=1
    else
      echo "ok   $name"
    fi
    return
  fi
  local line
  line=$(grep -n '// here' "$unit" | cut -d: -f1)
  if [ $status = 0 ]; then
    echo "FAIL $name: compiles"
    failed=1
  elif ! grep -qF "$sentence" <<<"$output"; then
    echo "FAIL $name: no \"$sentence\""
    echo "$output" | head -20
    failed=1
  elif ! grep -qE "$name\.cpp:$line:[0-9]+:( +required from here|.*error)" <<<"$output"; then
    echo "FAIL $name: the message does not point at line $line"
    echo "$output" | head -20
    failed=1
  else
    echo "ok   $name"
  fi
}

expect mouse_down_of_a_click_handler \
  "OnMouseDown needs a method (TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)" <<'EOF_'
struct TfMain : TForm {
  TImage* Kep = new TImage(this);
  TfMain() { Kep->OnMouseDown = Handler(this, &TfMain::KepClick); }  // here
  void KepClick(TObject* Sender);
};
EOF_

expect click_of_a_mouse_handler "OnClick needs a method (TObject* Sender)" <<'EOF_'
struct TfMain : TForm {
  TfMain() { OnClick = Handler(this, &TfMain::FormMouseDown); }  // here
  void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
};
EOF_

expect key_taken_by_value \
  "OnKeyDown needs a method (TObject* Sender, Word& Key, TShiftState Shift)" <<'EOF_'
struct TfMain : TForm {
  TfMain() { OnKeyDown = Handler(this, &TfMain::FormKeyDown); }  // here
  void FormKeyDown(TObject* Sender, Word Key, TShiftState Shift);
};
EOF_

expect move_without_shift \
  "OnMouseMove needs a method (TObject* Sender, TShiftState Shift, int X, int Y)" <<'EOF_'
struct TfMain : TForm {
  TfMain() { OnMouseMove = Handler(this, &TfMain::FormMouseMove); }  // here
  void FormMouseMove(TObject* Sender, int X, int Y);
};
EOF_

expect tick_that_answers "OnTimer needs a method (TObject* Sender)" <<'EOF_'
struct TfMain : TForm {
  TTimer* Ora = new TTimer(this);
  TfMain() { Ora->OnTimer = Handler(this, &TfMain::OraTimer); }  // here
  bool OraTimer(TObject* Sender);
};
EOF_

expect const_handler "OnCreate needs a method (TObject* Sender)" <<'EOF_'
struct TfMain : TForm {
  TfMain() { OnCreate = Handler(this, &TfMain::FormCreate); }  // here
  void FormCreate(TObject* Sender) const;
};
EOF_

expect row_by_reference \
  "OnDrawItem needs a method (TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)" <<'EOF_'
struct TfMain : TForm {
  TListBox* Lista = new TListBox(this);
  TfMain() { Lista->OnDrawItem = Handler(this, &TfMain::ListaDrawItem); }  // here
  void ListaDrawItem(TWinControl* Control, int Index, TRect& Rect, TOwnerDrawState State);
};
EOF_

expect lambda_of_another_event "OnChange needs a method (TObject* Sender)" <<'EOF_'
#include <forms/edit.h>
struct TfMain : TForm {
  TEdit* Mezo = new TEdit(this);
  TfMain() { Mezo->OnChange = [](TObject*, Word&, TShiftState) {}; }  // here
};
EOF_

expect width_given_text "the property takes a value of the type it is declared with" <<'EOF_'
struct TfMain : TForm {
  TImage* Kep = new TImage(this);
  TfMain() { Kep->Width = "100"; }  // here
};
EOF_

expect caption_given_a_number "the property takes a value of the type it is declared with" <<'EOF_'
struct TfMain : TForm {
  TLabel* Cimke = new TLabel(this);
  TfMain() { Cimke->Caption = 5; }  // here
};
EOF_

expect auto_of_a_property \
  "a property is not a value that auto can hold: write its type, as in int w = Kep->Width;" <<'EOF_'
struct TfMain : TForm {
  TImage* Kep = new TImage(this);
  void Meret() {
    auto w = Kep->Width;  // here
    (void)w;
  }
};
EOF_

expect click_without_handler \
  "a method is bound to its event with Handler, which gives it its form" <<'EOF_'
#include <forms/button.h>
struct TfMain : TForm {
  TButton* bSzamol = new TButton(this);
  TfMain() { bSzamol->OnClick = &TfMain::bSzamolClick; }  // here
  void bSzamolClick(TObject* Sender);
};
EOF_

expect number_added_to_a_caption "the property's value does not go with this one" <<'EOF_'
struct TfMain : TForm {
  TfMain() { Caption += 5; }  // here
};
EOF_

expect text_added_to_a_width "the property's value does not go with this one" <<'EOF_'
struct TfMain : TForm {
  TImage* Kep = new TImage(this);
  TfMain() { Kep->Width += "10"; }  // here
};
EOF_

expect what_works "" <<'EOF_'
struct TfMain : TForm {
  TImage* Kep = new TImage(this);
  TLabel* Cimke = new TLabel(this);
  TfMain() {
    OnClick = Handler(this, &TfMain::FormClick);
    Kep->OnMouseDown = Handler(this, &TfMain::KepMouseDown);
    Cimke->OnClick = OnClick;
    Kep->OnClick = [this](TObject*) { Kep->Left += 5; };
    int w = Kep->Width;
    Kep->Width = std::max(Kep->Width(), 100);
    Kep->Height = std::max<int>(Kep->Height, w);
    Kep->Top = Kep->Left;
    Cimke->Caption = "Kép";
  }
  void FormClick(TObject* Sender);
  void KepMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
};
EOF_

exit $failed
