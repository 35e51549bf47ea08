/*
 * Checks the layer beneath the controls: the application title taken from a path, bitmap pixels
 * and resizing, canvas lines and the not-xor pen, grouped speed buttons, form bounds against the
 * client area, the common look, and the error and message boxes. WhiteBitmap and CountBlack build
 * and scan bitmaps with no window at all. ToolForm gives two grouped speed buttons whose OnClick
 * handlers record their index in Clicks. Tests that need a window open a form and read pixels from
 * a grab or the state of the Qt widget behind it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <stdexcept>

#include <forms/application.h>
#include <forms/bitmap.h>
#include <forms/form.h>
#include <forms/image.h>
#include <forms/panel.h>
#include <forms/speedbutton.h>

#include <forms/qt/convert.h>

#include "tests/support/ui.h"

using namespace forms;

namespace {

// Only sets the size. The tests that use it rely on new pixels reading white, which
// NewPixelsAreWhiteAndGrowingKeepsThePicture checks.
std::unique_ptr<TBitmap> WhiteBitmap(int width, int height) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->Width = width;
  bitmap->Height = height;
  return bitmap;
}

// Counts only pixels equal to clBlack, read one by one through the canvas.
int CountBlack(TBitmap& bitmap) {
  int n = 0;
  for (int y = 0; y < bitmap.Height; ++y)
    for (int x = 0; x < bitmap.Width; ++x)
      n += bitmap.Canvas->Pixel(x, y) == clBlack;
  return n;
}

}  // namespace

// The title is the last part of the path with its extension dropped, the first letter kept as
// given and the rest lowered. 'build/bin/SKETCHER' gives 'Sketcher', and 'dir.d/ballGame' gives
// 'ballgame' because the dot is in a directory name.
TEST(ApplicationTitle, KeepsTheFirstLetterAndLowersTheRest) {
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"/usr/bin/piclist", "piclist"},    {"PicList", "Piclist"},
      {"build/bin/SKETCHER", "Sketcher"}, {"./Calc.exe", "Calc"},
      {"dir.d/ballGame", "ballgame"},     {"x", "x"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
}

// A line from (0,0) to (2,0) blackens (0,0) and (1,0) but not its end. Widening to 5 keeps those
// pixels, and the new columns read white.
TEST(Bitmap, NewPixelsAreWhiteAndGrowingKeepsThePicture) {
  auto bitmap = WhiteBitmap(3, 2);
  EXPECT_EQ(bitmap->Canvas->Pixel(2, 1), clWhite);
  bitmap->Canvas->MoveTo(0, 0);
  bitmap->Canvas->LineTo(2, 0);
  bitmap->Width = 5;
  EXPECT_EQ(bitmap->Canvas->Pixel(0, 0), clBlack);
  EXPECT_EQ(bitmap->Canvas->Pixel(1, 0), clBlack);
  EXPECT_EQ(bitmap->Canvas->Pixel(4, 1), clWhite);
}

// A bitmap that has only been sized holds no pixel store, yet reads and shows white. The first
// line drawn creates one. Shrinking Height to 0 and growing it again gives an all-white picture
// once more.
TEST(Bitmap, BlankPictureHoldsNoPixelsUntilDrawnOnAndShowsWhite) {
  TForm form;
  form.SetBounds(10, 10, 208, 127);
  auto* image = new TImage(&form);
  image->Parent = &form;
  image->SetBounds(0, 0, 200, 100);
  auto* picture = new TBitmap(image);
  picture->Width = 150;
  picture->Height = 80;
  image->Picture = picture;
  form.Show();
  ui::WaitExposed(&form);
  EXPECT_TRUE(qt::seam::Pixels(*picture).isNull());
  EXPECT_EQ(picture->Canvas->Pixel(149, 79), clWhite);
  QImage shot = ui::Grab(&form);
  EXPECT_EQ(shot.pixelColor(149, 79), QColor(Qt::white));
  // Beyond the picture, the window's own colour.
  EXPECT_EQ(shot.pixelColor(160, 90), qt::ToQColor(clBtnFace));

  picture->Canvas->MoveTo(10, 10);
  picture->Canvas->LineTo(20, 10);
  EXPECT_FALSE(qt::seam::Pixels(*picture).isNull());
  // Widening after drawing keeps the line in place, and the widened area at (170,50) shows white.
  picture->Width = 180;
  shot = ui::Grab(&form);
  EXPECT_EQ(shot.pixelColor(15, 10), QColor(Qt::black));
  EXPECT_EQ(shot.pixelColor(15, 11), QColor(Qt::white));
  EXPECT_EQ(shot.pixelColor(170, 50), QColor(Qt::white));

  // Shrunk to nothing and grown again: white once more.
  picture->Height = 0;
  picture->Height = 80;
  EXPECT_EQ(picture->Canvas->Pixel(15, 10), clWhite);
  EXPECT_EQ(ui::Grab(&form).pixelColor(15, 10), QColor(Qt::white));
}

TEST(Canvas, ZeroLengthLinePaintsNothing) {
  auto bitmap = WhiteBitmap(10, 10);
  // Whether the pen copies or inverts, a line that ends where it starts paints nothing.
  for (TPenMode mode : {pmCopy, pmNotXor}) {
    bitmap->Canvas->Pen->Mode = mode;
    bitmap->Canvas->MoveTo(4, 4);
    bitmap->Canvas->LineTo(4, 4);
    EXPECT_EQ(CountBlack(*bitmap), 0);
  }
}

// For each line the start is black, the end stays white, and the black count is the larger of |dx|
// and |dy|, so (0,0)-(9,9) paints 9. The pen ends up resting on the end point.
TEST(Canvas, LineLeavesItsEndPixelUnpaintedAndRestsThere) {
  const struct {
    int x0, y0, x1, y1;
  } lines[] = {{1, 1, 8, 1}, {8, 1, 1, 1}, {2, 0, 2, 9}, {0, 0, 9, 9}, {9, 2, 0, 7}, {3, 9, 5, 0}};
  for (const auto& l : lines) {
    auto bitmap = WhiteBitmap(10, 10);
    bitmap->Canvas->MoveTo(l.x0, l.y0);
    bitmap->Canvas->LineTo(l.x1, l.y1);
    EXPECT_EQ(bitmap->Canvas->Pixel(l.x0, l.y0), clBlack) << l.x0 << "," << l.y0;
    EXPECT_EQ(bitmap->Canvas->Pixel(l.x1, l.y1), clWhite) << l.x1 << "," << l.y1;
    EXPECT_EQ(CountBlack(*bitmap), std::max(std::abs(l.x1 - l.x0), std::abs(l.y1 - l.y0)));
    EXPECT_EQ(bitmap->Canvas->PenPos(), Point(l.x1, l.y1));
  }
}

TEST(Canvas, LinesBeyondTheBitmapAreClipped) {
  auto bitmap = WhiteBitmap(10, 10);
  bitmap->Canvas->MoveTo(-1000000, 5);
  bitmap->Canvas->LineTo(1000000, 5);
  // The row at y 5 is clipped to its 10 pixels. The second line, from (20,20) to (40,-3), lies
  // entirely outside the 10 x 10 bitmap, so the count stays 10.
  EXPECT_EQ(CountBlack(*bitmap), 10);
  bitmap->Canvas->MoveTo(20, 20);
  bitmap->Canvas->LineTo(40, -3);
  EXPECT_EQ(CountBlack(*bitmap), 10);
}

// Ten slanted copy-pen lines make a mix of black and white. The same not-xor line drawn twice must
// then restore every pixel, so both passes have to cover exactly the same pixels.
TEST(Canvas, NotXorTwiceRestoresAMixedArea) {
  auto bitmap = WhiteBitmap(20, 20);
  TCanvas* canvas = bitmap->Canvas.get();
  for (int y = 0; y < 20; y += 2) {
    canvas->MoveTo(0, y);
    canvas->LineTo(20, y + 7);
  }
  std::vector<TColor> before;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      before.push_back(canvas->Pixel(x, y));

  canvas->Pen->Mode = pmNotXor;
  canvas->MoveTo(1, 19);
  canvas->LineTo(18, 0);
  // before is laid out in rows, so (1,19) is at 19*20+1. The first pass must have inverted it.
  EXPECT_EQ(canvas->Pixel(1, 19), before[19 * 20 + 1] == clBlack ? clWhite : clBlack);
  canvas->MoveTo(1, 19);
  canvas->LineTo(18, 0);

  std::vector<TColor> after;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      after.push_back(canvas->Pixel(x, y));
  EXPECT_EQ(after, before);
}

namespace {

// Two speed buttons in group 1 on a 33-pixel strip, each 30 square, at x 8 and x 40. The second
// one starts down, and Clicks records the index of each button whose OnClick fires.
class ToolForm : public TForm {
 public:
  ToolForm() {
    SetBounds(10, 10, 300, 200);
    Caption = "Eszközök – próba";
    Strip = new TPanel(this);
    Strip->Parent = this;
    Strip->SetBounds(0, 0, 200, 33);
    for (int i = 0; i < 2; ++i) {
      Tool[i] = new TSpeedButton(this);
      Tool[i]->Parent = Strip;
      Tool[i]->SetBounds(8 + 32 * i, 0, 30, 30);
      Tool[i]->GroupIndex = 1;
      Tool[i]->OnClick = [this, i](TObject*) { Clicks.push_back(i); };
    }
    Tool[1]->Down = true;
  }
  TPanel* Strip;
  TSpeedButton* Tool[2];
  std::vector<int> Clicks;
};

}  // namespace

TEST(SpeedButton, GroupKeepsExactlyOneDownAndTheDownOneStillClicks) {
  auto form = ui::Open<ToolForm>();
  EXPECT_FALSE(form->Tool[0]->Down);
  EXPECT_TRUE(form->Tool[1]->Down);

  // (55,15) falls on the second button (40..70) and (23,15) on the first (8..38). Clicking the one
  // already down keeps it down and still fires OnClick, which gives Clicks {1, 0, 0}.
  ui::Click(form.get(), {55, 15});
  EXPECT_TRUE(form->Tool[1]->Down);
  EXPECT_FALSE(form->Tool[0]->Down);

  ui::Click(form.get(), {23, 15});
  EXPECT_TRUE(form->Tool[0]->Down);
  EXPECT_FALSE(form->Tool[1]->Down);

  ui::Click(form.get(), {23, 15});
  EXPECT_TRUE(form->Tool[0]->Down);
  EXPECT_FALSE(form->Tool[1]->Down);
  EXPECT_EQ(form->Clicks, (std::vector<int>{1, 0, 0}));
}

TEST(SpeedButton, ClicksWhenReleasedOverItselfAndShowsWhereThePointerIs) {
  auto form = ui::Open<ToolForm>();
  const QRect place(8, 0, 30, 30);
  // Grabs the first button's 30 x 30 square, so its raised, lit and pressed looks can be compared.
  const auto look = [&] { return ui::Grab(form.get()).copy(place); };
  ui::Move(form.get(), {150, 100});
  const QImage raised = look();
  // Lit while the pointer is on it.
  ui::Move(form.get(), {23, 15});
  const QImage lit = look();
  EXPECT_NE(lit, raised);
  ui::Move(form.get(), {150, 100});
  EXPECT_EQ(look(), raised);

  ui::Move(form.get(), {23, 15});
  ui::Press(form.get(), {23, 15});
  EXPECT_NE(look(), raised);
  // Away from it the button comes up again, and a release there does not click.
  ui::Move(form.get(), {150, 100});
  EXPECT_EQ(look(), raised);
  ui::Release(form.get(), {150, 100});
  EXPECT_TRUE(form->Clicks.empty());
  // A release away from the button neither clicks it nor puts it down.
  EXPECT_FALSE(form->Tool[0]->Down);

  // Back over it before the release: a click.
  ui::Press(form.get(), {23, 15});
  ui::Move(form.get(), {150, 100});
  // A press, a move away, and a return before the release count as one click.
  ui::Move(form.get(), {20, 10});
  ui::Release(form.get(), {20, 10});
  EXPECT_EQ(form->Clicks, std::vector<int>{0});
  EXPECT_TRUE(form->Tool[0]->Down);
  EXPECT_NE(look(), raised);

  // A disabled button takes no press at all.
  form->Tool[1]->Enabled = false;
  ui::Click(form.get(), {55, 15});
  EXPECT_EQ(form->Clicks, std::vector<int>{0});
  EXPECT_TRUE(form->Tool[0]->Down);
}

TEST(SpeedButton, NeverTakesTheFocus) {
  auto form = ui::Open<ToolForm>();
  ui::Click(form.get(), {23, 15});
  // ToolForm holds only a panel and speed buttons, so after a click no widget has the focus.
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST(Form, DesignedBoundsAreTheOuterFrameAroundTheClientArea) {
  auto form = ui::Open<ToolForm>();
  // Outer bounds of 696 x 480 give a client area of 688 x 453, a frame 8 wide and 27 high in all.
  // The Qt widget is sized to the client area. Setting ClientWidth to 100 then gives a Width of
  // 108, by the same 8.
  form->SetBounds(249, 273, 696, 480);
  EXPECT_EQ(form->ClientWidth, 688);
  EXPECT_EQ(form->ClientHeight, 453);
  EXPECT_EQ(ui::Widget(form.get())->size(), QSize(688, 453));
  EXPECT_EQ(form->Width, 696);
  EXPECT_EQ(form->Height, 480);
  form->ClientWidth = 100;
  EXPECT_EQ(form->Width, 108);
}

TEST(Form, CaptionReachesTheWindowTitleUnchanged) {
  auto form = ui::Open<ToolForm>();
  // The caption, with its accented letters and en dash, has to reach both the widget and its
  // native window unchanged.
  EXPECT_EQ(ui::Widget(form.get())->windowTitle(), QString::fromUtf8("Eszközök – próba"));
  EXPECT_EQ(ui::Widget(form.get())->windowHandle()->title(), QString::fromUtf8("Eszközök – próba"));
  EXPECT_EQ(QApplication::applicationDisplayName(), QApplication::applicationName());
}

TEST(Form, CommonLookIsButtonFaceAndTheSansSerifAtElevenPixels) {
  auto form = ui::Open<ToolForm>();
  QWidget* w = ui::Widget(form.get());
  EXPECT_EQ(w->font().pixelSize(), 11);
  const QString family = QFontInfo(w->font()).family();
  // Any of these three sans families passes. Only the 11-pixel size is fixed.
  EXPECT_TRUE(family == "Liberation Sans" || family == "DejaVu Sans" || family == "MS Sans Serif")
      << family.toStdString();
  const QImage shot = ui::Grab(form.get());
  // (250,150) is empty form area, so it shows the form's own clBtnFace.
  EXPECT_EQ(shot.pixelColor(250, 150), qt::ToQColor(clBtnFace));
}

namespace {

class FailingForm : public TForm {
 public:
  FailingForm() {
    SetBounds(0, 0, 200, 100);
    Caption = "Hibás";
    // Throws from OnCreate, so the form's creation handler fails every time it runs.
    OnCreate = [](TObject*) { throw std::runtime_error("Nem sikerült"); };
  }
};

}  // namespace

TEST(ErrorBox, ExceptionInCreationHandlerIsReportedAndTheWindowStillOpens) {
  std::unique_ptr<FailingForm> form;
  const auto boxes = ui::AnswerBoxes([&] { form = ui::Open<FailingForm>(); });
  ASSERT_EQ(boxes.size(), 1u);
  // The error box adds a full stop after the message, carries the critical icon and one OK button,
  // and takes ApplicationTitle as its title, which here is the test program's own name. The form
  // still has to open.
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("Nem sikerült."));
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(boxes[0].buttons, 1);
  EXPECT_EQ(boxes[0].buttonText, "OK");
  EXPECT_EQ(boxes[0].title, QString::fromStdString(ApplicationTitle()));
  EXPECT_EQ(boxes[0].title, "layer_test");
  EXPECT_TRUE(ui::Widget(form.get())->isVisible());
}

// Unlike the error box, this one has no icon and shows the text exactly as given.
TEST(MessageBox, ShowsTheTextWithNoIconAndOneOkButton) {
  const auto boxes = ui::AnswerBoxes([] { ShowMessage("Gratulálok, nyertél!"); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("Gratulálok, nyertél!"));
  EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(boxes[0].buttons, 1);
  EXPECT_EQ(boxes[0].buttonText, "OK");
}
