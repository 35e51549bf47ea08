#include "forms/qt/button_widget.h"

#include "forms/button.h"
#include "forms/qt/accessible.h"
#include "forms/qt/convert.h"

namespace forms::qt {

ButtonWidget::ButtonWidget() {
  setAutoDefault(false);
  // Through the link: the button may be gone by the time its widget clicks.
  QObject::connect(this, &QPushButton::clicked, [this] {
    if (TWinControl* button = control.get()) button->Click();
  });
}

QAccessibleInterface* ButtonWidget::MakeAccessible() {
  return ButtonInterface(this);
}

std::string ButtonWidget::Caption() const {
  return ToStd(text());
}

void ButtonWidget::SetCaption(const std::string& caption) {
  setText(ToQString(caption));
}

void ButtonWidget::keyPressEvent(QKeyEvent* e) {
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

}  // namespace forms::qt

namespace forms {

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  Adopt(qt::MakeWidget<qt::ButtonWidget>(*this));
  SetBounds(0, 0, 75, 25);
}

std::string TButton::GetCaption() const {
  return qt::Widget<qt::ButtonWidget>(*this).Caption();
}

void TButton::SetCaption(std::string value) {
  qt::Widget<qt::ButtonWidget>(*this).SetCaption(value);
}

}  // namespace forms
