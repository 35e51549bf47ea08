/*
 * Gives a push button a Qt button widget as its window, sized 75 by 25 at first, and keeps its
 * caption in that widget, not in a field.
 */
#include "forms/button.h"

#include "forms/qt/button_widget.h"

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
