#include "forms/button.h"

#include <QKeyEvent>
#include <QPushButton>

#include "forms/qt/convert.h"
#include "forms/qt/windowed_peer.h"

namespace forms::qt {

// A focused button clicks on Return and on the keypad's Enter, as on the space bar.
class ButtonWidget : public ControlWidget<QPushButton> {
 public:
  bool ClicksItself() const override { return true; }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!enter || (e->modifiers() & ~Qt::KeypadModifier)) return ControlWidget::keyPressEvent(e);
    e->accept();
    // The key goes to OnKeyDown first, which may take it or free the button.
    TWinControl* button = control.get();
    if (!button) return;
    bool taken = false;
    if (Survives(*button, [&] { taken = TakeKey(*button, e); }) && !taken) click();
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
