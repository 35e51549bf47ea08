/*
 * Opens a small form with an edit, a label and a button, then checks that a learner's arithmetic
 * on properties, such as joining text, +=, ++ and std::max, both reads and writes the underlying
 * controls. Each case is a step run from the button's click and a check that reads back either the
 * property or the Qt widget behind it.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>

#include <forms/button.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/label.h>

#include "tests/support/ui.h"

using namespace forms;

namespace {

// A field, a label and a button whose click runs what a learner writes with properties.
class Sums : public TForm {
 public:
  Sums() {
    SetBounds(10, 10, 400, 200);
    Caption = "Összeg";
    eSzoveg = new TEdit(this);
    eSzoveg->Parent = this;
    eSzoveg->SetBounds(10, 10, 120, 21);
    eSzoveg->Text = "alma";
    lSzam = new TLabel(this);
    lSzam->Parent = this;
    lSzam->SetBounds(10, 40, 60, 13);
    bSzamol = new TButton(this);
    bSzamol->Parent = this;
    bSzamol->SetBounds(10, 70, 75, 25);
    // The click only forwards to Step, which each case sets after the form opens, so Step must be
    // filled before any click reaches it.
    bSzamol->OnClick = [this](TObject*) { Step(); };
  }

  TEdit* eSzoveg;
  TLabel* lSzam;
  TButton* bSzamol;
  std::function<void()> Step;
};

}  // namespace

TEST(Property, ArithmeticOnPropertiesReadsAndWritesTheControls) {
  const struct {
    const char* what;
    std::function<void(Sums&)> step;
    std::function<void(Sums&)> check;
  } cases[] = {
      {"a text joined", [](Sums& f) { f.eSzoveg->Text = f.eSzoveg->Text + "!"; },
       [](Sums& f) {
         // Reads the QLineEdit itself, so the joined text must have reached the widget and not
         // only the property.
         EXPECT_EQ(ui::ToStd(static_cast<QLineEdit*>(ui::Widget(f.eSzoveg))->text()), "alma!");
       }},
      {"a text before", [](Sums& f) { f.eSzoveg->Text = "> " + f.eSzoveg->Text; },
       [](Sums& f) { EXPECT_EQ(std::string(f.eSzoveg->Text), "> alma"); }},
      {"a caption added to", [](Sums& f) { f.Caption += "x"; },
       [](Sums& f) { EXPECT_EQ(ui::ToStd(ui::Widget(&f)->windowTitle()), "Összegx"); }},
      {"a width doubled", [](Sums& f) { f.Width = f.Width * 2; },
       [](Sums& f) { EXPECT_EQ(int(f.Width), 800); }},
      {"a left moved", [](Sums& f) { f.bSzamol->Left += 5; },
       [](Sums& f) { EXPECT_EQ(ui::Widget(f.bSzamol)->x(), 15); }},
      {"a width shown", [](Sums& f) { f.lSzam->Caption = std::to_string(f.bSzamol->Width); },
       [](Sums& f) { EXPECT_EQ(std::string(f.lSzam->Caption), "75"); }},
      {"a text compared",
       [](Sums& f) { f.lSzam->Caption = f.eSzoveg->Text == "alma" ? "igen" : "nem"; },
       [](Sums& f) { EXPECT_EQ(std::string(f.lSzam->Caption), "igen"); }},
      {"a larger of two", [](Sums& f) { f.bSzamol->Width = std::max(f.bSzamol->Width(), 100); },
       [](Sums& f) { EXPECT_EQ(ui::Widget(f.bSzamol)->width(), 100); }},
      {"a count stepped",
       [](Sums& f) {
         // Two increments on one property move top from 70 to 72, which holds only if both the
         // postfix and the prefix form write back.
         f.bSzamol->Top++;
         ++f.bSzamol->Top;
       },
       [](Sums& f) { EXPECT_EQ(ui::Widget(f.bSzamol)->y(), 72); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh form for each case, so every step starts from "alma", width 400 and the button at
    // (10, 70) with width 75, and no earlier case leaves anything behind.
    auto form = ui::Open<Sums>();
    // Captures c and form by reference; both outlive the click within this iteration.
    form->Step = [&] { c.step(*form); };
    ui::Click(form.get(), form->bSzamol);
    c.check(*form);
  }
}
