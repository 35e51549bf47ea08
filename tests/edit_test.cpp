/*
 * Tests TEdit through EditForm, whose three fields record the text at every OnChange and the
 * sender of every OnExit. It checks that a change fires however the text is altered, except when
 * it is set to the same value. It checks that leaving fires only when the focus moves inside the
 * window, and that a field paints in clWindow.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include <forms/button.h>
#include <forms/edit.h>
#include <forms/form.h>

#include "tests/support/ui.h"

using namespace forms;

namespace {

// Three fields in a row and a button.
class EditForm : public TForm {
 public:
  EditForm() {
    SetBounds(10, 10, 400, 200);
    Caption = "Mezők";
    for (int i = 0; i < 3; ++i) {
      Fields[i] = new TEdit(this);
      Fields[i]->Parent = this;
      // Fields sit at x 10, 110 and 210, each 90 wide, leaving 10-pixel gaps.
      Fields[i]->SetBounds(10 + 100 * i, 10, 90, 21);
      Fields[i]->OnChange = [this](TObject* Sender) {
        // The text is read at the moment of each change, so typing "abc" records "a", "ab" and
        // "abc" in turn.
        Changes.push_back(static_cast<TEdit*>(Sender)->Text);
      };
      Fields[i]->OnExit = [this](TObject* Sender) { Exits.push_back(Sender); };
    }
    Button = new TButton(this);
    Button->Parent = this;
    Button->SetBounds(10, 40, 75, 25);
  }

  TEdit* Fields[3];
  TButton* Button;
  std::vector<std::string> Changes;
  std::vector<TObject*> Exits;
};

}  // namespace

TEST(Edit, ChangeFiresOnEveryChangeOfTheTextHoweverItIsMade) {
  auto form = ui::Open<EditForm>();
  TEdit* edit = form->Fields[0];
  // Keys go to the focused control, so every step below depends on the first field holding the
  // focus on open.
  ASSERT_TRUE(edit->Focused());
  const struct {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> seen;
  } steps[] = {
      {"typing", [&] { ui::Type(form.get(), "abc"); }, {"a", "ab", "abc"}},
      {"backspace", [&] { ui::Key(form.get(), Qt::Key_Backspace); }, {"ab"}},
      {"delete at the start",
       [&] {
         // After "ab", Home puts the cursor before "a", so Delete leaves "b".
         ui::Key(form.get(), Qt::Key_Home);
         ui::Key(form.get(), Qt::Key_Delete);
       },
       {"b"}},
      {"paste",
       [&] {
         QApplication::clipboard()->setText("xy");
         ui::Key(form.get(), Qt::Key_End);
         // Pasting "xy" at the end of "b" gives "bxy" in one change, not one change per character.
         ui::Key(form.get(), Qt::Key_V, Qt::ControlModifier);
       },
       {"bxy"}},
      {"select all and delete",
       [&] {
         ui::Key(form.get(), Qt::Key_A, Qt::ControlModifier);
         ui::Key(form.get(), Qt::Key_Delete);
       },
       {""}},
      {"setting the text", [&] { edit->Text = "kód"; }, {"kód"}},
      {"setting the same text", [&] { edit->Text = "kód"; }, {}},
      {"cursor keys", [&] { ui::Key(form.get(), Qt::Key_Left); }, {}},
  };
  for (const auto& step : steps) {
    // Cleared per step so each step is compared only with the changes it made itself.
    form->Changes.clear();
    step.act();
    EXPECT_EQ(form->Changes, step.seen) << step.what;
    // The last recorded text must be the field's final text. Steps that expect no change skip this
    // check.
    if (!step.seen.empty()) {
      EXPECT_EQ(std::string(edit->Text), step.seen.back()) << step.what;
    }
  }
}

TEST(Edit, ExitFiresOnlyWhenTheFocusMovesToAnotherControlOfTheWindow) {
  auto form = ui::Open<EditForm>();
  TEdit** f = form->Fields;
  ASSERT_TRUE(f[0]->Focused());

  QWidget other;
  other.setWindowTitle("Másik");
  other.show();
  other.activateWindow();
  // Activating another top-level window must not count as leaving the field, so no exit is
  // recorded and f[0] stays focused.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  ui::WaitExposed(form.get());
  EXPECT_TRUE(f[0]->Focused());
  EXPECT_TRUE(form->Exits.empty());

  ui::Key(form.get(), Qt::Key_Tab);
  EXPECT_TRUE(f[1]->Focused());
  ui::Click(form.get(), f[2]);
  EXPECT_TRUE(f[2]->Focused());
  ui::Click(form.get(), form->Button);
  f[0]->SetFocus();
  form->Button->SetFocus();
  // Tab leaves f[0], the click on f[2] leaves f[1], and the button click leaves f[2]. Then
  // SetFocus moves from the button to f[0] with no record, and from f[0] back to the button. That
  // gives four exits.
  EXPECT_EQ(form->Exits, (std::vector<TObject*>{f[0], f[1], f[2], f[0]}));
}

TEST(Edit, ShowsOnTheWindowBackgroundColour) {
  auto form = ui::Open<EditForm>();
  EXPECT_EQ(form->Fields[1]->Color, clWindow);
  const QImage shot = ui::Grab(form.get());
  EXPECT_EQ(shot.pixelColor(ui::Centre(form->Fields[1])), ui::Color(clWindow));
  // Without this, the pixel check could not tell the field's colour from the button face.
  EXPECT_NE(ui::Color(clWindow), ui::Color(clBtnFace));
}
