// What a learner's numbers, files and loops may ask of the layer: every int taken without
// overflow, sizes that would need gigabytes refused in the error box, damaged and oddly named
// files, and a hundred thousand controls. After each case the window still answers input.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPaintEvent>
#include <QRegion>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <forms/bitmap.h>
#include <forms/button.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/listbox.h>
#include <forms/panel.h>
#include <forms/shape.h>
#include <forms/speedbutton.h>

#include "tests/support/bmp_writer.h"
#include "tests/support/ui.h"

using namespace forms;

namespace {

// A window whose press runs the case at hand, so that what the case raises goes where a
// handler's error goes: to the error box.
class TfCase final : public TForm {
 public:
  // Sets the form's bounds and caption and binds the press handler. Every case in this file clicks
  // the free point, so each press lands in FormMouseDown, and anything thrown there is reported in
  // an error box.
  TfCase() {
    SetBounds(100, 100, 416, 327);
    Caption = "Esetek";
    // Handler pairs the form with the member function so the press event calls FormMouseDown on
    // this instance.
    OnMouseDown = Handler(this, &TfCase::FormMouseDown);
  }

  // Counts the press before running the action. If the action throws, the press is still counted,
  // and AnswersInput can compare counts whatever the action did.
  void FormMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    ++presses;
    if (action) action();
  }

  // The case to run on the next press. It is empty outside InHandler, so plain presses only count.
  std::function<void()> action;
  // Total presses the window has received, compared before and after a click to prove the press
  // reached the form and not a control.
  int presses = 0;
};

// A free point of the case window, where its presses land.
const QPoint Free(400, 290);

// Runs the action in the window's press handler; the texts of the error boxes it opened.
std::vector<std::string> InHandler(TfCase& form, std::function<void()> action) {
  // The action is stored and not called directly. The click makes the form's own press handler run
  // it, so an exception takes the same path to the error box as a learner's handler error.
  form.action = std::move(action);
  std::vector<std::string> texts;
  // AnswerBoxes runs the click and reports each box opened meanwhile. Their texts are collected in
  // order, so a refusal shows up as exactly one entry.
  for (const ui::SeenBox& box : ui::AnswerBoxes([&] { ui::Click(&form, Free); }))
    texts.push_back(ui::ToStd(box.text));
  // Clearing the action keeps later presses, such as the one in AnswersInput, from running the
  // case a second time.
  form.action = nullptr;
  return texts;
}

// The window answers a press as before.
void AnswersInput(TfCase& form) {
  // A case may have moved, shrunk or refused a size for the form. Restoring the original bounds
  // and showing it puts the free point back inside the window before the press is checked.
  form.SetBounds(100, 100, 416, 327);
  form.Show();
  const int before = form.presses;
  ui::Click(&form, Free);
  EXPECT_EQ(form.presses, before + 1) << "the window no longer answers a press";
}

// The limits in the text agree with the checks below: 33554432 is 16384 × 2048, which is 1 << 25
// pixels.
const char* const TooLarge = " is too large: at most 16384 a side and 33554432 in all.";

}  // namespace

// Limits: every int a program gives is taken.

