#include "forms/qt/edit_widget.h"

#include "forms/edit.h"
#include "forms/qt/accessible.h"
#include "forms/qt/convert.h"
#include "forms/qt/delivery.h"
#include "forms/qt/telling.h"

namespace forms::qt {

EditWidget::EditWidget(TEdit& edit) {
  // textChanged covers the user's edits and setText alike; the field may be gone by the time
  // its widget changes.
  QObject::connect(this, &QLineEdit::textChanged, [this, &edit](const QString& text) {
    if (!control) return;
    // A change the user does not make in the field itself is told to a screen reader.
    if (!hasFocus()) Tell(this, text, false);
    edit.Change();
  });
}

QAccessibleInterface* EditWidget::MakeAccessible() {
  return EditInterface(this);
}

std::string EditWidget::Text() const {
  return ToStd(text());
}

void EditWidget::SetText(const std::string& text) {
  setText(ToQString(text));
}

// Qt tells a screen reader of the caret that the field's own focus handling moves before it
// tells it of the focus. Orca takes that caret move for the focus, and then says nothing of a
// field it already holds, so an empty field was often entered in silence. Told of the caret
// again once the focus is told, Orca drops the earlier caret move as out of date.
void EditWidget::focusInEvent(QFocusEvent* e) {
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

}  // namespace forms::qt

namespace forms {

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  Adopt(qt::MakeWidget<qt::EditWidget>(*this, *this));
  SetBounds(0, 0, 121, 21);
  Color = clWindow;
}

void TEdit::Change() {
  qt::Deliver(*this, OnChange, this);
}

std::string TEdit::GetText() const {
  return qt::Widget<qt::EditWidget>(*this).Text();
}

void TEdit::SetText(std::string value) {
  qt::Widget<qt::EditWidget>(*this).SetText(value);
}

}  // namespace forms
