/*
 * Tests TButton with a form that builds a panel and three buttons in its creation handler, all
 * sending OnClick to one method that records the sender. The tests open it with ui::Open, press
 * buttons with ui::Click or ui::Key, and compare the recorded senders in order. Visibility,
 * enabling, tab order and OnKeyDown decide which presses reach the handler.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include <string>
#include <vector>

#include <forms/button.h>
#include <forms/form.h>
#include <forms/panel.h>

#include "tests/support/ui.h"

using namespace forms;

namespace {

// Three buttons made at run time on a panel, all clicking one handler.
class RunTimeButtons : public TForm {
 public:
  RunTimeButtons() {
    SetBounds(10, 10, 300, 200);
    Caption = "Gombok";
    // The panel and buttons exist only once creation runs FormCreate; the tests rely on ui::Open
    // having done so.
    OnCreate = Handler(this, &RunTimeButtons::FormCreate);
  }

  void FormCreate(TObject*) {
    // The form owns the panel and buttons, giving four components, while the buttons' parent is
    // the panel, giving it three controls.
    Board = new TPanel(this);
    Board->Parent = this;
    Board->SetBounds(10, 10, 200, 60);
    for (int i = 0; i < 3; ++i) {
      auto* button = new TButton(this);
      button->Parent = Board;
      // Buttons sit at x = 10, 70 and 130, each 50 wide, all inside the 200-wide panel.
      button->SetBounds(10 + 60 * i, 10, 50, 30);
      button->Caption = "Gomb " + std::to_string(i);
      button->OnClick = Handler(this, &RunTimeButtons::ButtonClick);
      Buttons.push_back(button);
    }
  }
  // Appending keeps the order of clicks, which the tests compare.
  void ButtonClick(TObject* Sender) { Clicked.push_back(Sender); }

  TPanel* Board = nullptr;
  std::vector<TButton*> Buttons;
  std::vector<TObject*> Clicked;
};

}  // namespace

TEST(Button, MadeAtRunTimeOnAPanelItClicksTheSharedHandlerWithItselfAsSender) {
  auto form = ui::Open<RunTimeButtons>();
  EXPECT_EQ(form->ComponentCount(), 4);
  EXPECT_EQ(form->Board->ControlCount(), 3);
  const auto& b = form->Buttons;
  EXPECT_EQ(b[1]->Owner, form.get());
  EXPECT_EQ(b[1]->Parent, form->Board);
  EXPECT_EQ(std::string(b[1]->Caption), "Gomb 1");
  EXPECT_EQ(static_cast<QPushButton*>(ui::Widget(b[1]))->text(), "Gomb 1");

  for (int i : {2, 0, 1})
    ui::Click(form.get(), b[i]);
  EXPECT_EQ(form->Clicked, (std::vector<TObject*>{b[2], b[0], b[1]}));
}

TEST(Button, SpaceBarClicksTheFocusedButtonAndTabFollowsTheTabOrder) {
  auto form = ui::Open<RunTimeButtons>([](RunTimeButtons& f) {
    const auto& b = f.Buttons;
    // Moving b[2] to 0 shifts the others to 1 and 2, keeping their order.
    b[2]->TabOrder = 0;
    EXPECT_EQ(b[2]->TabOrder, 0);
    EXPECT_EQ(b[0]->TabOrder, 1);
    EXPECT_EQ(b[1]->TabOrder, 2);
  });
  const auto& b = form->Buttons;

  // b[2] appears again at the end because Tab from the last button wraps to the first.
  const std::vector<TButton*> cycle = {b[2], b[0], b[1], b[2]};
  for (TButton* expected : cycle) {
    EXPECT_TRUE(expected->Focused()) << std::string(expected->Caption);
    ui::Key(form.get(), Qt::Key_Space);
    ASSERT_FALSE(form->Clicked.empty());
    EXPECT_EQ(form->Clicked.back(), expected);
    ui::Key(form.get(), Qt::Key_Tab);
  }
  EXPECT_EQ(form->Clicked.size(), cycle.size());
}

TEST(Button, ReturnAndTheKeypadsEnterClickTheFocusedButtonUnlessOnKeyDownTakesThem) {
  auto form = ui::Open<RunTimeButtons>();
  TButton* first = form->Buttons[0];
  ASSERT_TRUE(first->Focused());
  ui::Key(form.get(), Qt::Key_Return);
  ui::Key(form.get(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(form->Clicked, (std::vector<TObject*>{first, first}));

  // Setting key to 0 consumes Return, so the count stays at 2.
  first->OnKeyDown = [](TObject*, Word& key, TShiftState) { key = 0; };
  ui::Key(form.get(), Qt::Key_Return);
  EXPECT_EQ(form->Clicked.size(), 2u);
}

TEST(Button, HiddenOrDisabledButtonDoesNotClickUntilShownOrEnabledAgain) {
  auto form = ui::Open<RunTimeButtons>();
  TButton* hidden = form->Buttons[0];
  TButton* disabled = form->Buttons[1];
  hidden->Visible = false;
  disabled->Enabled = false;
  EXPECT_FALSE(ui::Widget(hidden)->isVisible());
  EXPECT_FALSE(disabled->Enabled);

  ui::Click(form.get(), hidden);
  ui::Click(form.get(), disabled);
  EXPECT_TRUE(form->Clicked.empty());

  hidden->Show();
  disabled->Enabled = true;
  ui::Click(form.get(), hidden);
  ui::Click(form.get(), disabled);
  EXPECT_EQ(form->Clicked, (std::vector<TObject*>{hidden, disabled}));
}
