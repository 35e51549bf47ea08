#include "forms/panel.h"

#include <QFrame>
#include <QPainter>

#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

class PanelWidget : public qt::Peer<QFrame> {
 public:
  using Peer::Peer;
  QString caption;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    QPainter painter(this);
    if (!caption.isEmpty()) painter.drawText(contentsRect(), Qt::AlignCenter, caption);
    if (control) qt::Dispatch::PaintControls(static_cast<TPanel*>(control), painter, e->rect());
  }
};

std::unique_ptr<qt::ControlPeer> MakePanelPeer(TControl* control) {
  auto* widget = new PanelWidget(control);
  widget->setFrameStyle(QFrame::Panel | QFrame::Raised);
  widget->setLineWidth(1);
  // Opaque: a panel hides the lightweight controls beneath it.
  widget->setAutoFillBackground(true);
  widget->setFocusPolicy(Qt::NoFocus);
  return std::make_unique<qt::ControlPeer>(widget, widget);
}

}  // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner, MakePanelPeer(this)) {
  SetBounds(0, 0, 185, 41);
}

std::string TPanel::GetCaption() const {
  return qt::ToStd(static_cast<PanelWidget*>(qt::WidgetOf(this))->caption);
}

void TPanel::SetCaption(std::string value) {
  auto* widget = static_cast<PanelWidget*>(qt::WidgetOf(this));
  widget->caption = qt::ToQString(value);
  // The caption is painted, not a Qt text, so it must be handed to screen readers by name.
  widget->setAccessibleName(widget->caption);
  widget->update();
}

}  // namespace forms