TEST(Limits, EveryControlTakesTheWholeIntRangeAndRefusesASizeThatNeedsGigabytes) {
  // Each assignment runs inside the form's press handler. Refused names the size as the error box
  // prints it: the refused width with the height still at 40, or the width still at 60 with the
  // refused height. SetBounds with INT_MAX names the width first because it is refused before the
  // height is considered.
  const struct {
    const char* what;
    std::function<void(TControl&)> set;
    // The size that the error box names, or none.
    const char* refused;
  } assignments[] = {
      {"Left = INT_MIN", [](TControl& c) { c.Left = INT_MIN; }, nullptr},
      {"Left = INT_MAX", [](TControl& c) { c.Left = INT_MAX; }, nullptr},
      {"Top = INT_MIN", [](TControl& c) { c.Top = INT_MIN; }, nullptr},
      {"Top = INT_MAX", [](TControl& c) { c.Top = INT_MAX; }, nullptr},
      {"Width = INT_MIN", [](TControl& c) { c.Width = INT_MIN; }, nullptr},
      {"Height = INT_MIN", [](TControl& c) { c.Height = INT_MIN; }, nullptr},
      {"Width = INT_MAX", [](TControl& c) { c.Width = INT_MAX; }, "2147483647 x 40"},
      {"Height = INT_MAX", [](TControl& c) { c.Height = INT_MAX; }, "60 x 2147483647"},
      {"at INT_MAX, INT_MAX wide",
       [](TControl& c) { c.SetBounds(INT_MAX, INT_MAX, INT_MAX, INT_MAX); }, "2147483647 x 40"},
      {"at INT_MIN, INT_MIN wide",
       [](TControl& c) { c.SetBounds(INT_MIN, INT_MIN, INT_MIN, INT_MIN); }, nullptr},
      {"over everything", [](TControl& c) { c.SetBounds(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
       "2147483647 x 40"},
      {"the widest allowed, from far left",
       [](TControl& c) { c.SetBounds(INT_MIN / 2, 0, 16384, 300); }, nullptr},
      {"one pixel too tall", [](TControl& c) { c.SetBounds(0, 0, 16384, 2049); }, "16384 x 2049"},
      {"moved after growing",
       [](TControl& c) {
         // Growing to the widest allowed width and then moving to INT_MAX would put the right edge
         // past INT_MAX. The case expects no box, so the layer must keep Left + Width within an
         // int by itself.
         c.Width = 16384;
         c.Left = INT_MAX;
         c.Left = INT_MIN;
       },
       nullptr},
  };
  // Each kind builds one control owned by the form. Every kind meets every assignment, so each
  // control type gets the full set of extremes.
  const struct {
    const char* kind;
    std::function<TControl*(TForm*)> make;
  } kinds[] = {
      {"shape", [](TForm* f) { return new TShape(f); }},
      {"circle",
       [](TForm* f) {
         auto* s = new TShape(f);
         s->Shape = stCircle;
         return s;
       }},
      {"label",
       [](TForm* f) {
         auto* l = new TLabel(f);
         l->AutoSize = false;
         l->Caption = "Felirat";
         return l;
       }},
      {"image",
       [](TForm* f) {
         auto* i = new TImage(f);
         // The bitmap is owned by the image, so deleting the control at the end of each iteration
         // also frees its picture.
         auto* picture = new TBitmap(i);
         picture->Width = 40;
         picture->Height = 30;
         i->Picture = picture;
         return i;
       }},
      {"speed button", [](TForm* f) { return new TSpeedButton(f); }},
      {"panel", [](TForm* f) { return new TPanel(f); }},
      {"button", [](TForm* f) { return new TButton(f); }},
      {"edit", [](TForm* f) { return new TEdit(f); }},
      {"list box",
       [](TForm* f) {
         auto* l = new TListBox(f);
         l->Items->Add("elem");
         return l;
       }},
  };
  // One form serves every pair. Each control is deleted before the next is made, so a leftover
  // control cannot take the checking presses.
  auto form = ui::Open<TfCase>();
  for (const auto& kind : kinds)
    for (const auto& a : assignments) {
      SCOPED_TRACE(std::string(kind.kind) + ": " + a.what);
      TControl* control = kind.make(form.get());
      control->Parent = form.get();
      control->SetBounds(10, 20, 60, 40);
      int pressed = 0;
      // Counts presses on this control. The lambda captures pressed by reference, and it is reset
      // before each click whose result is checked.
      control->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++pressed; };
      const std::vector<std::string> boxes = InHandler(*form, [&] { a.set(*control); });
      if (a.refused) {
        ASSERT_EQ(boxes.size(), 1u);
        // For example, Width = INT_MAX on a 60 × 40 control gives "Control of 2147483647 x 40
        // pixels is too large: at most 16384 a side and 33554432 in all."
        EXPECT_EQ(boxes[0], std::string("Control of ") + a.refused + " pixels" + TooLarge);
      } else {
        EXPECT_TRUE(boxes.empty());
      }
      // Whatever was asked, the control must end with a non-negative size, an area of at most 1 <<
      // 25, and right and bottom edges that fit in an int. The sums are taken in long long so the
      // check itself cannot overflow.
      EXPECT_GE(control->Width, 0);
      EXPECT_GE(control->Height, 0);
      EXPECT_LE((long long)control->Width * control->Height, 1 << 25);
      EXPECT_LE((long long)control->Left + control->Width, INT_MAX);
      EXPECT_LE((long long)control->Top + control->Height, INT_MAX);
      ui::Grab(form.get());
      // A press lands on the control where it covers the point, else on the window.
      pressed = 0;
      const int before = form->presses;
      // The free point (400, 290) may or may not be covered by the control after the assignment.
      // Exactly one press must arrive, either at the control or at the form.
      ui::Click(form.get(), Free);
      EXPECT_EQ(pressed + form->presses - before, 1);

      // After any extreme, an ordinary SetBounds must restore the exact geometry. The point (40,
      // 40) then lies inside 10..70 by 20..60, so the control must take that press.
      control->SetBounds(10, 20, 60, 40);
      EXPECT_EQ(control->Left, 10);
      EXPECT_EQ(control->Top, 20);
      EXPECT_EQ(control->Width, 60);
      EXPECT_EQ(control->Height, 40);
      pressed = 0;
      ui::Click(form.get(), QPoint(40, 40));
      EXPECT_EQ(pressed, 1) << "the control no longer takes a press in its place";
      delete control;
      AnswersInput(*form);
    }
}

// The form version of the control test. The form starts at 416 × 327 outside, and refused texts
// name the other side as it stands, so "100000 x 100000" reports width 100000 with the height
// still 327.
TEST(Limits, AFormTakesTheWholeIntRangeAndRefusesASizeThatNeedsGigabytes) {
  // The ClientWidth and ClientHeight cases name the outer size, which is INT_MAX plus the frame.
  // That is why their expected numbers exceed INT_MAX, so the sum must be formed without int
  // overflow.
  const struct {
    const char* what;
    std::function<void(TForm&)> set;
    // The error box's text, or none.
    std::string refused;
  } cases[] = {
      {"Width = INT_MIN", [](TForm& f) { f.Width = INT_MIN; }, ""},
      {"Height = INT_MIN", [](TForm& f) { f.Height = INT_MIN; }, ""},
      {"ClientWidth = INT_MIN", [](TForm& f) { f.ClientWidth = INT_MIN; }, ""},
      {"ClientHeight = INT_MIN", [](TForm& f) { f.ClientHeight = INT_MIN; }, ""},
      {"Left = INT_MIN", [](TForm& f) { f.Left = INT_MIN; }, ""},
      {"Left = INT_MAX", [](TForm& f) { f.Left = INT_MAX; }, ""},
      {"Top = INT_MAX", [](TForm& f) { f.Top = INT_MAX; }, ""},
      {"SetBounds(INT_MIN x 4)", [](TForm& f) { f.SetBounds(INT_MIN, INT_MIN, INT_MIN, INT_MIN); },
       ""},
      {"Width = INT_MAX", [](TForm& f) { f.Width = INT_MAX; }, "Window of 2147483647 x 327 pixels"},
      {"Height = INT_MAX", [](TForm& f) { f.Height = INT_MAX; },
       "Window of 416 x 2147483647 pixels"},
      {"ClientWidth = INT_MAX", [](TForm& f) { f.ClientWidth = INT_MAX; },
       "Window of 2147483655 x 327 pixels"},
      {"ClientHeight = INT_MAX", [](TForm& f) { f.ClientHeight = INT_MAX; },
       "Window of 416 x 2147483674 pixels"},
      {"SetBounds(INT_MAX x 4)", [](TForm& f) { f.SetBounds(INT_MAX, INT_MAX, INT_MAX, INT_MAX); },
       "Window of 2147483647 x 327 pixels"},
      {"100000 x 100000", [](TForm& f) { f.SetBounds(0, 0, 100000, 100000); },
       "Window of 100000 x 327 pixels"},
  };
  auto form = ui::Open<TfCase>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case sets the form's own size from inside its own press handler.
    const std::vector<std::string> boxes = InHandler(*form, [&] { c.set(*form); });
    if (c.refused.empty()) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0], c.refused + TooLarge);
    }
    // Whatever was asked, the client area stays non-negative and the outer size stays within the
    // 16384-a-side limit.
    EXPECT_GE(form->ClientWidth, 0);
    EXPECT_GE(form->ClientHeight, 0);
    EXPECT_LE(form->Width, 16384);
    EXPECT_LE(form->Height, 16384);
    AnswersInput(*form);
  }
}

