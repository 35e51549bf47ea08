/*
 * Builds the panel's Qt widget when the panel is made; its Caption reads and writes the widget's
 * caption, not a field of the panel.
 */
#include "forms/panel.h"

#include "forms/qt/panel_widget.h"

namespace forms {

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  Adopt(qt::MakeWidget<qt::PanelWidget>(*this));
  SetBounds(0, 0, 185, 41);
}

std::string TPanel::GetCaption() const {
  return qt::Widget<qt::PanelWidget>(*this).Caption();
}

void TPanel::SetCaption(std::string value) {
  qt::Widget<qt::PanelWidget>(*this).SetCaption(value);
}

}  // namespace forms
