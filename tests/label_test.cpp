/*
 * Checks how TLabel sizes itself to its caption and font, how it paints over and beneath its
 * neighbours, which mouse presses it takes, and how its '&'-marked letter moves the focus.
 * LabelForm places a wide label over a black picture and beside a yellow panel, and records each
 * OnMouseDown from the form or the label in Presses as sender, button and coordinates. FieldsForm
 * ties two labels to two edits through FocusControl. Tests add or change a label, then read its
 * size, grab the window's pixels, or send clicks and keys through the ui helpers.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

#include <forms/bitmap.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/panel.h>

#include "tests/support/ui.h"

using namespace forms;

namespace {

// A form with a black picture and a yellow panel, to see what a label covers and what covers it.
class LabelForm : public TForm {
 public:
  // The form's handler and the label's handler push into the one Presses vector, so a test can
  // tell from sender which of them took a press.
  LabelForm() {
    SetBounds(10, 10, 300, 200);
    Caption = "Címkék";
    OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState, int X, int Y) {
      Presses.push_back({Sender, Button, X, Y});
    };

    Picture = new TImage(this);
    Picture->Parent = this;
    Picture->SetBounds(0, 0, 150, 100);
    // The bitmap belongs to the image and is filled black over the image's full 150 x 100, so a
    // non-black pixel there, away from the text, is the label's background.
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
    // With AutoSize off, the 250 x 20 bounds hold even though the caption is a single letter,
    // leaving most of the label empty over the picture and the panel.
    Text->AutoSize = false;
    Text->SetBounds(20, 20, 250, 20);
    Text->Caption = "x";
    Text->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState, int X, int Y) {
      Presses.push_back({Sender, Button, X, Y});
    };
  }

  // The record of one OnMouseDown, with the coordinates as the handler got them.
  struct Press {
    TObject* sender;
    TMouseButton button;
    int x, y;
    // The defaulted == compares all four fields, so EXPECT_EQ can check a whole press at once.
    friend bool operator==(const Press&, const Press&) = default;
  };

  TImage* Picture;
  TPanel* Cover;
  TLabel* Text;
  std::vector<Press> Presses;
};

}  // namespace

// Width grows with a longer caption and with a bigger font. A negative Font->Height is taken as a
// pixel size: -16 gives pixelSize 16.
TEST(Label, SizesItselfToItsTextAndFontWhileAutoSizeIsOn) {
  auto form = ui::Open<LabelForm>();
  auto* label = new TLabel(form.get());
  label->Parent = form.get();
  label->Caption = "(0,0)";
  const int shortWidth = label->Width, smallHeight = label->Height;
  EXPECT_GT(shortWidth, 0);
  EXPECT_GE(smallHeight, 11);

  label->Caption = "(120,45)";
  EXPECT_GT(label->Width, shortWidth);
  const int longWidth = label->Width;

  label->Font->Height = -16;
  EXPECT_EQ(ui::Font(label).pixelSize(), 16);
  EXPECT_GE(label->Height, 16);
  EXPECT_GT(label->Height, smallHeight);
  EXPECT_GT(label->Width, longWidth);

  // With AutoSize off, a longer caption leaves the Width of 30 that was set.
  label->AutoSize = false;
  label->Width = 30;
  label->Caption = "(1000,1000)";
  EXPECT_EQ(label->Width, 30);
}

// The label takes its font from the form, so setting the form's font height has to resize the
// label as well.
TEST(Label, SizesItselfAnewWhenTheFontItTakesFromItsParentChanges) {
  auto form = ui::Open<LabelForm>();
  auto* label = new TLabel(form.get());
  label->Parent = form.get();
  label->Caption = "Bal lista";
  const int width = label->Width, height = label->Height;
  form->Font->Height = -22;
  EXPECT_GT(label->Width, width);
  EXPECT_GT(label->Height, height);
  // Its whole text shows.
  const QImage shot = ui::Grab(form.get());
  int inked = 0;
  // Scans the strip between the old right edge (Left + width) and the new one. Black ink there
  // means the text is drawn at the new size and not clipped to the old width.
  for (int x = label->Left + width; x < label->Left + label->Width; ++x)
    for (int y = label->Top; y < label->Top + label->Height; ++y)
      inked += shot.pixelColor(x, y) == QColor(Qt::black);
  EXPECT_GT(inked, 0);
}

TEST(Label, MovedAsItsWindowShowsKeepsTheSizeOfItsText) {
  auto form = std::make_unique<LabelForm>();
  auto* label = new TLabel(form.get());
  label->Parent = form.get();
  label->Caption = "Bal lista";
  // Sharing the other label's handler makes a press on this label show up in form->Presses too.
  label->OnMouseDown = form->Text->OnMouseDown;
  form->Show();
  // Before anything is painted: the label has not measured its caption yet.
  label->Left = 40;
  label->Top = 150;
  // Left and Top are set after Show but before exposure. Only after exposure does the label have
  // to have measured its caption.
  ui::WaitExposed(form.get());
  EXPECT_GT(label->Width, 20);
  EXPECT_GE(label->Height, 11);
  // (45,155) lies 5 pixels inside the label's top-left corner at (40,150).
  ui::Click(form.get(), {45, 155});
  ASSERT_EQ(form->Presses.size(), 1u);
  EXPECT_EQ(form->Presses[0].sender, label);
}

TEST(Label, TakesThePressesOverWhatItsNewTextCovers) {
  auto form = ui::Open<LabelForm>();
  auto* label = new TLabel(form.get());
  label->Parent = form.get();
  label->SetBounds(20, 150, 0, 0);
  label->Caption = "x";
  label->OnMouseDown = form->Text->OnMouseDown;
  // Far enough to be in another of the window's search cells.
  const QPoint beyond(100, 155);
  // This is the premise: the one-letter label has to end before x 64, or the first click at x 100
  // would not fall beyond it.
  ASSERT_LT(label->Left + label->Width, 64);
  ui::Click(form.get(), beyond);
  ASSERT_EQ(form->Presses.size(), 1u);
  // The first click at (100,155) misses the short label and reaches the form. Once the caption
  // grows past x 100, the same click has to reach the label, so hit testing follows the new width.
  EXPECT_EQ(form->Presses.back().sender, form.get());

  label->Caption = "xxxxxxxxxxxxxxxxxxxxxxxx";
  ASSERT_GT(label->Left + label->Width, beyond.x());
  ui::Click(form.get(), beyond);
  ASSERT_EQ(form->Presses.size(), 2u);
  EXPECT_EQ(form->Presses.back().sender, label);
}

TEST(Label, IsOpaqueInItsParentsColourAboveEarlierPicturesAndBeneathPanels) {
  auto form = ui::Open<LabelForm>();
  form->Color = clAqua;
  // The label covers 20..270 x 20..40, the picture 0..150 x 0..100, and the panel 200..280 x
  // 0..60. So (100,30) is label over picture, (100,60) is picture alone, and (240,30) is where
  // label and panel overlap.
  const QImage shot = ui::Grab(form.get());
  // Beyond its one letter the label shows the form's colour over the black picture.
  EXPECT_EQ(shot.pixelColor(100, 30), QColor(0, 255, 255));
  EXPECT_EQ(shot.pixelColor(100, 60), QColor(Qt::black));
  // The panel, though made before the label, lies above it.
  EXPECT_EQ(shot.pixelColor(240, 30), QColor(255, 255, 0));
}

// Presses is cleared before each press, and each press must produce exactly one record, so the
// form never also records a press the label took. Inside the label at (20,20), coordinates are
// relative to the label: (23,25) becomes (3,5) and (100,35) becomes (80,15). Outside it, the form
// gets its own coordinates unchanged.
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
    ASSERT_EQ(form->Presses.size(), 1u) << p.at.x() << "," << p.at.y();
    EXPECT_EQ(form->Presses[0], p.seen) << p.at.x() << "," << p.at.y();
  }
}

namespace {

// Two fields, each with a label that may move the focus to it.
class FieldsForm : public TForm {
 public:
  // The pairs sit at y 10 and 50, with the fields at TabOrder 0 and 1, so the first field has the
  // focus when the form opens. The '&' in each caption marks N and C.
  FieldsForm() {
    SetBounds(10, 10, 300, 200);
    Caption = "Mezők";
    for (int i = 0; i < 2; ++i) {
      Labels[i] = new TLabel(this);
      Labels[i]->Parent = this;
      Labels[i]->SetBounds(8, 10 + 40 * i, 60, 13);
      Fields[i] = new TEdit(this);
      Fields[i]->Parent = this;
      Fields[i]->SetBounds(80, 10 + 40 * i, 150, 21);
      Fields[i]->TabOrder = i;
    }
    Labels[0]->Caption = "&Név:";
    Labels[1]->Caption = "&Cím:";
    Labels[0]->FocusControl = Fields[0];
    Labels[1]->FocusControl = Fields[1];
  }

  TLabel* Labels[2];
  TEdit* Fields[2];
};

// The label's pixels, on a plain form so that nothing else shows there.
QImage Shot(TForm* form, const TLabel* label) {
  // Cuts the label's rectangle out of a grab of the whole form.
  return ui::Grab(form).copy(label->Left, label->Top, label->Width, label->Height);
}

}  // namespace

TEST(Label, AmpersandIsNotShownAndUnderlinesTheLetterAfterIt) {
  auto form = ui::Open<FieldsForm>();
  auto* plain = new TLabel(form.get());
  plain->Parent = form.get();
  plain->SetBounds(8, 100, 0, 0);
  plain->Caption = "Név:";
  TLabel* marked = form->Labels[0];
  EXPECT_EQ(QSize(marked->Width, marked->Height), QSize(plain->Width, plain->Height));

  // The two differ only beneath the first letter, where one is underlined.
  const QImage a = Shot(form.get(), plain), b = Shot(form.get(), marked);
  // The horizontal advance of 'N' bounds where the underline may fall.
  const int letter = QFontMetrics(ui::Font(plain)).horizontalAdvance(QString::fromUtf8("N"));
  int underlined = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        ++underlined;
        EXPECT_LE(x, letter) << x << "," << y;
        EXPECT_GT(y, a.height() / 2) << x << "," << y;
      }
  EXPECT_GT(underlined, letter / 2);

  // Two of them show one, and mark nothing.
  plain->Caption = "A&&B";
  // 'A&&B' is measured as 'A&B', with the doubled ampersand shown once.
  EXPECT_EQ(plain->Width, QFontMetrics(ui::Font(plain)).horizontalAdvance("A&B"));
  // The accessible name leaves out a marking '&' and keeps a doubled one as a single '&'.
  EXPECT_EQ(ui::Accessible(plain)->text(QAccessible::Name), "A&B");
  EXPECT_EQ(ui::Accessible(marked)->text(QAccessible::Name), QString::fromUtf8("Név:"));
}

TEST(Label, AltAndItsLetterFocusItsControlWhileBothCanTakeIt) {
  auto form = ui::Open<FieldsForm>();
  ASSERT_TRUE(form->Fields[0]->Focused());
  ui::Key(form.get(), Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(form->Fields[1]->Focused());
  ui::Key(form.get(), Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(form->Fields[0]->Focused());

  // Each of these keeps Alt+C from moving the focus, and is then undone.
  const struct {
    const char* what;
    // set(form, true) applies the block and set(form, false) undoes it.
    std::function<void(FieldsForm&, bool)> set;
  } blocks[] = {
      {"label hidden", [](FieldsForm& f, bool on) { f.Labels[1]->Visible = !on; }},
      {"label disabled", [](FieldsForm& f, bool on) { f.Labels[1]->Enabled = !on; }},
      {"field disabled", [](FieldsForm& f, bool on) { f.Fields[1]->Enabled = !on; }},
      {"field hidden", [](FieldsForm& f, bool on) { f.Fields[1]->Visible = !on; }},
      {"no focus control",
       [](FieldsForm& f, bool on) { f.Labels[1]->FocusControl = on ? nullptr : f.Fields[1]; }},
      {"caption without the letter",
       [](FieldsForm& f, bool on) { f.Labels[1]->Caption = on ? "Cím:" : "&Cím:"; }},
  };
  // With each block applied, Alt+C leaves the focus on field 0. With it undone, Alt+C moves the
  // focus to field 1, and Alt+N brings it back to field 0 so the next block starts from the same
  // place.
  for (const auto& block : blocks) {
    block.set(*form, true);
    ui::Key(form.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(form->Fields[0]->Focused()) << block.what;
    block.set(*form, false);
    ui::Key(form.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(form->Fields[1]->Focused()) << block.what;
    ui::Key(form.get(), Qt::Key_N, Qt::AltModifier);
  }

  // Two labels with one letter take turns.
  form->Labels[1]->Caption = "&Nap:";
  ui::Key(form.get(), Qt::Key_N, Qt::AltModifier);
  // Which field the first Alt+N picks is not fixed. The next press has to pick the other one, and
  // the third has to come back to the first.
  const bool first = form->Fields[0]->Focused();
  ui::Key(form.get(), Qt::Key_N, Qt::AltModifier);
  EXPECT_NE(form->Fields[0]->Focused(), first);
  EXPECT_NE(form->Fields[1]->Focused(), form->Fields[0]->Focused());
  ui::Key(form.get(), Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(form->Fields[0]->Focused(), first);

  // A new caption brings its own letter.
  form->Labels[1]->Caption = "C&ím:";
  ui::Key(form.get(), Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(form->Fields[0]->Focused());
  // The marked letter of 'C&ím:' is í, which Key_Iacute sends. C no longer moves the focus.
  ui::Key(form.get(), Qt::Key_Iacute, Qt::AltModifier);
  EXPECT_TRUE(form->Fields[1]->Focused());
}

TEST(Label, ForgetsItsFocusControlOnceThatIsFreed) {
  auto form = ui::Open<FieldsForm>();
  delete form->Fields[1];
  // Freeing the field resets the label's FocusControl to null, and Alt+C then leaves the focus
  // where it was.
  EXPECT_EQ(form->Labels[1]->FocusControl, nullptr);
  ui::Key(form.get(), Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(form->Fields[0]->Focused());
  EXPECT_TRUE(ui::Accessible(form->Labels[1])->relations().isEmpty());
  // The field forgets a freed label too.
  delete form->Labels[0];
  // Once the label is freed, the field's accessible name, which it had taken from the label, is
  // empty, and the relations on both sides are gone.
  EXPECT_EQ(ui::Accessible(form->Fields[0])->text(QAccessible::Name), "");
  EXPECT_TRUE(ui::Accessible(form->Fields[0])->relations().isEmpty());
}
