/*
 * Tests the form layer on Qt: shapes drawn with pen and brush, stacked by creation order beneath
 * windowed controls, repainted only where they move and found by presses; mouse moves routed to
 * the control under the pointer or, with MouseCapture, to the form; keys reaching a form with
 * nothing focusable; timer ticks through the event loop and their errors; and the seeded
 * generator. ShapeForm logs the moves, releases and keys it receives, and PaintRecorder collects
 * painted regions in window coordinates.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QTimer>

#include <climits>
#include <stdexcept>
#include <vector>

#include <forms/application.h>
#include <forms/panel.h>
#include <forms/random.h>
#include <forms/shape.h>
#include <forms/speedbutton.h>
#include <forms/timer.h>

#include <forms/qt/convert.h>
#include <forms/qt/seam.h>

#include "tests/support/ui.h"

using namespace forms;

namespace {

// Expected colours go through the same TColor to QColor conversion the library provides, so the
// comparisons match the painted pixels.
QColor Q(TColor c) {
  return qt::ToQColor(c);
}

// A form with one shape and a record of the mouse events that reach each of them.
class ShapeForm : public TForm {
 public:
  ShapeForm() {
    SetBounds(20, 20, 308, 227);
    Caption = "Alakzat";
    Box = new TShape(this);
    Box->Parent = this;
    Box->SetBounds(10, 10, 40, 30);
    Box->Pen->Color = clRed;
    Box->Brush->Color = clBlue;
    // Each handler logs the coordinates it receives, so a test can tell which control a move
    // reached and in whose coordinates.
    OnMouseMove = [this](TObject*, TShiftState, int x, int y) { FormMoves.push_back({x, y}); };
    OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
      FormUps.push_back({x, y});
    };
    Box->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { BoxMoves.push_back({x, y}); };
    OnKeyDown = [this](TObject*, Word& key, TShiftState) { Keys.push_back(key); };
  }

  TShape* Box;
  std::vector<TPoint> FormMoves, FormUps, BoxMoves;
  std::vector<Word> Keys;
};

// Collects the regions painted in one window, in the coordinates of its client area.
class PaintRecorder : public QObject {
 public:
  // Flushes pending paints before the filter goes in, so only paints after this point are
  // recorded.
  explicit PaintRecorder(QWidget* window) : window_(window) {
    QApplication::processEvents();
    qApp->installEventFilter(this);
  }
  ~PaintRecorder() override { qApp->removeEventFilter(this); }

  // Processing events first lets queued repaints arrive before the region is read.
  QRegion Painted() {
    QApplication::processEvents();
    return painted_;
  }
  void Clear() {
    QApplication::processEvents();
    painted_ = {};
  }

 protected:
  // Sees every object's events; a paint counts only for widgets of this window, moved from widget
  // to window coordinates, and returning false lets it through.
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == QEvent::Paint && w && w->window() == window_)
      painted_ += static_cast<QPaintEvent*>(e)->region().translated(w->mapTo(window_, QPoint()));
    return false;
  }

 private:
  QWidget* window_;
  QRegion painted_;
};

}  // namespace

TEST(Shape, RectangleIsOutlinedWithThePenFilledWithTheBrushAndFollowsTheirChanges) {
  auto form = ui::Open<ShapeForm>();
  QImage shot = ui::Grab(form.get());
  // Pixels at 10 and 49 across, 10 and 39 down are the outer ring of the 40 × 30 bounds, drawn by
  // the pen; 50 across and 40 down are just outside.
  for (QPoint edge : {QPoint(10, 10), QPoint(49, 39), QPoint(49, 20), QPoint(30, 10)})
    EXPECT_EQ(shot.pixelColor(edge), Q(clRed)) << edge.x() << "," << edge.y();
  EXPECT_EQ(shot.pixelColor(11, 11), Q(clBlue));
  EXPECT_EQ(shot.pixelColor(48, 38), Q(clBlue));
  EXPECT_EQ(shot.pixelColor(50, 25), Q(clBtnFace));
  EXPECT_EQ(shot.pixelColor(30, 40), Q(clBtnFace));

  form->Box->Pen->Color = clBlack;
  form->Box->Brush->Color = clYellow;
  shot = ui::Grab(form.get());
  EXPECT_EQ(shot.pixelColor(10, 10), Q(clBlack));
  EXPECT_EQ(shot.pixelColor(30, 25), Q(clYellow));
}

TEST(Shape, CircleIsTheEllipseInscribedInItsBoundsWithTheParentAround) {
  auto form = ui::Open<ShapeForm>();
  form->Box->Shape = stCircle;
  const QImage shot = ui::Grab(form.get());
  // The corners of the bounds fall outside the inscribed ellipse and show the form's face.
  for (QPoint corner : {QPoint(10, 10), QPoint(49, 10), QPoint(10, 39), QPoint(49, 39)})
    EXPECT_EQ(shot.pixelColor(corner), Q(clBtnFace)) << corner.x() << "," << corner.y();
  for (QPoint edge : {QPoint(30, 10), QPoint(10, 25), QPoint(49, 25), QPoint(30, 39)})
    EXPECT_EQ(shot.pixelColor(edge), Q(clRed)) << edge.x() << "," << edge.y();
  EXPECT_EQ(shot.pixelColor(30, 25), Q(clBlue));
}

TEST(Shape, LaterShapesPaintOnTopAndAllBeneathWindowedControls) {
  auto form = ui::Open<ShapeForm>();
  auto* panel = new TPanel(form.get());
  panel->Parent = form.get();
  panel->SetBounds(100, 100, 40, 40);
  panel->Color = clWhite;
  auto* over = new TShape(form.get());
  over->Parent = form.get();
  over->SetBounds(30, 20, 100, 100);
  over->Brush->Color = clLime;

  // Speed buttons are lightweight too: in creation order with the shapes.
  auto* tool = new TSpeedButton(form.get());
  tool->Parent = form.get();
  tool->SetBounds(60, 50, 20, 20);
  auto* top = new TShape(form.get());
  top->Parent = form.get();
  top->SetBounds(70, 60, 20, 20);
  top->Brush->Color = clRed;

  const QImage shot = ui::Grab(form.get());
  // Creation order stacks shapes and speed button: over covers Box at (40, 30), the button covers
  // over at (65, 55) and top covers the button at (75, 65), while the windowed panel stays above
  // over at (110, 110).
  EXPECT_EQ(shot.pixelColor(40, 30), Q(clLime));
  EXPECT_EQ(shot.pixelColor(20, 20), Q(clBlue));
  EXPECT_EQ(shot.pixelColor(110, 110), Q(clWhite));
  EXPECT_NE(shot.pixelColor(65, 55), Q(clLime));
  EXPECT_EQ(shot.pixelColor(75, 65), Q(clRed));
}

TEST(Shape, MovingOrHidingRepaintsOnlyTheOldAndTheNewRectangle) {
  auto form = ui::Open<ShapeForm>();
  auto* other = new TShape(form.get());
  other->Parent = form.get();
  // Kept away from the moves: its rectangle must never appear in the recorded region.
  other->SetBounds(200, 120, 30, 30);
  PaintRecorder recorder(ui::Widget(form.get()));

  form->Box->Left = 100;
  // Only the rectangle left at 10 and the one reached at 100 are repainted.
  EXPECT_EQ(recorder.Painted(), QRegion(10, 10, 40, 30) + QRegion(100, 10, 40, 30));

  recorder.Clear();
  form->Box->Top = 25;
  EXPECT_EQ(recorder.Painted(), QRegion(100, 10, 40, 30) + QRegion(100, 25, 40, 30));

  recorder.Clear();
  form->Box->Visible = false;
  // Hiding repaints just the last place, which afterwards shows the form's face.
  EXPECT_EQ(recorder.Painted(), QRegion(100, 25, 40, 30));
  EXPECT_EQ(ui::Grab(form.get()).pixelColor(120, 40), Q(clBtnFace));
}

TEST(Shape, PressesAndRepaintsFindEachShapeWhereItIsNow) {
  auto form = ui::Open<ShapeForm>();
  TShape* box = form->Box;
  auto* later = new TShape(form.get());
  later->Parent = form.get();
  later->SetBounds(150, 100, 40, 30);
  later->Brush->Color = clLime;
  auto* panel = new TPanel(form.get());
  panel->Parent = form.get();
  panel->SetBounds(0, 150, 100, 50);
  std::vector<TObject*> pressed;
  const TMouseEvent record = [&](TObject* sender, TMouseButton, TShiftState, int, int) {
    pressed.push_back(sender);
  };
  box->OnMouseDown = later->OnMouseDown = form->OnMouseDown = panel->OnMouseDown = record;
  const auto pressAt = [&](QPoint at) -> TObject* {
    pressed.clear();
    ui::Click(form.get(), at);
    // nullptr unless exactly one handler ran.
    return pressed.size() == 1 ? pressed[0] : nullptr;
  };

  // Moved across the window: found at the new place and no longer at the old.
  box->SetBounds(200, 120, 40, 30);
  EXPECT_EQ(pressAt({220, 135}), box);
  EXPECT_EQ(pressAt({20, 20}), form.get());

  // Moved beneath the later shape, which stays on top where they overlap.
  box->SetBounds(160, 110, 40, 30);
  // At (170, 120) both shapes overlap and the later one takes the press; (195, 135) is covered by
  // box alone.
  EXPECT_EQ(pressAt({170, 120}), later);
  EXPECT_EQ(pressAt({195, 135}), box);
  QImage shot = ui::Grab(form.get());
  EXPECT_EQ(shot.pixelColor(175, 120), Q(clLime));
  EXPECT_EQ(shot.pixelColor(195, 135), Q(clBlue));
  EXPECT_EQ(shot.pixelColor(220, 135), Q(clBtnFace));

  // Grown far beyond the window: found and painted everywhere, beneath the panel.
  later->SetBounds(-500, -500, 2000, 2000);
  // At -500 with size 2000 the shape covers the whole client, yet the panel at (50, 170) still
  // takes its own presses.
  EXPECT_EQ(pressAt({20, 20}), later);
  EXPECT_EQ(pressAt({195, 135}), later);
  EXPECT_EQ(pressAt({50, 170}), panel);
  shot = ui::Grab(form.get());
  EXPECT_EQ(shot.pixelColor(20, 20), Q(clLime));
  EXPECT_EQ(shot.pixelColor(195, 135), Q(clLime));

  // Hidden: the presses reach what lies beneath.
  later->Visible = false;
  EXPECT_EQ(pressAt({195, 135}), box);
  EXPECT_EQ(pressAt({20, 20}), form.get());

  // Moved onto the panel: found in the panel's coordinates, and no longer on the form.
  box->Parent = panel;
  box->SetBounds(10, 10, 40, 30);
  // The panel's origin (0, 150) plus (10, 10) puts box at 10 to 49 by 160 to 189 in form
  // coordinates.
  EXPECT_EQ(pressAt({20, 165}), box);
  EXPECT_EQ(pressAt({195, 135}), form.get());
  EXPECT_EQ(ui::Grab(form.get()).pixelColor(30, 175), Q(clBlue));
}

TEST(Shape, TakesTheMouseOverItUnlessTheFormHoldsTheCapture) {
  auto form = ui::Open<ShapeForm>();
  ui::Move(form.get(), {20, 15});
  ui::Move(form.get(), {100, 100});
  // (20, 15) lies in Box at (10, 10), which gets it in its own coordinates as (10, 5); (100, 100)
  // is bare form.
  EXPECT_EQ(form->BoxMoves, (std::vector<TPoint>{{10, 5}}));
  EXPECT_EQ(form->FormMoves, (std::vector<TPoint>{{100, 100}}));

  form->MouseCapture = true;
  EXPECT_TRUE(form->MouseCapture);
  // With the capture on, a move over Box goes to the form in form coordinates and Box gets
  // nothing.
  ui::Move(form.get(), {25, 30});
  EXPECT_EQ(form->BoxMoves.size(), 1u);
  EXPECT_EQ(form->FormMoves, (std::vector<TPoint>{{100, 100}, {25, 30}}));
  // The capture is the layer's own routing: the pointer is never grabbed.
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST(MouseCapture, WhileAButtonIsHeldMovesOutsideTheWindowReachTheForm) {
  auto form = ui::Open<ShapeForm>();
  form->MouseCapture = true;
  // Cleared after opening, so only the moves below are counted.
  form->FormMoves.clear();
  const int w = form->ClientWidth, h = form->ClientHeight;

  ui::Press(form.get(), {20, 20});
  ui::Move(form.get(), {-15, -7});
  ui::Move(form.get(), {w + 25, h + 9});
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  ui::Release(form.get(), {w + 25, h + 9});

  // Only the last two moves are checked, so any extra moves produced with the press don't matter.
  ASSERT_GE(form->FormMoves.size(), 2u);
  // Points outside the client arrive unclipped, negative or past the width and height.
  EXPECT_EQ(form->FormMoves[form->FormMoves.size() - 2], Point(-15, -7));
  EXPECT_EQ(form->FormMoves.back(), Point(w + 25, h + 9));
  EXPECT_EQ(form->FormUps, (std::vector<TPoint>{{w + 25, h + 9}}));
  // The press was over Box, but the capture sent every move to the form.
  EXPECT_TRUE(form->BoxMoves.empty());
}

TEST(Keyboard, FormWithNoFocusableControlGetsThePressesAndTheirAutoRepeat) {
  auto form = ui::Open<ShapeForm>();
  ui::Key(form.get(), Qt::Key_Left, 3);
  ui::Key(form.get(), Qt::Key_Right);
  ui::Key(form.get(), Qt::Key_A);
  // Three repeats after the first press give four 37s, then one code each for the right arrow and
  // A.
  EXPECT_EQ(form->Keys, (std::vector<Word>{37, 37, 37, 37, 39, 65}));
}

namespace {

class TimerForm : public TForm {
 public:
  TimerForm() {
    SetBounds(40, 40, 200, 100);
    Caption = "Időzítő";
    Timer = new TTimer(this);
    Timer->Interval = 5;
    // Checks the sender on each tick before counting it.
    Timer->OnTimer = [this](TObject* sender) {
      EXPECT_EQ(sender, Timer);
      ++Ticks;
    };
  }
  TTimer* Timer;
  int Ticks = 0;
};

}  // namespace

TEST(Timer, IsEnabledFromTheStartPreciseAndTicksThroughTheEventLoop) {
  auto form = ui::Open<TimerForm>();
  EXPECT_TRUE(form->Timer->Enabled);
  EXPECT_EQ(form->Timer->Interval, 5);
  // Reads the Qt timer behind the TTimer to check its precision type.
  EXPECT_EQ(qt::seam::Timer(*form->Timer).timerType(), Qt::PreciseTimer);
  // Reset after opening, so ticks before this point don't count.
  form->Ticks = 0;
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->Ticks >= 3; }));
}

TEST(Timer, GivesNoTicksWhileDisabledOrWithoutAnInterval) {
  auto form = ui::Open<TimerForm>();
  form->Timer->Enabled = false;
  form->Ticks = 0;
  QTest::qWait(40);
  EXPECT_EQ(form->Ticks, 0);

  // Interval 0 with Enabled true must still give no ticks.
  form->Timer->Interval = 0;
  form->Timer->Enabled = true;
  QTest::qWait(40);
  EXPECT_EQ(form->Ticks, 0);

  // Enabled is already true, so restoring the interval alone must restart the ticks.
  form->Timer->Interval = 5;
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->Ticks >= 1; }));
}

TEST(Timer, ExceptionInTheTickIsReportedAndTheTimerGoesOn) {
  auto form = ui::Open<TimerForm>();
  bool thrown = false;
  form->Timer->OnTimer = [&](TObject*) {
    if (thrown) {
      ++form->Ticks;
      return;
    }
    thrown = true;
    throw std::runtime_error("Hiba a számlálóban");
  };
  // AnswerBoxes runs the wait and collects the message boxes shown meanwhile; Ticks counts only
  // from the second tick on, so reaching 2 means the timer went on after the throw.
  const auto boxes =
      ui::AnswerBoxes([&] { EXPECT_TRUE(QTest::qWaitFor([&] { return form->Ticks >= 2; })); });
  ASSERT_EQ(boxes.size(), 1u);
  // The report is the exception's message followed by a full stop, with the critical icon.
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("Hiba a számlálóban."));
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
}

TEST(Timer, MessageBoxFromATickThenClosingTheMainFormEndsTheEventLoop) {
  auto form = ui::Open<TimerForm>();
  form->Timer->OnTimer = [&](TObject*) {
    // Disabled before the modal box, so no further tick arrives while it is open and Ticks stays
    // at 1.
    form->Timer->Enabled = false;
    ++form->Ticks;
    ShowMessage("Vége");
    form->Close();
  };
  // Marks this form so that closing it ends the event loop.
  qt::seam::SetEndsProgram(*form, true);
  // Should the loop never end, this ends it with a status that fails the test.
  QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
  int status = -1;
  const auto boxes = ui::AnswerBoxes([&] { status = QApplication::exec(); });
  // Unmarked right after the loop, before any assertion can return early.
  qt::seam::SetEndsProgram(*form, false);

  // 0 shows the loop ended on the close, not through the 10-second fallback.
  EXPECT_EQ(status, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8("Vége"));
  EXPECT_EQ(form->Ticks, 1);
  EXPECT_FALSE(form->Visible);
}

TEST(Random, FromSeedZeroDrawsTheClassicSequence) {
  SetRandSeed(0);
  std::vector<int> drawn;
  for (int i = 0; i < 10; ++i)
    drawn.push_back(Random(100));
  EXPECT_EQ(drawn, (std::vector<int>{0, 3, 86, 20, 27, 67, 31, 16, 37, 42}));
  SetRandSeed(0);
  Random(7);
  // The seed runs 0, 1, 134775814, so each draw computes seed × 134775813 + 1.
  EXPECT_EQ(RandSeed(), 1u);
  Random(7);
  EXPECT_EQ(RandSeed(), 134775814u);
}

TEST(Random, StaysInItsRangeAndAnEmptyRangeGivesZero) {
  SetRandSeed(12345);
  for (int n : {1, 2, 3, 6, 1000, INT_MAX}) {
    for (int i = 0; i < 1000; ++i) {
      const int r = Random(n);
      ASSERT_GE(r, 0) << n;
      ASSERT_LT(r, n) << n;
    }
  }
  for (int n : {0, -1, -6, INT_MIN})
    EXPECT_EQ(Random(n), 0) << n;
}

TEST(Random, RandomizeSeedsFromTheClock) {
  Randomize();
  const std::uint32_t first = RandSeed();
  // A short wait so the clock reading differs between the two calls.
  QTest::qWait(2);
  Randomize();
  EXPECT_NE(RandSeed(), first);
}
