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
};

}  // namespace forms::qt

namespace forms {

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  Adopt(qt::MakeWidget<qt::EditWidget>(*this));
  // textChanged covers the user's edits and setText alike.
  QObject::connect(&qt::Widget<qt::EditWidget>(*this), &QLineEdit::textChanged,
                   [this, link = &qt::Widget<qt::EditWidget>(*this)] {
                     if (link->control) Change();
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
