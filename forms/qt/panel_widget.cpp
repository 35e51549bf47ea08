#include "forms/qt/panel_widget.h"

#include <QPainter>

#include "forms/panel.h"
#include "forms/qt/accessible.h"
#include "forms/qt/convert.h"
#include "forms/qt/painted_controls.h"

namespace forms::qt {

PanelWidget::PanelWidget() {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  // Opaque: a panel hides the lightweight controls beneath it.
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

QAccessibleInterface* PanelWidget::MakeAccessible() {
  return ContainerInterface(this, *control.get(), QAccessible::Pane);
}

std::string PanelWidget::Caption() const {
  return ToStd(caption_);
}

void PanelWidget::SetCaption(const std::string& caption) {
  caption_ = ToQString(caption);
  // The caption is painted, not a Qt text, so it must be handed to screen readers by name.
  setAccessibleName(caption_);
  update();
}

void PanelWidget::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  QPainter painter(this);
  if (!caption_.isEmpty()) painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
  if (TWinControl* panel = control.get()) PaintControls(*panel, painter, e->rect());
}

}  // namespace forms::qt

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
