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

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  Adopt(qt::MakeWidget<qt::PanelWidget>(*this));
  qt::Widget<qt::PanelWidget>(*this).setFrameStyle(QFrame::Panel | QFrame::Raised);
  qt::Widget<qt::PanelWidget>(*this).setLineWidth(1);
  // Opaque: a panel hides the lightweight controls beneath it.
  qt::Widget<qt::PanelWidget>(*this).setAutoFillBackground(true);
  qt::Widget<qt::PanelWidget>(*this).setFocusPolicy(Qt::NoFocus);
  SetBounds(0, 0, 185, 41);
}

std::string TPanel::GetCaption() const {
  return qt::ToStd(qt::Widget<qt::PanelWidget>(*this).caption);
}

void TPanel::SetCaption(std::string value) {
  qt::Widget<qt::PanelWidget>(*this).caption = qt::ToQString(value);
  // The caption is painted, not a Qt text, so it must be handed to screen readers by name.
  qt::Widget<qt::PanelWidget>(*this).setAccessibleName(qt::Widget<qt::PanelWidget>(*this).caption);
  qt::Widget<qt::PanelWidget>(*this).update();
}

}  // namespace forms