namespace {

// The largest picture a bitmap may be and a form's outer size: both are held to one limit.
struct Size {
  // One requested size and whether it must be accepted.
  int width, height;
  bool allowed;
};
// 16384 × 2048 is exactly 1 << 25 and is allowed, while 16384 × 2049 is over by 16384 pixels.
// 46341 × 46341 is 2147488281, which is past INT_MAX, so an area formed in int would wrap. 200000
// × 0 has no area but a side over 16384. INT_MIN sides are taken and clamp to zero.
const Size Sizes[] = {
    {16384, 2048, true},      {2048, 16384, true},       {0, 16384, true},
    {16384, 2049, false},     {16385, 1, false},         {1, 16385, false},
    {100000, 100000, false},  {INT_MAX, INT_MAX, false}, {46341, 46341, false},
    {INT_MIN, INT_MIN, true}, {200000, 0, false},
};

// ru_maxrss is the peak resident size, in kilobytes on Linux. Because it is a peak, only growth
// beyond the earlier high point shows up in the difference.
long PeakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

// Each size is assigned inside the press handler, width first. If the width is refused, the throw
// ends the handler before the height is set.
TEST(Limits, ABitmapIsHeldToTheSameSizeLimitAndNeverMakesGigabytesOfPixels) {
  auto form = ui::Open<TfCase>();
  for (const Size& s : Sizes) {
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
    // A fresh 10 × 10 bitmap on the stack each round, so "kept" means a side still equals 10.
    TBitmap picture;
    picture.Width = 10;
    picture.Height = 10;
    const long before = PeakMemoryKb();
    const std::vector<std::string> boxes = InHandler(*form, [&] {
      picture.Width = s.width;
      picture.Height = s.height;
    });
    if (s.allowed) {
      EXPECT_TRUE(boxes.empty());
      // Allowed negative sides clamp to zero, for example INT_MIN gives 0.
      EXPECT_EQ(picture.Width, std::max(0, s.width));
      EXPECT_EQ(picture.Height, std::max(0, s.height));
      continue;
    }
    // Refused sizes open exactly one box whose text starts with "Bitmap of " and contains the
    // shared limit sentence.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Bitmap of ", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find(TooLarge), std::string::npos) << boxes[0];
    // The refused side stays as it was; drawing then makes no more than the kept size.
    const bool widthKept = picture.Width == 10;
    // Either the width was refused and both sides stayed 10, or the width was taken and the height
    // was refused at 10. In both cases at least one side is 10.
    EXPECT_TRUE(widthKept || picture.Height == 10);
    picture.Canvas->Brush->Color = clRed;
    // Filling the whole int range must be clipped to the kept size. The bottom-right pixel then
    // turns red, and the peak memory may not grow by 64 MB or more.
    picture.Canvas->FillRect(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    EXPECT_EQ(picture.Canvas->Pixel(picture.Width - 1, picture.Height - 1), clRed);
    EXPECT_LT(PeakMemoryKb() - before, 64 * 1024);
  }
  AnswersInput(*form);
}

// Uses the same size table as the bitmap test, on the form's outer size. Width and Height are set
// one after the other in the handler, so a refused width leaves the height unset.
TEST(Limits, AFormIsHeldToTheSameSizeLimitAsABitmap) {
  auto form = ui::Open<TfCase>();
  for (const Size& s : Sizes) {
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
    // Each size starts from the same 416 × 327, so a refused side can be recognised by its old
    // value.
    form->SetBounds(100, 100, 416, 327);
    const std::vector<std::string> boxes = InHandler(*form, [&] {
      form->Width = s.width;
      form->Height = s.height;
    });
    if (s.allowed) {
      EXPECT_TRUE(boxes.empty());
      // A form is never smaller than its frame.
      EXPECT_EQ(form->Width, std::max(TForm::FrameLeft + TForm::FrameRight, s.width));
      EXPECT_EQ(form->Height, std::max(TForm::FrameTop + TForm::FrameBottom, s.height));
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].rfind("Window of ", 0), 0u) << boxes[0];
      EXPECT_NE(boxes[0].find(TooLarge), std::string::npos) << boxes[0];
      // As with the bitmap, at least one side keeps its value from before the handler.
      EXPECT_TRUE(form->Width == 416 || form->Height == 327);
    }
    AnswersInput(*form);
  }
}

