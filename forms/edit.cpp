#include "forms/edit.h"

#include <QLineEdit>

#include "forms/qt/accessible.h"
#include "forms/qt/convert.h"
#include "forms/qt/delivery.h"
#include "forms/qt/windowed_peer.h"

namespace forms::qt {

class EditWidget : public ControlWidget<QLineEdit> {
 public:
  QAccessibleInterface* MakeAccessible() override { return EditInterface(this); }

 protected:
  // Qt tells a screen reader of the caret that the field's own focus handling moves before it
  // tells it of the focus. Orca takes that caret move for the focus, and then says nothing of a
  // field it already holds, so an empty field was often entered in silence. Told of the caret
  // again once the focus is told, Orca drops the earlier caret move as out of date.
  void focusInEvent(QFocusEvent* e) override {
    ControlWidget::focusInEvent(e);
    if (!Listening()) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!hasFocus()) return;
          QAccessibleTextCursorEvent caret(this, cursorPosition());
          Send(caret);
        },
        Qt::QueuedConnection);
  }
};

}  // namespace forms::qt

namespace forms {

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  Adopt(qt::MakeWidget<qt::EditWidget>(*this));
  // textChanged covers the user's edits and setText alike.
  auto& widget = qt::Widget<qt::EditWidget>(*this);
  QObject::connect(&widget, &QLineEdit::textChanged, [this, link = &widget](const QString& text) {
    if (!link->control) return;
    // A change the user does not make in the field itself is told to a screen reader.
    if (!link->hasFocus()) qt::Tell(link, text, false);
    Change();
  });
  SetBounds(0, 0, 121, 21);
  Color = clWindow;
}

void TEdit::Change() {
  qt::Deliver(*this, OnChange, this);
}

std::string TEdit::GetText() const {
  return qt::ToStd(qt::Widget<qt::EditWidget>(*this).text());
}

void TEdit::SetText(std::string value) {
  qt::Widget<qt::EditWidget>(*this).setText(qt::ToQString(value));
}

}  // namespace forms
