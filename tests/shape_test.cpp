/*
 * Tests how lightweight shapes are drawn, layered, repainted and hit by presses on a form. Each
 * test opens a ShapeForm with one blue shape outlined in red at (10, 10, 40, 30), then checks
 * pixels of a window grab, the regions PaintRecorder saw painted, or which control's OnMouseDown
 * fired. All points are in the form's client coordinates.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>

#include <vector>

#include <forms/form.h>
#include <forms/panel.h>
#include <forms/shape.h>
#include <forms/speedbutton.h>

#include "tests/support/ui.h"

using namespace forms;

namespace {

// A form with one red-outlined blue rectangle.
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
  }

  TShape* Box;
};

// Collects the regions painted in one window, in the coordinates of its client area.
class PaintRecorder : public QObject {
 public:
  // Processing pending events before the filter goes in keeps the paints from opening out of the
  // record.
  explicit PaintRecorder(QWidget* window) : window_(window) {
    QApplication::processEvents();
    // An application-wide filter, so paints of child widgets are seen too.
    qApp->installEventFilter(this);
  }
  ~PaintRecorder() override { qApp->removeEventFilter(this); }

  // Delivers queued repaints first, so the region includes everything caused by the changes so
  // far.
  QRegion Painted() {
    QApplication::processEvents();
    return painted_;
  }
  void Clear() {
    QApplication::processEvents();
    painted_ = {};
  }

 protected:
  // Keeps only paints of widgets in this window, shifted by the widget's offset into window
  // coordinates, and returns false so the paint still happens.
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
  // Bounds 40 × 30 at (10, 10) cover x 10 to 49 and y 10 to 39: the pen draws that outer ring, one
  // pixel inside is brush, and x 50 or y 40 already shows the form.
  for (QPoint edge : {QPoint(10, 10), QPoint(49, 39), QPoint(49, 20), QPoint(30, 10)})
    EXPECT_EQ(shot.pixelColor(edge), ui::Color(clRed)) << edge.x() << "," << edge.y();
  EXPECT_EQ(shot.pixelColor(11, 11), ui::Color(clBlue));
  EXPECT_EQ(shot.pixelColor(48, 38), ui::Color(clBlue));
  EXPECT_EQ(shot.pixelColor(50, 25), ui::Color(clBtnFace));
  EXPECT_EQ(shot.pixelColor(30, 40), ui::Color(clBtnFace));

  form->Box->Pen->Color = clBlack;
  form->Box->Brush->Color = clYellow;
  // A fresh grab after the colour changes, so the shape must have repainted on its own.
  shot = ui::Grab(form.get());
  EXPECT_EQ(shot.pixelColor(10, 10), ui::Color(clBlack));
  EXPECT_EQ(shot.pixelColor(30, 25), ui::Color(clYellow));
}

TEST(Shape, CircleIsTheEllipseInscribedInItsBoundsWithTheParentAround) {
  auto form = ui::Open<ShapeForm>();
  form->Box->Shape = stCircle;
  const QImage shot = ui::Grab(form.get());
  // The corners of the bounds lie outside the inscribed ellipse, while the four side midpoints lie
  // on its outline.
  for (QPoint corner : {QPoint(10, 10), QPoint(49, 10), QPoint(10, 39), QPoint(49, 39)})
    EXPECT_EQ(shot.pixelColor(corner), ui::Color(clBtnFace)) << corner.x() << "," << corner.y();
  for (QPoint edge : {QPoint(30, 10), QPoint(10, 25), QPoint(49, 25), QPoint(30, 39)})
    EXPECT_EQ(shot.pixelColor(edge), ui::Color(clRed)) << edge.x() << "," << edge.y();
  EXPECT_EQ(shot.pixelColor(30, 25), ui::Color(clBlue));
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
  // (40, 30) is in both the first shape and the later over, so lime; (110, 110) stays panel white
  // despite over coming later; the speed button hides over at (65, 55), and top, made after it,
  // covers it at (75, 65).
  EXPECT_EQ(shot.pixelColor(40, 30), ui::Color(clLime));
  EXPECT_EQ(shot.pixelColor(20, 20), ui::Color(clBlue));
  EXPECT_EQ(shot.pixelColor(110, 110), ui::Color(clWhite));
  EXPECT_NE(shot.pixelColor(65, 55), ui::Color(clLime));
  EXPECT_EQ(shot.pixelColor(75, 65), ui::Color(clRed));
}

TEST(Shape, MovingOrHidingRepaintsOnlyTheOldAndTheNewRectangle) {
  auto form = ui::Open<ShapeForm>();
  auto* other = new TShape(form.get());
  other->Parent = form.get();
  // A second shape away from the moves, whose rectangle must not appear in the painted regions.
  other->SetBounds(200, 120, 30, 30);
  PaintRecorder recorder(ui::Widget(form.get()));

  form->Box->Left = 100;
  // Moving left from 10 to 100 repaints just the old and the new 40 × 30 rectangle.
  EXPECT_EQ(recorder.Painted(), QRegion(10, 10, 40, 30) + QRegion(100, 10, 40, 30));

  recorder.Clear();
  form->Box->Top = 25;
  EXPECT_EQ(recorder.Painted(), QRegion(100, 10, 40, 30) + QRegion(100, 25, 40, 30));

  recorder.Clear();
  form->Box->Visible = false;
  // Hiding repaints only the last rectangle, which then shows the form's face.
  EXPECT_EQ(recorder.Painted(), QRegion(100, 25, 40, 30));
  EXPECT_EQ(ui::Grab(form.get()).pixelColor(120, 40), ui::Color(clBtnFace));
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
    // A press that fires no handler or more than one gives nullptr, so each expectation names
    // exactly one receiver.
    return pressed.size() == 1 ? pressed[0] : nullptr;
  };

  // Moved across the window: found at the new place and no longer at the old.
  box->SetBounds(200, 120, 40, 30);
  EXPECT_EQ(pressAt({220, 135}), box);
  EXPECT_EQ(pressAt({20, 20}), form.get());

  // Moved beneath the later shape, which stays on top where they overlap.
  box->SetBounds(160, 110, 40, 30);
  // (170, 120) is in both later (150 to 189, 100 to 129) and box (160 to 199, 110 to 139), and
  // later wins; (195, 135) is in box alone.
  EXPECT_EQ(pressAt({170, 120}), later);
  EXPECT_EQ(pressAt({195, 135}), box);
  QImage shot = ui::Grab(form.get());
  EXPECT_EQ(shot.pixelColor(175, 120), ui::Color(clLime));
  EXPECT_EQ(shot.pixelColor(195, 135), ui::Color(clBlue));
  EXPECT_EQ(shot.pixelColor(220, 135), ui::Color(clBtnFace));

  // Grown far beyond the window: found and painted everywhere, beneath the panel.
  later->SetBounds(-500, -500, 2000, 2000);
  EXPECT_EQ(pressAt({20, 20}), later);
  EXPECT_EQ(pressAt({195, 135}), later);
  // The panel at 0 to 99 by 150 to 199 still takes presses over the shape spread beneath it.
  EXPECT_EQ(pressAt({50, 170}), panel);
  shot = ui::Grab(form.get());
  EXPECT_EQ(shot.pixelColor(20, 20), ui::Color(clLime));
  EXPECT_EQ(shot.pixelColor(195, 135), ui::Color(clLime));

  // Hidden: the presses reach what lies beneath.
  later->Visible = false;
  EXPECT_EQ(pressAt({195, 135}), box);
  EXPECT_EQ(pressAt({20, 20}), form.get());

  // Moved onto the panel: found in the panel's coordinates, and no longer on the form.
  box->Parent = panel;
  box->SetBounds(10, 10, 40, 30);
  // The panel's origin (0, 150) plus (10, 10) puts box at 10 to 49 by 160 to 189 on the form.
  EXPECT_EQ(pressAt({20, 165}), box);
  EXPECT_EQ(pressAt({195, 135}), form.get());
  EXPECT_EQ(ui::Grab(form.get()).pixelColor(30, 175), ui::Color(clBlue));
}
