/*
 * Tests the forms controls as Qt shows them: buttons made at run time, labels (sizing, which
 * presses they take, painting order), edit fields (change and exit events, background colour) and
 * which control a form focuses first. Each test builds a TForm subclass whose constructor, or
 * OnCreate handler, makes the controls and records handler calls in vectors. The test then shows
 * the form, drives it with clicks and QTest keys, and compares the recorded calls or grabbed
 * pixels. Centre gives a control's centre in the form's client coordinates, and Key sends a key to
 * whatever widget holds Qt's focus.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include <forms/bitmap.h>
#include <forms/button.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/panel.h>

#include <forms/qt/convert.h>

#include "tests/support/ui.h"

using namespace forms;

namespace {

// Adds the offsets of every parent except the form itself, since the loop stops at the parent with
// no Parent. Button 1 at (70,10,50,30) on Board at (10,10) gives (95,25) + (10,10) = (105,35).
QPoint Centre(TControl* c) {
  QPoint at(c->Left + c->Width / 2, c->Top + c->Height / 2);
  for (TWinControl* p = c->Parent; p && p->Parent; p = p->Parent)
    at += QPoint(p->Left, p->Top);
  return at;
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // Goes to the widget focused at the moment of the call, so the focus must already be where the
  // key is meant to land.
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Three buttons made at run time on a panel, all clicking one handler.
class RunTimeButtons : public TForm {
 public:
  // Only the handler is set here: the panel and buttons exist once OnCreate runs, which the second
  // button test triggers itself with DoCreate.
  RunTimeButtons() {
    SetBounds(10, 10, 300, 200);
    Caption = "Gombok";
    OnCreate = Handler(this, &RunTimeButtons::FormCreate);
  }

  void FormCreate(TObject*) {
    // The form owns the panel and all three buttons, while the buttons' Parent is the panel: the
    // form has four components and the panel three controls.
    Board = new TPanel(this);
    Board->Parent = this;
    Board->SetBounds(10, 10, 200, 60);
    for (int i = 0; i < 3; ++i) {
      auto* button = new TButton(this);
      button->Parent = Board;
      button->SetBounds(10 + 60 * i, 10, 50, 30);
      button->Caption = "Gomb " + std::to_string(i);
      // All three share one handler, and Sender tells them apart.
      button->OnClick = Handler(this, &RunTimeButtons::ButtonClick);
      Buttons.push_back(button);
    }
  }
  void ButtonClick(TObject* Sender) { Clicked.push_back(Sender); }

  TPanel* Board = nullptr;
  std::vector<TButton*> Buttons;
  std::vector<TObject*> Clicked;
};

}  // namespace

TEST(Button, MadeAtRunTimeOnAPanelItClicksTheSharedHandlerWithItselfAsSender) {
  auto form = ui::Open<RunTimeButtons>();
  EXPECT_EQ(form->ComponentCount(), 4);
  EXPECT_EQ(form->Board->ControlCount(), 3);
  const auto& b = form->Buttons;
  EXPECT_EQ(b[1]->Owner, form.get());
  EXPECT_EQ(b[1]->Parent, form->Board);
  EXPECT_EQ(std::string(b[1]->Caption), "Gomb 1");
  EXPECT_EQ(static_cast<QPushButton*>(ui::Widget(b[1]))->text(), "Gomb 1");

  // Clicked out of creation order, so the recorded senders show that each click passes its own
  // button.
  for (int i : {2, 0, 1})
    ui::Click(form.get(), Centre(b[i]));
  EXPECT_EQ(form->Clicked, (std::vector<TObject*>{b[2], b[0], b[1]}));
}

TEST(Button, SpaceBarClicksTheFocusedButtonAndTabFollowsTheTabOrder) {
  // Built without ui::Open so the tab order can be changed before the form shows; DoCreate makes
  // the buttons.
  auto form = std::make_unique<RunTimeButtons>();
  form->DoCreate();
  const auto& b = form->Buttons;
  // Moving b[2] to 0 shifts the others up: b[0] from 0 to 1 and b[1] from 1 to 2.
  b[2]->TabOrder = 0;
  EXPECT_EQ(b[2]->TabOrder, 0);
  EXPECT_EQ(b[0]->TabOrder, 1);
  EXPECT_EQ(b[1]->TabOrder, 2);
  form->Show();
  ui::WaitExposed(form.get());

  // b[2] comes twice because Tab from the last button wraps to the first; four Space presses must
  // give four clicks, one each time.
  const std::vector<TButton*> cycle = {b[2], b[0], b[1], b[2]};
  for (TButton* expected : cycle) {
    EXPECT_TRUE(expected->Focused()) << std::string(expected->Caption);
    Key(Qt::Key_Space);
    ASSERT_FALSE(form->Clicked.empty());
    EXPECT_EQ(form->Clicked.back(), expected);
    Key(Qt::Key_Tab);
  }
  EXPECT_EQ(form->Clicked.size(), cycle.size());
}

TEST(Button, HiddenOrDisabledButtonDoesNotClickUntilShownOrEnabledAgain) {
  auto form = ui::Open<RunTimeButtons>();
  TButton* hidden = form->Buttons[0];
  TButton* disabled = form->Buttons[1];
  hidden->Visible = false;
  disabled->Enabled = false;
  EXPECT_FALSE(ui::Widget(hidden)->isVisible());
  EXPECT_FALSE(disabled->Enabled);

  // Neither click may reach the handler, whether the button is hidden or only disabled.
  ui::Click(form.get(), Centre(hidden));
  ui::Click(form.get(), Centre(disabled));
  EXPECT_TRUE(form->Clicked.empty());

  hidden->Show();
  disabled->Enabled = true;
  ui::Click(form.get(), Centre(hidden));
  ui::Click(form.get(), Centre(disabled));
  EXPECT_EQ(form->Clicked, (std::vector<TObject*>{hidden, disabled}));
}

namespace {

// A form with a black picture and a yellow panel, to see what a label covers and what covers it.
class LabelForm : public TForm {
 public:
  // Both the form and the label record their presses in Presses, with the sender and the
  // coordinates it was given.
  LabelForm() {
    SetBounds(10, 10, 300, 200);
    Caption = "Címkék";
    OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState, int X, int Y) {
      Presses.push_back({Sender, Button, X, Y});
    };

    // The picture is a 150 by 100 black bitmap at the top left; the yellow panel at (200,0) is 80
    // by 60. The label, 250 by 20 at (20,20), overlaps both.
    Picture = new TImage(this);
    Picture->Parent = this;
    Picture->SetBounds(0, 0, 150, 100);
    auto* black = new TBitmap(Picture);
    black->Width = 150;
    black->Height = 100;
    black->Canvas->Brush->Color = clBlack;
    black->Canvas->FillRect(Rect(0, 0, 150, 100));
    Picture->Picture = black;

    Cover = new TPanel(this);
    Cover->Parent = this;
    Cover->SetBounds(200, 0, 80, 60);
    Cover->Color = clYellow;

    Text = new TLabel(this);
    Text->Parent = this;
    // AutoSize is turned off before SetBounds so the 250 by 20 size holds for the caption "x".
    Text->AutoSize = false;
    Text->SetBounds(20, 20, 250, 20);
    Text->Caption = "x";
    Text->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState, int X, int Y) {
      Presses.push_back({Sender, Button, X, Y});
    };
  }

  struct Press {
    TObject* sender;
    TMouseButton button;
    int x, y;
    // The defaulted operator== lets EXPECT_EQ compare whole records.
    friend bool operator==(const Press&, const Press&) = default;
  };

  TImage* Picture;
  TPanel* Cover;
  TLabel* Text;
  std::vector<Press> Presses;
};

}  // namespace

TEST(Label, SizesItselfToItsTextAndFontWhileAutoSizeIsOn) {
  auto form = ui::Open<LabelForm>();
  auto* label = new TLabel(form.get());
  label->Parent = form.get();
  label->Caption = "(0,0)";
  // While AutoSize is on the size follows the caption: a longer caption must widen it.
  const int shortWidth = label->Width, smallHeight = label->Height;
  EXPECT_GT(shortWidth, 0);
  EXPECT_GE(smallHeight, 11);

  label->Caption = "(120,45)";
  EXPECT_GT(label->Width, shortWidth);
  const int longWidth = label->Width;

  // A Font->Height of -16 must come out as a Qt pixel size of 16, and the label must grow in both
  // directions.
  label->Font->Height = -16;
  EXPECT_EQ(ui::Font(label).pixelSize(), 16);
  EXPECT_GE(label->Height, 16);
  EXPECT_GT(label->Height, smallHeight);
  EXPECT_GT(label->Width, longWidth);

  // Once AutoSize is off, the set width stays whatever the caption.
  label->AutoSize = false;
  label->Width = 30;
  label->Caption = "(1000,1000)";
  EXPECT_EQ(label->Width, 30);
}

TEST(Label, MovedAsItsWindowShowsKeepsTheSizeOfItsText) {
  auto form = std::make_unique<LabelForm>();
  auto* label = new TLabel(form.get());
  label->Parent = form.get();
  label->Caption = "Bal lista";
  // Shares the form's recording handler, so its presses appear in Presses with the label as
  // sender.
  label->OnMouseDown = form->Text->OnMouseDown;
  form->Show();
  // Before anything is painted: the label has not measured its caption yet.
  label->Left = 40;
  label->Top = 150;
  ui::WaitExposed(form.get());
  EXPECT_GT(label->Width, 20);
  EXPECT_GE(label->Height, 11);
  // Five pixels in from the label's origin, so the press must hit it once its size is known.
  ui::Click(form.get(), {45, 155});
  ASSERT_EQ(form->Presses.size(), 1u);
  EXPECT_EQ(form->Presses[0].sender, label);
}

TEST(Label, TakesThePressesOverWhatItsNewTextCovers) {
  auto form = ui::Open<LabelForm>();
  auto* label = new TLabel(form.get());
  label->Parent = form.get();
  // Zero size at first; AutoSize then sizes it to "x", and the assertion below checks its right
  // edge stays under 64.
  label->SetBounds(20, 150, 0, 0);
  label->Caption = "x";
  label->OnMouseDown = form->Text->OnMouseDown;
  // Far enough to be in another of the window's search cells.
  const QPoint beyond(100, 155);
  ASSERT_LT(label->Left + label->Width, 64);
  ui::Click(form.get(), beyond);
  ASSERT_EQ(form->Presses.size(), 1u);
  // The label does not yet reach x = 100, so the form takes this press.
  EXPECT_EQ(form->Presses.back().sender, form.get());

  // The longer caption must widen the label past x = 100, and the label must then take a press
  // there.
  label->Caption = "xxxxxxxxxxxxxxxxxxxxxxxx";
  ASSERT_GT(label->Left + label->Width, beyond.x());
  ui::Click(form.get(), beyond);
  ASSERT_EQ(form->Presses.size(), 2u);
  EXPECT_EQ(form->Presses.back().sender, label);
}

TEST(Label, IsOpaqueInItsParentsColourAboveEarlierPicturesAndBeneathPanels) {
  auto form = ui::Open<LabelForm>();
  form->Color = clAqua;
  // (100,30) lies inside both the label (x 20 to 269, y 20 to 39) and the picture; (100,60) lies
  // only in the picture; (240,30) lies in both the label and the panel.
  const QImage shot = ui::Grab(form.get());
  // Beyond its one letter the label shows the form's colour over the black picture.
  EXPECT_EQ(shot.pixelColor(100, 30), QColor(0, 255, 255));
  EXPECT_EQ(shot.pixelColor(100, 60), QColor(Qt::black));
  // The panel, though made before the label, lies above it.
  EXPECT_EQ(shot.pixelColor(240, 30), QColor(255, 255, 0));
}

TEST(Label, TakesThePressesOverItSoTheFormGetsOnlyTheOthers) {
  auto form = ui::Open<LabelForm>();
  TLabel* label = form->Text;
  TForm* window = form.get();
  const struct {
    QPoint at;
    Qt::MouseButton button;
    LabelForm::Press seen;
  } presses[] = {
      {{23, 25}, Qt::LeftButton, {label, mbLeft, 3, 5}},
      {{100, 35}, Qt::RightButton, {label, mbRight, 80, 15}},
      {{100, 120}, Qt::LeftButton, {window, mbLeft, 100, 120}},
      {{180, 120}, Qt::RightButton, {window, mbRight, 180, 120}},
      {{280, 160}, Qt::MiddleButton, {window, mbMiddle, 280, 160}},
  };
  for (const auto& p : presses) {
    form->Presses.clear();
    ui::Click(window, p.at, p.button);
    // Exactly one record per press, so the form never also sees a press the label took.
    ASSERT_EQ(form->Presses.size(), 1u) << p.at.x() << "," << p.at.y();
    EXPECT_EQ(form->Presses[0], p.seen) << p.at.x() << "," << p.at.y();
  }
}

namespace {

// Three fields in a row, a button, and a panel holding a fourth field.
class EditForm : public TForm {
 public:
  // Three fields at x 10, 110 and 210 record every text change and every exit; the button and a
  // panel holding Inner follow, so focus can move into a panel.
  EditForm() {
    SetBounds(10, 10, 400, 200);
    Caption = "Mezők";
    for (int i = 0; i < 3; ++i) {
      Fields[i] = new TEdit(this);
      Fields[i]->Parent = this;
      Fields[i]->SetBounds(10 + 100 * i, 10, 90, 21);
      Fields[i]->OnChange = [this](TObject* Sender) {
        // The cast holds because only these three fields carry this handler.
        Changes.push_back(static_cast<TEdit*>(Sender)->Text);
      };
      Fields[i]->OnExit = [this](TObject* Sender) { Exits.push_back(Sender); };
    }
    Button = new TButton(this);
    Button->Parent = this;
    Button->SetBounds(10, 40, 75, 25);
    Box = new TPanel(this);
    Box->Parent = this;
    Box->SetBounds(10, 80, 300, 60);
    Inner = new TEdit(this);
    Inner->Parent = Box;
    Inner->SetBounds(10, 10, 90, 21);
  }

  TEdit* Fields[3];
  TButton* Button;
  TPanel* Box;
  TEdit* Inner;
  std::vector<std::string> Changes;
  std::vector<TObject*> Exits;
};

}  // namespace

TEST(Edit, ChangeFiresOnEveryChangeOfTheTextHoweverItIsMade) {
  auto form = ui::Open<EditForm>();
  TEdit* edit = form->Fields[0];
  // The form's first focus lands on Fields[0], so the keys below go to it.
  ASSERT_TRUE(edit->Focused());
  const struct {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> seen;
  } steps[] = {
      {"typing", [] { QTest::keyClicks(QApplication::focusWidget(), "abc"); }, {"a", "ab", "abc"}},
      {"backspace", [] { Key(Qt::Key_Backspace); }, {"ab"}},
      {"delete at the start",
       [] {
         Key(Qt::Key_Home);
         Key(Qt::Key_Delete);
       },
       {"b"}},
      {"paste",
       [] {
         QApplication::clipboard()->setText("xy");
         Key(Qt::Key_End);
         Key(Qt::Key_V, Qt::ControlModifier);
       },
       {"bxy"}},
      {"select all and delete",
       [] {
         Key(Qt::Key_A, Qt::ControlModifier);
         Key(Qt::Key_Delete);
       },
       {""}},
      {"setting the text", [edit] { edit->Text = "kód"; }, {"kód"}},
      {"setting the same text", [edit] { edit->Text = "kód"; }, {}},
      {"cursor keys", [] { Key(Qt::Key_Left); }, {}},
  };
  for (const auto& step : steps) {
    form->Changes.clear();
    step.act();
    EXPECT_EQ(form->Changes, step.seen) << step.what;
    // Only a step that changed the text can be checked against it: the last recorded text must be
    // the field's text.
    if (!step.seen.empty()) {
      EXPECT_EQ(std::string(edit->Text), step.seen.back()) << step.what;
    }
  }
}

TEST(Edit, ExitFiresOnlyWhenTheFocusMovesToAnotherControlOfTheWindow) {
  auto form = ui::Open<EditForm>();
  TEdit** f = form->Fields;
  ASSERT_TRUE(f[0]->Focused());

  // Another window takes the activation: the focus leaves the form's window, yet Fields[0] stays
  // the form's focused control and no exit fires.
  QWidget other;
  other.setWindowTitle("Másik");
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  ui::WaitExposed(form.get());
  EXPECT_TRUE(f[0]->Focused());
  EXPECT_TRUE(form->Exits.empty());

  // Tab leaves f[0] and the click on f[2] leaves f[1]. The button click leaves f[2], so the button
  // takes the focus. The last two SetFocus calls move it back to f[0] and then away: four exits.
  Key(Qt::Key_Tab);
  EXPECT_TRUE(f[1]->Focused());
  ui::Click(form.get(), Centre(f[2]));
  EXPECT_TRUE(f[2]->Focused());
  ui::Click(form.get(), Centre(form->Button));
  f[0]->SetFocus();
  form->Button->SetFocus();
  EXPECT_EQ(form->Exits, (std::vector<TObject*>{f[0], f[1], f[2], f[0]}));
}

TEST(Edit, ShowsOnTheWindowBackgroundColour) {
  auto form = ui::Open<EditForm>();
  EXPECT_EQ(form->Fields[1]->Color, clWindow);
  const QImage shot = ui::Grab(form.get());
  // The field's centre shows the clWindow colour; the next check makes sure it cannot be confused
  // with the button face colour.
  EXPECT_EQ(shot.pixelColor(Centre(form->Fields[1])), qt::ToQColor(clWindow));
  EXPECT_NE(qt::ToQColor(clWindow), qt::ToQColor(clBtnFace));
}

TEST(Form, FirstShownGivesTheFocusToTheFirstControlInTabOrderThatCanTakeIt) {
  const struct {
    const char* setup;
    std::function<void(EditForm*)> arrange;
    std::function<TWinControl*(EditForm*)> focused;
  } cases[] = {
      {"as made", [](EditForm*) {}, [](EditForm* f) { return f->Fields[0]; }},
      {"the last field put first", [](EditForm* f) { f->Fields[2]->TabOrder = 0; },
       [](EditForm* f) { return f->Fields[2]; }},
      {"the first hidden", [](EditForm* f) { f->Fields[0]->Visible = false; },
       [](EditForm* f) { return f->Fields[1]; }},
      {"the first disabled", [](EditForm* f) { f->Fields[0]->Enabled = false; },
       [](EditForm* f) { return f->Fields[1]; }},
      {"a panel first", [](EditForm* f) { f->Box->TabOrder = 0; },
       [](EditForm* f) { return f->Inner; }},
      {"the button first", [](EditForm* f) { f->Button->TabOrder = 0; },
       [](EditForm* f) { return f->Button; }},
  };
  // Each case builds a fresh form and changes it before its first Show. Hidden and disabled fields
  // are skipped. A panel put first hands the focus to the field inside it.
  for (const auto& c : cases) {
    auto form = std::make_unique<EditForm>();
    c.arrange(form.get());
    form->Show();
    ui::WaitExposed(form.get());
    EXPECT_EQ(QApplication::focusWidget(), ui::Widget(c.focused(form.get()))) << c.setup;
  }
}
