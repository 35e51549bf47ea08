/*
 * Tests a drawing form whose mouse drags draw black into a bitmap held by Kep, with a freehand and
 * a line tool chosen by speed buttons. The fixture opens the form and counts black pixels by
 * scanning the whole bitmap, so each expected count follows from the pixels a line covers.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/ui.h"
#include "uRajzolo.h"

namespace {

class Sketcher : public testing::Test {
 protected:
  void SetUp() override { form = ui::Open<TfRajzolo>(); }

  TBitmap* Picture() { return form->Kep->Picture; }
  bool Black(int x, int y) { return Picture()->Canvas->Pixel(x, y) == clBlack; }
  int CountBlack() {
    int n = 0;
    for (int y = 0; y < Picture()->Height; ++y)
      for (int x = 0; x < Picture()->Width; ++x)
        n += Black(x, y);
    return n;
  }
  void ChooseLineTool() { ui::Click(form.get(), form->sbVonal); }

  std::unique_ptr<TfRajzolo> form;
};

}  // namespace

TEST_F(Sketcher, StartsWithAWhitePictureOfTheClientSizeAndTheFreehandToolDown) {
  EXPECT_EQ(form->Kep->Picture->Width, 688);
  EXPECT_EQ(form->Kep->Picture->Height, 453);
  EXPECT_EQ(CountBlack(), 0);
  EXPECT_TRUE(form->sbSzabadkezi->Down);
  EXPECT_FALSE(form->sbVonal->Down);
  EXPECT_LT(form->sbVonal->Left, form->sbSzabadkezi->Left);
}

TEST_F(Sketcher, FreehandDragLeavesAConnectedBlackPath) {
  ui::Drag(form.get(), {100, 100}, {{110, 104}, {130, 90}, {131, 120}});
  // A segment covers max(|dx|, |dy|) pixels without its end, where the next segment starts: 10, 20
  // and 30 here, so the last pixel drawn is (131, 119).
  for (QPoint p : {QPoint(100, 100), QPoint(110, 104), QPoint(130, 90), QPoint(131, 119)})
    EXPECT_TRUE(Black(p.x(), p.y())) << p.x() << "," << p.y();
  // The three segments: 10, 20 and 30 pixels, then the release at the last point adds none.
  EXPECT_EQ(CountBlack(), 10 + 20 + 30);
}

TEST_F(Sketcher, PressAndReleaseOnOneSpotLeavesNoMarkWithEitherTool) {
  // A press and release at one point is a zero-length line, which draws nothing.
  ui::Click(form.get(), {200, 200});
  EXPECT_EQ(CountBlack(), 0);
  ChooseLineTool();
  ui::Click(form.get(), {200, 200});
  EXPECT_EQ(CountBlack(), 0);
}

TEST_F(Sketcher, LineToolLeavesOnlyTheFinalLineAndEarlierStrokesUnchanged) {
  // An earlier freehand stroke that the rubber band will cross.
  ui::Drag(form.get(), {150, 60}, {{150, 300}});
  const int before = CountBlack();
  ChooseLineTool();
  ui::Drag(form.get(), {100, 200}, {{300, 100}, {140, 250}, {400, 220}, {250, 120}, {300, 200}});
  // The final line is horizontal, 200 pixels; it shares (150, 200) with the stroke.
  EXPECT_EQ(CountBlack(), before + 200 - 1);
  // The stroke's 240 pixels survive every crossing by the intermediate lines.
  for (int y = 60; y < 300; ++y)
    EXPECT_TRUE(Black(150, y)) << y;
  for (int x = 100; x < 300; ++x)
    EXPECT_TRUE(Black(x, 200)) << x;
}

TEST_F(Sketcher, OtherButtonsDrawNothingButAnyReleaseEndsTheStroke) {
  for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
    ui::Press(form.get(), {300, 300}, b);
    ui::Move(form.get(), {320, 340});
    ui::Release(form.get(), {320, 340}, b);
  }
  EXPECT_EQ(CountBlack(), 0);

  ui::Press(form.get(), {100, 100});
  ui::Move(form.get(), {120, 100});
  ui::Press(form.get(), {120, 100}, Qt::RightButton);
  ui::Release(form.get(), {130, 100}, Qt::RightButton);
  const int afterStroke = CountBlack();
  // 20 pixels from the move, then 10 more as the right release at (130, 100) ends the stroke.
  EXPECT_EQ(afterStroke, 30);
  ui::Move(form.get(), {200, 150});
  ui::Release(form.get(), {200, 150});
  // The stroke is over, so the later move and left release add nothing.
  EXPECT_EQ(CountBlack(), afterStroke);
}

TEST_F(Sketcher, StrokesUnderTheToolStripAreInThePictureButHidden) {
  ui::Drag(form.get(), {100, 60}, {{100, 10}});
  EXPECT_TRUE(Black(100, 20));
  EXPECT_TRUE(Black(100, 40));
  const QImage shot = ui::Grab(form.get());
  // Both pixels are in the bitmap, but the strip covers (100, 20) on screen.
  EXPECT_NE(shot.pixelColor(100, 20), Qt::black);
  EXPECT_EQ(shot.pixelColor(100, 40), Qt::black);
}

TEST_F(Sketcher, DrawingBeyondThePictureAfterEnlargingIsClipped) {
  form->Width = 900;
  form->Height = 600;
  ui::WaitExposed(form.get());
  EXPECT_EQ(form->Kep->Width, form->ClientWidth);
  EXPECT_EQ(Picture()->Width, 688);
  ui::Drag(form.get(), {600, 400}, {{800, 400}});
  // The bitmap stays 688 wide, so only x 600 to 687 of the 200-pixel line land: 88 pixels.
  EXPECT_EQ(CountBlack(), 88);
  const QImage shot = ui::Grab(form.get());
  EXPECT_EQ(shot.pixelColor(650, 400), Qt::black);
  EXPECT_NE(shot.pixelColor(750, 400), Qt::black);
  // Past the bitmap the screen shows neither the line nor the white picture.
  EXPECT_NE(shot.pixelColor(750, 400), Qt::white);
}
