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

namespace {

// The panel's widget, which its peer holds.
qt::PanelWidget& Widget(const TPanel& panel) {
  return qt::Widget<qt::PanelWidget>(panel);
}

}  // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  Adopt(qt::MakeWidget<qt::PanelWidget>(*this));
  Widget(*this).setFrameStyle(QFrame::Panel | QFrame::Raised);
  Widget(*this).setLineWidth(1);
  // Opaque: a panel hides the lightweight controls beneath it.
  Widget(*this).setAutoFillBackground(true);
  Widget(*this).setFocusPolicy(Qt::NoFocus);
  SetBounds(0, 0, 185, 41);
}

std::string TPanel::GetCaption() const {
  return qt::ToStd(Widget(*this).caption);
}

void TPanel::SetCaption(std::string value) {
  Widget(*this).caption = qt::ToQString(value);
  // The caption is painted, not a Qt text, so it must be handed to screen readers by name.
  Widget(*this).setAccessibleName(Widget(*this).caption);
  Widget(*this).update();
}

}  // namespace forms
