/*
 * Opens the designed TForm1 and checks its title, place, client size, and that it holds no
 * controls or components.
 */
#include <gtest/gtest.h>

#include "fprog6.h"
#include "tests/support/ui.h"

TEST(BlankForm, OpensEmptyAtItsDesignedPlaceAndSize) {
  auto form = ui::Open<TForm1>();
  EXPECT_EQ(ui::Widget(form.get())->windowTitle(), "Form1");
  EXPECT_EQ(form->Left, 192);
  EXPECT_EQ(form->Top, 107);
  EXPECT_EQ(form->ClientWidth, 688);
  EXPECT_EQ(form->ClientHeight, 453);
  EXPECT_EQ(form->ControlCount(), 0);
  EXPECT_EQ(form->ComponentCount(), 0);
}