namespace {

// Records the area that the window repaints.
class Repaints : public QObject {
 public:
  // The filter is installed on the widget that receives paint events and removed in the
  // destructor. The widget is not owned here and must outlive this object.
  explicit Repaints(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~Repaints() override { widget_->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    // Paint regions accumulate, so area is the union of everything repainted since construction.
    if (e->type() == QEvent::Paint) area += static_cast<QPaintEvent*>(e)->region();
    // Returning false lets the widget still paint; the filter only watches.
    return false;
  }
  QRegion area;

 private:
  QWidget* widget_;
};

}  // namespace

// Each case draws in red on a fresh white 64 × 48 bitmap shown by an image at the form's origin.
// It then compares the changed pixels with what must change, what may change and what was
// repainted.
TEST(Limits, CanvasCallsTakeTheWholeIntRangeAndRepaintWhatTheyChanged) {
  constexpr int W = 64, H = 48;
  // none is an empty rectangle, for cases that may not touch the bitmap; all is the whole bitmap.
  const QRect none, all(0, 0, W, H);
  // The BrushCopy source: 16 × 16 solid blue. Its pixels differ from white, so copied areas count
  // as changed.
  TBitmap source;
  source.Width = 16;
  source.Height = 16;
  source.Canvas->Brush->Color = clBlue;
  source.Canvas->FillRect(Rect(0, 0, 16, 16));
  // The BrushCopy lambdas capture this pointer by reference, so source must outlive every case.
  TBitmap* picture = &source;
  const struct {
    const char* what;
    std::function<void(TCanvas&)> draw;
    // Every pixel of `changes` changes, and none outside `within`.
    QRect changes, within;
  } cases[] = {
      {"FillRect over the int range",
       [](TCanvas& c) { c.FillRect(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX)); }, all, all},
      {"FillRect over the int range, inverted",
       [](TCanvas& c) { c.FillRect(Rect(INT_MAX, INT_MAX, INT_MIN, INT_MIN)); }, all, all},
      {"FillRect inverted", [](TCanvas& c) { c.FillRect(Rect(30, 20, 10, 5)); },
       QRect(10, 5, 20, 15), QRect(10, 5, 20, 15)},
      {"FillRect from INT_MIN", [](TCanvas& c) { c.FillRect(Rect(INT_MIN, 10, 5, 12)); },
       QRect(0, 10, 5, 2), QRect(0, 10, 5, 2)},
      {"FillRect to INT_MAX", [](TCanvas& c) { c.FillRect(Rect(60, 40, INT_MAX, INT_MAX)); },
       QRect(60, 40, 4, 8), QRect(60, 40, 4, 8)},
      {"FillRect beyond the bitmap",
       [](TCanvas& c) { c.FillRect(Rect(INT_MAX - 1, 0, INT_MAX, 10)); }, none, none},
      {"TextOut at INT_MAX", [](TCanvas& c) { c.TextOut(INT_MAX, INT_MAX, "Wj"); }, none, none},
      {"TextOut at INT_MIN", [](TCanvas& c) { c.TextOut(INT_MIN, INT_MIN, "Wj"); }, none, none},
      {"TextOut just short of INT_MAX",
       [](TCanvas& c) {
         // Starting 3 short of INT_MAX, the pen after "Wj" would pass INT_MAX, and it is expected
         // to stop at INT_MAX.
         c.TextOut(INT_MAX - 3, 5, "Wj");
         // The pen rests after the text, as far as an int reaches.
         EXPECT_EQ(c.PenPos(), Point(INT_MAX, 5));
       },
       none, none},
      {"TextOut partly off the left", [](TCanvas& c) { c.TextOut(-4, 3, "Wj"); }, QRect(0, 3, 1, 1),
       QRect(0, 3, W, H - 3)},
      {"TextOut in a font of height INT_MIN",
       [](TCanvas& c) {
         // Extreme font heights must still draw something at the text's origin and nothing above
         // or left of it.
         c.Font->Height = INT_MIN;
         c.TextOut(2, 2, "Wj");
       },
       QRect(2, 2, 1, 1), QRect(2, 2, W - 2, H - 2)},
      {"TextOut in a font of height INT_MAX",
       [](TCanvas& c) {
         c.Font->Height = INT_MAX;
         c.TextOut(2, 2, "Wj");
       },
       QRect(2, 2, 1, 1), QRect(2, 2, W - 2, H - 2)},
      {"LineTo across the int range",
       [](TCanvas& c) {
         // The line from corner to corner of the int range crosses the bitmap along its diagonal,
         // so (5, 5) must be drawn.
         c.MoveTo(INT_MIN, INT_MIN);
         c.LineTo(INT_MAX, INT_MAX);
       },
       QRect(5, 5, 1, 1), all},
      {"BrushCopy of the int range onto itself",
       [&](TCanvas& c) {
         // Both rectangles span the whole int range at the same scale, so the 16 × 16 blue source
         // lands at 0, 0 and nothing outside it changes.
         c.BrushCopy(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), picture,
                     Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), clWhite);
       },
       QRect(0, 0, 16, 16), QRect(0, 0, 16, 16)},
      {"BrushCopy inverted",
       [&](TCanvas& c) { c.BrushCopy(Rect(40, 30, 0, 0), picture, Rect(16, 16, 0, 0), clWhite); },
       QRect(0, 0, 16, 16), QRect(0, 0, 16, 16)},
      {"BrushCopy to INT_MAX",
       [&](TCanvas& c) {
         // The destination lies far beyond the bitmap, so clipping must leave every pixel white.
         c.BrushCopy(Rect(INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX), picture, Rect(0, 0, 16, 16),
                     clWhite);
       },
       none, none},
      {"BrushCopy at Bounds by INT_MAX",
       [&](TCanvas& c) {
         // The destination starts at INT_MAX - 5 and lies entirely off the bitmap, so nothing may
         // change.
         c.BrushCopy(Bounds(INT_MAX - 5, 0, INT_MAX, INT_MAX), picture,
                     Bounds(INT_MIN, INT_MIN, INT_MAX, INT_MAX), clWhite);
         // Bounds adds the width to the left edge, and the sum saturates at INT_MAX instead of
         // wrapping.
         EXPECT_EQ(Bounds(INT_MAX - 5, 0, INT_MAX, INT_MAX),
                   Rect(INT_MAX - 5, 0, INT_MAX, INT_MAX));
         // The true width of this rectangle is 2^32 − 1 and its true height is −(2^32 − 1). Width
         // saturates to INT_MAX and Height to INT_MIN.
         EXPECT_EQ(Rect(INT_MIN, INT_MAX, INT_MAX, INT_MIN).Width(), INT_MAX);
         EXPECT_EQ(Rect(INT_MIN, INT_MAX, INT_MAX, INT_MIN).Height(), INT_MIN);
       },
       none, none},
      {"BrushCopy from INT_MIN",
       [&](TCanvas& c) {
         // The source rectangle lies far left of the 16 × 16 source bitmap, so nothing is copied.
         c.BrushCopy(Rect(0, 0, W, H), picture, Rect(INT_MIN, INT_MIN, INT_MIN + 16, INT_MIN + 16),
                     clWhite);
       },
       none, none},
      {"BrushCopy from far left to the corner",
       [&](TCanvas& c) {
         // With the source starting 10 past the destination's left edge, destination column 0
         // matches source column 10. Only source columns 10 to 15 exist, so the expected change is
         // the 6 × 16 rectangle at the left of the bitmap.
         c.BrushCopy(Rect(INT_MIN, 0, INT_MAX, H), picture, Rect(INT_MIN + 10, 0, INT_MAX, H),
                     clWhite);
       },
       QRect(0, 0, 6, 16), QRect(0, 0, 6, 16)},
  };
  auto form = ui::Open<TfCase>();
  auto* image = new TImage(form.get());
  image->Parent = form.get();
  image->SetBounds(0, 0, W, H);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* bitmap = new TBitmap(image);
    bitmap->Width = W;
    bitmap->Height = H;
    image->Picture = bitmap;
    // Grabbing before Repaints exists flushes the repaint caused by setting the picture, so only
    // drawing done in the case is recorded.
    ui::Grab(form.get());
    TCanvas& canvas = *bitmap->Canvas;
    canvas.Brush->Color = clRed;
    // A negative font height gives a fixed 16-pixel character height for TextOut cases that do not
    // set their own.
    canvas.Font->Height = -16;
    const Repaints repaints(ui::Widget(form.get()));
    const std::vector<std::string> boxes = InHandler(*form, [&] { c.draw(canvas); });
    EXPECT_TRUE(boxes.empty());
    QRegion changed;
    // Every pixel that is no longer white counts as changed, which relies on a fresh bitmap being
    // white.
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (canvas.Pixel(x, y) != clWhite) changed += QRect(x, y, 1, 1);
    // An empty changes rectangle is met by any result, for cases that may draw nothing.
    EXPECT_TRUE(changed.contains(c.changes) || c.changes.isEmpty()) << "too little changed";
    EXPECT_EQ(changed - QRegion(c.within), QRegion()) << "changed beyond the area";
    // Every changed pixel must lie inside a repainted region, or the window would still show stale
    // pixels.
    EXPECT_EQ(changed - repaints.area, QRegion()) << "changed, but not repainted";
    // The picture is detached before it is freed, so the image never holds a freed bitmap during
    // AnswersInput.
    image->Picture = nullptr;
    delete bitmap;
    AnswersInput(*form);
  }
}

