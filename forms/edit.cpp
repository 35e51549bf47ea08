#include "forms/edit.h"

#include <QLineEdit>

#include "forms/qt/accessible.h"
#include "forms/qt/convert.h"
#include "forms/qt/delivery.h"
#include "forms/qt/peer.h"

namespace forms::qt {

class EditWidget : public ControlWidget<QLineEdit> {
 public:
  QAccessibleInterface* MakeAccessible() override { return EditInterface(this); }

 protected:
  // Qt tells a screen reader of the focus only after the field's own focus handling has moved
  // its caret; Orca takes that caret move for the focus and then says nothing of a field it
  // already holds, so an empty field was entered in silence. The focus is told first here.
  void focusInEvent(QFocusEvent* e) override {
    if (Listening()) {
      QAccessibleEvent focus(this, QAccessible::Focus);
      Send(focus);
    }
    ControlWidget::focusInEvent(e);
  }
};

}  // namespace forms::qt

namespace forms {

TEdit::TEdit(TComponent* owner)
    : TWinControl(owner), widget_(qt::MakeWidget<qt::EditWidget>(*this)) {
  // textChanged covers the user's edits and setText alike.
  QObject::connect(&widget_, &QLineEdit::textChanged, [this, link = &widget_](const QString& text) {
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
  return qt::ToStd(widget_.text());
}

void TEdit::SetText(std::string value) {
  widget_.setText(qt::ToQString(value));
}

}  // namespace forms
