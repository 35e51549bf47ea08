/*
 * Drives the TfProg5 form, which moves items between lbBal and lbJobb through the bJobbra,
 * bJobbraMind, bBalra and bBalraMind buttons. After each step it checks the lists' contents, their
 * selection and which buttons are enabled. Each test gets a freshly opened form. The fixture wraps
 * the ui helpers, and Arrows reads the four Enabled flags in one fixed order so that a single
 * comparison covers all of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ui.h"
#include "uProg5.h"

namespace {

using Texts = std::vector<std::string>;

class ListMover : public testing::Test {
 protected:
  // The form lives in the fixture, so each test starts from the form's initial state and the form
  // is destroyed along with the fixture.
  void SetUp() override { form = ui::Open<TfProg5>(); }

  void Press(TButton* button) { ui::Click(form.get(), button); }
  void ClickRow(TListBox* list, int row, Qt::KeyboardModifiers keys = {}) {
    ui::ClickRow(form.get(), list, row, keys);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers keys = {}) { ui::Key(form.get(), key, keys); }

  static Texts Items(const TListBox* list) {
    Texts texts;
    for (int i = 0; i < list->Items->Count; ++i)
      texts.push_back(list->Items->Strings(i));
    return texts;
  }

  // The enabled states of ">", ">>", "<" and "<<".
  std::vector<bool> Arrows() const {
    return {form->bJobbra->Enabled, form->bJobbraMind->Enabled, form->bBalra->Enabled,
            form->bBalraMind->Enabled};
  }

  std::unique_ptr<TfProg5> form;
};

// The five strings that lbBal starts with, in their order.
const Texts All = {"1. elem", "2. elem", "3. elem", "4. elem", "5. elem"};

}  // namespace

TEST_F(ListMover, StartsWithFiveItemsOnTheLeftAndEveryArrowEnabled) {
  EXPECT_EQ(ui::Widget(form.get())->windowTitle(), "Listadobozok");
  EXPECT_EQ(Items(form->lbBal), All);
  EXPECT_EQ(Items(form->lbJobb), Texts{});
  EXPECT_EQ(form->lbBal->SelCount, 0);
  EXPECT_EQ(Arrows(), (std::vector<bool>{true, true, true, true}));
  // Before any action every button is enabled, whatever the selection.
  EXPECT_TRUE(form->lbBal->Focused());
}

TEST_F(ListMover, MovingTheSelectedWithNothingSelectedOnlySetsTheArrows) {
  // With nothing selected nothing moves, but the buttons are reset so that only bJobbraMind stays
  // enabled.
  Press(form->bJobbra);
  EXPECT_EQ(Items(form->lbBal), All);
  EXPECT_EQ(Items(form->lbJobb), Texts{});
  EXPECT_EQ(Arrows(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(ListMover, SelectedItemsJoinTheOtherListInSortedOrderUnselected) {
  ClickRow(form->lbBal, 1);
  // Selecting a row in lbBal turns bJobbra back on.
  EXPECT_EQ(Arrows(), (std::vector<bool>{true, true, false, false}));
  Press(form->bJobbra);
  EXPECT_EQ(Items(form->lbJobb), Texts{"2. elem"});
  EXPECT_EQ(Arrows(), (std::vector<bool>{false, true, false, true}));

  // The items for 3 and 1, chosen with Ctrl, go onto the 2 already there.
  ClickRow(form->lbBal, 1);
  // After the first move lbBal holds 1, 3, 4 and 5, so row 1 is "3. elem" and row 0 is "1. elem".
  ClickRow(form->lbBal, 0, Qt::ControlModifier);
  EXPECT_EQ(Arrows(), (std::vector<bool>{true, true, false, true}));
  Press(form->bJobbra);
  // Moved items land in sorted order among those already there, none of them selected, and bJobbra
  // turns off again.
  EXPECT_EQ(Items(form->lbJobb), (Texts{"1. elem", "2. elem", "3. elem"}));
  EXPECT_EQ(Items(form->lbBal), (Texts{"4. elem", "5. elem"}));
  EXPECT_EQ(form->lbBal->SelCount, 0);
  EXPECT_EQ(form->lbJobb->SelCount, 0);
  EXPECT_EQ(Arrows(), (std::vector<bool>{false, true, false, true}));

  ClickRow(form->lbJobb, 2);
  // Shift from row 2 up to row 1 picks "3. elem" and "2. elem" in lbJobb.
  ClickRow(form->lbJobb, 1, Qt::ShiftModifier);
  EXPECT_EQ(Arrows(), (std::vector<bool>{false, true, true, true}));
  Press(form->bBalra);
  EXPECT_EQ(Items(form->lbBal), (Texts{"2. elem", "3. elem", "4. elem", "5. elem"}));
  EXPECT_EQ(Items(form->lbJobb), Texts{"1. elem"});
}

TEST_F(ListMover, MovingAllEmptiesTheSourceAndSortsTheDestination) {
  Press(form->bJobbraMind);
  EXPECT_EQ(Items(form->lbBal), Texts{});
  EXPECT_EQ(Items(form->lbJobb), All);
  // With lbBal empty, only bBalraMind stays enabled until a row in lbJobb is clicked.
  EXPECT_EQ(Arrows(), (std::vector<bool>{false, false, false, true}));
  ClickRow(form->lbJobb, 3);
  EXPECT_EQ(Arrows(), (std::vector<bool>{false, false, true, true}));

  Press(form->bBalraMind);
  EXPECT_EQ(Items(form->lbBal), All);
  EXPECT_EQ(Items(form->lbJobb), Texts{});
  EXPECT_EQ(form->lbBal->SelCount, 0);
  EXPECT_EQ(Arrows(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(ListMover, SelectingByKeyboardSetsTheArrows) {
  Press(form->bJobbra);  // nothing selected: ">" is now disabled
  form->lbBal->SetFocus();
  // Down on the focused lbBal selects a row and turns bJobbra back on; Shift+Down then adds a
  // second row.
  Key(Qt::Key_Down);
  EXPECT_EQ(Arrows(), (std::vector<bool>{true, true, false, false}));
  Key(Qt::Key_Down, Qt::ShiftModifier);

  // Tab on through ">": it moves the selected two.
  Key(Qt::Key_Tab);
  // Two Tabs from lbBal must land on bJobbra, which is checked before Space presses it.
  Key(Qt::Key_Tab);
  ASSERT_TRUE(form->bJobbra->Focused());
  Key(Qt::Key_Space);
  EXPECT_EQ(form->lbJobb->Items->Count, 2);
  EXPECT_EQ(form->lbBal->Items->Count, 3);
  EXPECT_EQ(Arrows(), (std::vector<bool>{false, true, false, true}));
}

TEST_F(ListMover, BezarClosesTheWindow) {
  Press(form->bBezar);
  // Pressing bBezar leaves the window hidden.
  EXPECT_FALSE(ui::Widget(form.get())->isVisible());
}
