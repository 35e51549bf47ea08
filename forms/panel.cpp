#include "forms/panel.h"

#include <QFrame>
#include <QPainter>

#include "forms/qt/accessible.h"
#include "forms/qt/convert.h"
#include "forms/qt/painted_controls.h"
#include "forms/qt/windowed_peer.h"

namespace forms::qt {

class PanelWidget : public ControlWidget<QFrame> {
 public:
  // A pane that groups the controls on it, painted ones included.
  QAccessibleInterface* MakeAccessible() override {
    return ContainerInterface(this, *control.get(), QAccessible::Pane);
  }

  QString caption;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    QPainter painter(this);
    if (!caption.isEmpty()) painter.drawText(contentsRect(), Qt::AlignCenter, caption);
    if (TWinControl* panel = control.get()) PaintControls(*panel, painter, e->rect());
  }
};

}  // namespace forms::qt

namespace forms {

TPanel::TPanel(TComponent* owner)
    : TWinControl(owner), widget_(qt::MakeWidget<qt::PanelWidget>(*this)) {
  widget_.setFrameStyle(QFrame::Panel | QFrame::Raised);
  widget_.setLineWidth(1);
  // Opaque: a panel hides the lightweight controls beneath it.
  widget_.setAutoFillBackground(true);
  widget_.setFocusPolicy(Qt::NoFocus);
  SetBounds(0, 0, 185, 41);
}

std::string TPanel::GetCaption() const {
  return qt::ToStd(widget_.caption);
}

void TPanel::SetCaption(std::string value) {
  widget_.caption = qt::ToQString(value);
  // The caption is painted, not a Qt text, so it must be handed to screen readers by name.
  widget_.setAccessibleName(widget_.caption);
  widget_.update();
}

}  // namespace forms
