#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <vector>

#include <forms/bitmap.h>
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
  LabelForm() {
    SetBounds(10, 10, 300, 200);
    Caption = "Címkék";
    OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState, int X, int Y) {
      Presses.push_back({Sender, Button, X, Y});
    };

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

  label->AutoSize = false;
  label->Width = 30;
  label->Caption = "(1000,1000)";
  EXPECT_EQ(label->Width, 30);
}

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
  label->OnMouseDown = form->Text->OnMouseDown;
  form->Show();
  // Before anything is painted: the label has not measured its caption yet.
  label->Left = 40;
  label->Top = 150;
  ui::WaitExposed(form.get());
  EXPECT_GT(label->Width, 20);
  EXPECT_GE(label->Height, 11);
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
  ASSERT_LT(label->Left + label->Width, 64);
  ui::Click(form.get(), beyond);
  ASSERT_EQ(form->Presses.size(), 1u);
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
    ASSERT_EQ(form->Presses.size(), 1u) << p.at.x() << "," << p.at.y();
    EXPECT_EQ(form->Presses[0], p.seen) << p.at.x() << "," << p.at.y();
  }
}
