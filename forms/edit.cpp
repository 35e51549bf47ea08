/*
 * Builds a one-line text field on a Qt edit widget; Text reads and writes that widget, and Change
 * raises OnChange through the layer's delivery.
 */
#include "forms/edit.h"

#include "forms/qt/delivery.h"
#include "forms/qt/edit_widget.h"

namespace forms {

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  Adopt(qt::MakeWidget<qt::EditWidget>(*this, *this));
  // 121 by 21 is the designed default size.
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
