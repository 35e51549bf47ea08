#include "forms/button.h"

#include <QKeyEvent>
#include <QPushButton>

#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

// A focused button clicks on Return and on the keypad's Enter, as on the space bar.
class ButtonWidget : public qt::PeerWidget<QPushButton> {
 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!enter || (e->modifiers() & ~Qt::KeypadModifier)) return PeerWidget::keyPressEvent(e);
    // The key goes to OnKeyDown first, which may take it or free the button.
    if (control && !qt::Router::Key(*control, e) && control) click();
  }
};

QPushButton& WidgetOf(const TButton* button) {
  return qt::WidgetOf<ButtonWidget>(*button);
}

}  // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  auto& widget = qt::MakePeer<ButtonWidget>(*this);
  widget.setAutoDefault(false);
  // Through the widget's link: the button may be gone by the time its widget clicks.
  QObject::connect(&widget, &QPushButton::clicked, [&widget] {
    if (widget.control) qt::Router::Click(*widget.control);
  });
  SetBounds(0, 0, 75, 25);
}

std::string TButton::GetCaption() const {
  return qt::ToStd(WidgetOf(this).text());
}

void TButton::SetCaption(std::string value) {
  WidgetOf(this).setText(qt::ToQString(value));
}

}  // namespace forms