// Files: what is shown is what the file holds.

namespace {

// Each test gets its own temporary directory, which is removed along with the fixture.
class Files : public testing::Test {
 protected:
  // Writes the bytes under a name given as bytes, which need not be UTF-8.
  std::string Save(const QByteArray& bytes, const std::string& name = "picture.bmp") {
    // The name is appended as raw bytes, and POSIX open is used so no conversion through QString
    // can change a non-UTF-8 name.
    const std::string path = ui::ToStd(dir.path()) + "/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(fd, 0) << path;
    EXPECT_EQ(::write(fd, bytes.constData(), std::size_t(bytes.size())), bytes.size());
    ::close(fd);
    return path;
  }

  // Returns the text of the Exception the load throws, or an empty string when the load succeeds.
  static std::string Failure(TBitmap& bitmap, const std::string& path) {
    try {
      bitmap.LoadFromFile(path);
    } catch (const Exception& e) {
      return e.what();
    }
    return "";
  }

  QTemporaryDir dir;
};

// The four colours Pattern indexes: 0 white, 1 black, 2 red, 3 blue.
const std::vector<QColor> Colours = {Qt::white, Qt::black, QColor(255, 0, 0), QColor(0, 0, 255)};

// For example, (4, 2) gives (4 + 6) % 4 = 2, which is red.
int Pattern(int x, int y) {
  return (x + 3 * y) % 4;
}

TColor Expected(int x, int y) {
  const QColor c = Colours[Pattern(x, y)];
  return RGB(c.red(), c.green(), c.blue());
}

// Writes value little-endian into size bytes starting at offset at. For example, 100000 becomes A0
// 86 01 00. The copy is taken by value, so calls can nest to set two fields.
QByteArray WithField(QByteArray bytes, int at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes[at + i] = char((value >> (8 * i)) & 0xFF);
  return bytes;
}

}  // namespace

