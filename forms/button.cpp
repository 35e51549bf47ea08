#include "forms/button.h"

#include <QKeyEvent>
#include <QPushButton>

#include "forms/qt/accessible.h"
#include "forms/qt/convert.h"
#include "forms/qt/windowed_peer.h"

namespace forms::qt {

// A focused button clicks on Return and on the keypad's Enter, as on the space bar. On a board
// of buttons the arrow keys go to the neighbour they point to.
class ButtonWidget : public ControlWidget<QPushButton> {
 public:
  bool ClicksItself() const override { return true; }
  QAccessibleInterface* MakeAccessible() override { return ButtonInterface(this); }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const int key = e->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
    const bool arrow = back || key == Qt::Key_Right || key == Qt::Key_Down;
    if ((!enter && !(arrow && OnBoard(this))) || (e->modifiers() & ~Qt::KeypadModifier))
      return ControlWidget::keyPressEvent(e);
    e->accept();
    // The key goes to OnKeyDown first, which may take it or free the button.
    TWinControl* button = control.get();
    if (!button) return;
    bool taken = false;
    if (!Survives(*button, [&] { taken = TakeKey(*button, e); }) || taken) return;
    if (enter) click();
    // At the board's edge the focus stays.
    else if (QWidget* next = GridNeighbour(this, key))
      next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
  }
};

}  // namespace forms::qt

namespace forms {

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  Adopt(qt::MakeWidget<qt::ButtonWidget>(*this));
  auto& widget = qt::Widget<qt::ButtonWidget>(*this);
  widget.setAutoDefault(false);
  // Through the widget's link: the button may be gone by the time its widget clicks.
  QObject::connect(&widget, &QPushButton::clicked, [this, link = &widget] {
    if (link->control) Click();
  });
  SetBounds(0, 0, 75, 25);
}

std::string TButton::GetCaption() const {
  return qt::ToStd(qt::Widget<qt::ButtonWidget>(*this).text());
}

void TButton::SetCaption(std::string value) {
  qt::Widget<qt::ButtonWidget>(*this).setText(qt::ToQString(value));
}

}  // namespace forms
