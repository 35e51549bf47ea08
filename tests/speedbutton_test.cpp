/*
 * Tests speed buttons on ToolForm, two TSpeedButtons in one group on a panel, the second one down
 * at start. Each OnClick appends its button's index to Clicks, so the tests can check both the
 * click order and the Down states. Mouse events go through the ui helpers. The look of the first
 * button's rectangle is compared by grabbing pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRect>

#include <vector>

#include <forms/form.h>
#include <forms/panel.h>
#include <forms/speedbutton.h>

#include "tests/support/ui.h"

using namespace forms;

namespace {

// Two speed buttons of one group on a panel, recording their clicks.
class ToolForm : public TForm {
 public:
  ToolForm() {
    SetBounds(10, 10, 300, 200);
    Caption = "Eszközök – próba";
    // The strip sits at the form's origin, so its coordinates are the form's client coordinates.
    Strip = new TPanel(this);
    Strip->Parent = this;
    Strip->SetBounds(0, 0, 200, 33);
    for (int i = 0; i < 2; ++i) {
      Tool[i] = new TSpeedButton(this);
      Tool[i]->Parent = Strip;
      Tool[i]->SetBounds(8 + 32 * i, 0, 30, 30);
      // The same group index makes the two buttons exclusive.
      Tool[i]->GroupIndex = 1;
      // Captures i by value, so each button records its own index.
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

  // Clicking the button that is already down keeps it down but still fires OnClick, which gives
  // the final {1, 0, 0}.
  ui::Click(form.get(), form->Tool[1]);
  EXPECT_TRUE(form->Tool[1]->Down);
  EXPECT_FALSE(form->Tool[0]->Down);

  ui::Click(form.get(), form->Tool[0]);
  EXPECT_TRUE(form->Tool[0]->Down);
  EXPECT_FALSE(form->Tool[1]->Down);

  ui::Click(form.get(), form->Tool[0]);
  EXPECT_TRUE(form->Tool[0]->Down);
  EXPECT_FALSE(form->Tool[1]->Down);
  EXPECT_EQ(form->Clicks, (std::vector<int>{1, 0, 0}));
}

TEST(SpeedButton, ClicksWhenReleasedOverItselfAndShowsWhereThePointerIs) {
  auto form = ui::Open<ToolForm>();
  // Tool[0]'s bounds in form coordinates. (150,100) lies below the 33-pixel strip, away from both
  // buttons.
  const QRect place(8, 0, 30, 30);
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
  EXPECT_FALSE(form->Tool[0]->Down);

  // Back over it before the release: a click.
  ui::Press(form.get(), {23, 15});
  ui::Move(form.get(), {150, 100});
  // (20,10) is still inside Tool[0]'s 8..38 by 0..30 square.
  ui::Move(form.get(), {20, 10});
  ui::Release(form.get(), {20, 10});
  EXPECT_EQ(form->Clicks, std::vector<int>{0});
  EXPECT_TRUE(form->Tool[0]->Down);
  EXPECT_NE(look(), raised);

  // A disabled button takes no press at all.
  form->Tool[1]->Enabled = false;
  ui::Click(form.get(), form->Tool[1]);
  EXPECT_EQ(form->Clicks, std::vector<int>{0});
  EXPECT_TRUE(form->Tool[0]->Down);
}

TEST(SpeedButton, NeverTakesTheFocus) {
  auto form = ui::Open<ToolForm>();
  ui::Click(form.get(), form->Tool[0]);
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
}