namespace {

// How far into the file the loader has read: the position of the one descriptor open on it
// other than the caller's own; none while there is none.
std::optional<long long> ReadPosition(const std::string& path) {
  // The error_code overloads keep an unreadable /proc from throwing. The loop then finds nothing
  // and the function reports no position.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    // Descriptors are matched by the path their /proc link resolves to. A failed read_symlink
    // yields an empty path, which never matches.
    if (std::filesystem::read_symlink(entry.path(), error) != path) continue;
    std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
    std::string field;
    long long position = 0;
    // The first field of an fdinfo file is "pos:" followed by the descriptor's current offset.
    if (info >> field >> position && field == "pos:") return position;
  }
  return std::nullopt;
}

}  // namespace

// The load may fail cleanly or succeed. If it succeeds, every checked pixel must be the file's
// real one, never rows the loader did not read.
TEST_F(Files, APictureCutShortWhileItIsReadIsRefusedNeverShownWithRowsItNeverHeld) {
  // Stored bottom row first: a file cut short loses the top rows, which are checked. Large
  // enough that reading it takes many reads.
  constexpr int Width = 2048, Height = 2048;
  // At 24 bits, 2048 × 2048 is about 12 MB of pixel data. Rows are stored bottom first, so row 512
  // lies about three quarters of the way into the data, in the half that the cut removes.
  const QByteArray whole = bmp::Write(24, Width, Height, Colours, Pattern);
  // Three rounds, because whether the cut lands during the read depends on thread timing.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const std::string path = Save(whole);
    // Another program cuts the file to half as soon as the load reads past its first block
    // (the header), after the load has seen it whole.
    std::atomic<bool> done = false;
    // Polls the loader's read position and cuts the file to half once it is past 16384 bytes. If
    // the load finishes first, done ends the loop without a cut.
    std::thread cutter([&] {
      while (!done) {
        const std::optional<long long> at = ReadPosition(path);
        if (at && *at > 16384) {
          EXPECT_EQ(::truncate(path.c_str(), whole.size() / 2), 0);
          return;
        }
      }
    });
    TBitmap bitmap;
    const std::string failure = Failure(bitmap, path);
    // Stopping and joining the cutter before checking ensures the file is no longer changed while
    // the bitmap is inspected.
    done = true;
    cutter.join();
    if (!failure.empty()) {
      EXPECT_EQ(failure, "Bitmap image is not valid");
      // A failed load leaves the fresh bitmap empty.
      EXPECT_EQ(bitmap.Width, 0);
      continue;
    }
    ASSERT_EQ(bitmap.Width, Width);
    ASSERT_EQ(bitmap.Height, Height);
    // Rows 0, 1 and 512 are sampled at every seventh column. Each would come from the cut half if
    // the loader had not read it whole.
    for (int y : {0, 1, Height / 4})
      for (int x = 0; x < Width; x += 7)
        ASSERT_EQ(bitmap.Canvas->Pixel(x, y), Expected(x, y)) << "at " << x << "," << y;
  }
}

