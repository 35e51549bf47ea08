/*
 * Tests a form whose button wanders on timer ticks, checking its design, the Lepes bounds rule,
 * the fixed path from seed 0 and the click that stops and restarts the timer. The fixture reseeds
 * and opens the form with its timer stopped, so the only moves are the ticks each test sends
 * through Walk.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <set>
#include <vector>

#include <forms/random.h>

#include "tests/support/ui.h"
#include "uProg3.h"

namespace {

// The designed client area is 688 × 453.
constexpr int CW = 688, CH = 453;

class Runaway : public testing::Test {
 protected:
  // A fresh start of the program, as far as the generator is concerned, with the timer stopped
  // before the window shows: the test sends the ticks.
  void SetUp() override {
    SetRandSeed(0);
    form = ui::OpenStopped(&TfGomb::tIdozito);
  }

  TPoint Place() { return {form->bGomb->Left, form->bGomb->Top}; }
  std::vector<TPoint> Walk(int ticks) {
    std::vector<TPoint> walk;
    for (int i = 0; i < ticks; ++i) {
      ui::Tick(form->tIdozito);
      walk.push_back(Place());
    }
    return walk;
  }

  std::unique_ptr<TfGomb> form;
};

}  // namespace

TEST(Lepes, TakesTheStepOnlyIfTheControlThenLiesFullyInside) {
  const struct {
    int pos, size, step, client, result;
    const char* what;
  } cases[] = {
      {5, 113, -10, 688, 5, "left edge at 5: a step of -10 is dropped"},
      {10, 113, -10, 688, 0, "left edge at 10: it goes to 0"},
      {565, 113, 10, 688, 575, "right edge lands exactly on the client's"},
      {566, 113, 10, 688, 566, "one pixel beyond"},
      {300, 113, 0, 688, 300, "no step"},
      {300, 113, 10, 400, 300, "beyond the right edge, +10 dropped"},
      {300, 113, -10, 400, 300, "more than 10 beyond the right edge, -10 dropped too"},
      {300, 113, -10, 403, 290, "exactly 10 beyond: -10 brings it back inside"},
  };
  // The step is kept only when pos + step ≥ 0 and pos + step + size ≤ client: 565 + 10 + 113 = 688
  // fits, 566 + 10 + 113 = 689 does not, and at 300 in 400 both 423 and 403 exceed it.
  for (const auto& c : cases)
    EXPECT_EQ(Lepes(c.pos, c.size, c.step, c.client), c.result) << c.what;
}

TEST_F(Runaway, StartsAsDesignedAndWandering) {
  EXPECT_EQ(ui::Widget(form.get())->windowTitle(), QString::fromUtf8("Mászkáló gomb"));
  EXPECT_EQ(form->ClientWidth, CW);
  EXPECT_EQ(form->ClientHeight, CH);
  EXPECT_EQ(form->bGomb->Caption(), "Kapj el!");
  EXPECT_EQ(Place(), Point(256, 184));
  EXPECT_EQ(form->bGomb->Width, 113);
  EXPECT_EQ(form->bGomb->Height, 49);
  EXPECT_EQ(form->tIdozito->Interval, 10);
  // A separately built form shows the timer is enabled by design; only OpenStopped stops the
  // fixture's.
  EXPECT_TRUE(TfGomb().tIdozito->Enabled);
}

TEST_F(Runaway, EveryRunWalksTheSamePathDrawingRxThenRy) {
  // Read off the expected points from (256, 184): a draw of 0 adds 10, 2 subtracts 10 and 1 keeps
  // the axis, so 0 0 gives (266, 194) and 2 0 gives (256, 204).
  const std::vector<TPoint> first = Walk(200);
  // From seed 0 the draws are 0 0, 2 0, 0 2, 0 0, 1 1, 0 ...: +10 +10, -10 +10, +10 -10, ...
  EXPECT_EQ(std::vector<TPoint>(first.begin(), first.begin() + 6),
            (std::vector<TPoint>{
                {266, 194}, {256, 204}, {266, 194}, {276, 204}, {276, 204}, {286, 204}}));
  // Every point must keep the 113 × 49 button inside the 688 × 453 client.
  for (TPoint p : first) {
    ASSERT_GE(p.x, 0);
    ASSERT_LE(p.x + 113, CW);
    ASSERT_GE(p.y, 0);
    ASSERT_LE(p.y + 49, CH);
  }
  // Reseeds and opens a new form in place of the first, so the same 200 ticks must repeat the path
  // exactly.
  SetUp();
  EXPECT_EQ(Walk(200), first);
}

TEST_F(Runaway, ButtonOutsideAShrunkenWindowNoLongerMovesOnThatAxis) {
  // 256 + 113 - 11 = 358 puts the right edge at 369, 11 beyond, so neither +10 nor -10 fits and x
  // stays at 256.
  form->ClientWidth = form->bGomb->Left + form->bGomb->Width - 11;
  std::set<int> tops;
  for (TPoint p : Walk(50)) {
    EXPECT_EQ(p.x, 256);
    tops.insert(p.y);
  }
  EXPECT_GT(tops.size(), 1u) << "the other axis goes on";

  form->ClientWidth = CW;
  Walk(50);
  EXPECT_NE(form->bGomb->Left, 256);
}

TEST_F(Runaway, AClickStopsTheWalkAndTheNextStartsItAgain) {
  form->tIdozito->Enabled = true;
  ui::Click(form.get(), form->bGomb);
  EXPECT_FALSE(form->tIdozito->Enabled);
  const TPoint stopped = Place();
  // No ticks are sent here, so only an enabled timer could move the button during the wait.
  QTest::qWait(50);
  EXPECT_EQ(Place(), stopped);

  ui::Click(form.get(), form->bGomb);
  EXPECT_TRUE(form->tIdozito->Enabled);
  // After the second click the timer's own ticks must move the button again.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !(Place() == stopped); }));
}