TEST_F(Files, AFileWithASoundHeaderThatQtCannotDecodeIsRefused) {
  // A valid 8-bit 16 × 16 file, altered one header field at a time.
  const QByteArray valid = bmp::Write(8, 16, 16, Colours, Pattern);
  // Offsets in a BMP file with a 40-byte info header after the 14-byte file header: planes, bits
  // per pixel, compression and colours used. In compression, 1 is 8-bit run-length, 2 is 4-bit
  // run-length and 3 is bit-field masks.
  constexpr int Planes = 26, Bits = 28, Compression = 30, ColoursUsed = 46;
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"two planes", WithField(valid, Planes, 2, 2)},
      {"run-length encoding of 8 bits at 4 bits a pixel",
       WithField(WithField(valid, Bits, 4, 2), Compression, 1, 4)},
      {"run-length encoding of 4 bits at 8 bits a pixel", WithField(valid, Compression, 2, 4)},
      {"colour masks at 8 bits a pixel", WithField(valid, Compression, 3, 4)},
      {"more palette colours than 8 bits hold", WithField(valid, ColoursUsed, 100000, 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TBitmap bitmap;
    // The bitmap is given a red pixel at (0, 0) and white elsewhere, so the checks can show that a
    // refused load leaves its size and pixels untouched.
    bitmap.Width = 3;
    bitmap.Height = 2;
    bitmap.Canvas->Brush->Color = clRed;
    bitmap.Canvas->FillRect(Rect(0, 0, 1, 1));
    EXPECT_EQ(Failure(bitmap, Save(c.bytes)), "Bitmap image is not valid");
    EXPECT_EQ(bitmap.Width, 3);
    EXPECT_EQ(bitmap.Height, 2);
    EXPECT_EQ(bitmap.Canvas->Pixel(0, 0), clRed);
    EXPECT_EQ(bitmap.Canvas->Pixel(1, 1), clWhite);
  }
}

TEST_F(Files, AnyFileNameOpensAndOnlyARegularFileIsRead) {
  const QByteArray picture = bmp::Write(24, 5, 3, Colours, Pattern);
  // Names given as raw bytes in several encodings, none of which may stop the file from opening or
  // change the path reported back.
  const char* const names[] = {
      "SMILE\xC9.BMP",    // Latin-1 accented capital, as an older system wrote it
      "k\xE9p \xFC.bmp",  // Latin-1 letters and a space
      "\x80\xFF.bmp",     // no UTF-8 at all
      "\xC0\xAF.bmp",     // an overlong UTF-8 slash
      "k\xC3\xA9p.bmp",   // UTF-8 accented letter
      "m\xC3\xA1sik \xE2\x80\x94 k\xC3\xA9p.BMP",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::string path = Save(picture, name);
    TBitmap bitmap;
    ASSERT_EQ(Failure(bitmap, path), "");
    EXPECT_EQ(bitmap.Width, 5);
    // Expected(4, 2) is red, since (4 + 2 × 3) % 4 = 2.
    EXPECT_EQ(bitmap.Canvas->Pixel(4, 2), Expected(4, 2));
    // The same name, missing, is named as given.
    ASSERT_EQ(::unlink(path.c_str()), 0);
    // After a failed load, the bitmap keeps the picture it had loaded before.
    EXPECT_EQ(Failure(bitmap, path), "Cannot open file " + path);
    EXPECT_EQ(bitmap.Width, 5);
  }
  // A pipe nobody writes to is refused at once, not waited on.
  const std::string pipe = ui::ToStd(dir.path()) + "/pipe.bmp";
  // A FIFO with no writer and the directory itself must both be refused with "Cannot open file".
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  TBitmap bitmap;
  EXPECT_EQ(Failure(bitmap, pipe), "Cannot open file " + pipe);
  EXPECT_EQ(Failure(bitmap, ui::ToStd(dir.path())), "Cannot open file " + ui::ToStd(dir.path()));
}

// Many controls: made and freed in any order, the lists stay right.

TEST(ManyControls, MadeAndFreedInAnyOrderTheListsHitTestAndPaintingStayRight) {
  // 3000 labels in a grid 50 wide, each cell 6 × 4 pixels. For example, label 137 sits at (222,
  // 8).
  constexpr int Count = 3000;
  const struct {
    const char* what;
    // The order in which the labels are freed, by their place among them.
    std::function<std::vector<int>()> order;
  } orders[] = {
      {"oldest first",
       [] {
         std::vector<int> o(Count);
         std::iota(o.begin(), o.end(), 0);
         return o;
       }},
      {"newest first",
       [] {
         std::vector<int> o(Count);
         std::iota(o.rbegin(), o.rend(), 0);
         return o;
       }},
      {"every other, then the rest",
       [] {
         std::vector<int> o;
         for (int i = 0; i < Count; i += 2)
           o.push_back(i);
         for (int i = 1; i < Count; i += 2)
           o.push_back(i);
         return o;
       }},
      {"at random",
       [] {
         std::vector<int> o(Count);
         std::iota(o.begin(), o.end(), 0);
         // A fixed seed makes the random order the same on every run.
         std::shuffle(o.begin(), o.end(), std::mt19937(17));
         return o;
       }},
  };
  auto form = ui::Open<TfCase>();
  // Components of the window's own before the labels, and a button among them.
  auto* first = new TShape(form.get());
  first->Parent = form.get();
  first->SetBounds(300, 250, 20, 20);
  for (const auto& o : orders) {
    SCOPED_TRACE(o.what);
    std::vector<TLabel*> labels;
    TButton* button = nullptr;
    // Labels are created inside a press handler. The button is inserted right after label 1500, so
    // the expected order is shape, labels 0 to 1500, button, labels 1501 to 2999.
    InHandler(*form, [&] {
      for (int i = 0; i < Count; ++i) {
        auto* label = new TLabel(form.get());
        label->Parent = form.get();
        label->AutoSize = false;
        label->SetBounds((i % 50) * 6, (i / 50) * 4, 6, 4);
        label->Color = clYellow;
        label->Caption = "";
        labels.push_back(label);
        if (i == Count / 2) {
          button = new TButton(form.get());
          button->Parent = form.get();
          button->SetBounds(330, 250, 40, 20);
        }
      }
    });
    // One shape, 3000 labels and one button.
    ASSERT_EQ(form->ComponentCount(), 1 + Count + 1);
    const std::vector<int> order = o.order();
    std::vector<bool> freed(Count, false);
    // Freed in steps from handlers, each step checked: the lists in creation order, a press
    // on a freed label's place reaching the window, one on a kept label reaching it.
    for (std::size_t from = 0; from < order.size(); from += Count / 4) {
      InHandler(*form, [&] {
        for (std::size_t k = from; k < std::min(order.size(), from + Count / 4); ++k) {
          delete labels[order[k]];
          freed[order[k]] = true;
        }
      });
      // The expected order is rebuilt from the creation order, skipping freed labels and placing
      // the button after label 1500 whether or not that label is gone.
      std::vector<TComponent*> want = {first};
      for (int i = 0; i < Count; ++i) {
        if (!freed[i]) want.push_back(labels[i]);
        if (i == Count / 2) want.push_back(button);
      }
      ASSERT_EQ(form->ComponentCount(), int(want.size()));
      ASSERT_EQ(form->ControlCount(), int(want.size()));
      for (int i = 0; i < form->ComponentCount(); ++i) {
        ASSERT_EQ(form->Components(i), want[i]) << "component " << i;
        ASSERT_EQ(form->Controls(i), want[i]) << "control " << i;
      }
      const QImage shot = ui::Grab(form.get());
      // Every 37th label is sampled at its centre: yellow where it is kept, the window's face
      // colour where it was freed.
      for (int i = 0; i < Count; i += 37) {
        const QPoint at((i % 50) * 6 + 3, (i / 50) * 4 + 2);
        EXPECT_EQ(shot.pixelColor(at), freed[i] ? ui::Color(clBtnFace) : ui::Color(clYellow)) << i;
        int pressed = 0;
        if (!freed[i])
          labels[i]->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
            ++pressed;
          };
        const int before = form->presses;
        ui::Click(form.get(), at);
        // A freed label's place passes the press to the form; a kept label takes the press itself.
        EXPECT_EQ(freed[i] ? form->presses - before : pressed, 1) << i;
      }
    }
    // With every label freed, only the shape and the button remain. The button is deleted so the
    // next order starts from the shape alone.
    ASSERT_EQ(form->ComponentCount(), 2);
    EXPECT_EQ(form->Components(1), button);
    delete button;
  }
  AnswersInput(*form);
}
