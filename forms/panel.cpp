#include "forms/panel.h"

#include <QFrame>
#include <QPainter>

#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

class PanelWidget : public qt::PeerWidget<QFrame> {
 public:
  QString caption;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    QPainter painter(this);
    if (!caption.isEmpty()) painter.drawText(contentsRect(), Qt::AlignCenter, caption);
    if (control) qt::Router::PaintControls(*control, painter, e->rect());
  }
};

PanelWidget& WidgetOf(const TPanel* panel) {
  return qt::WidgetOf<PanelWidget>(*panel);
}

}  // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  auto& widget = qt::MakePeer<PanelWidget>(*this);
  widget.setFrameStyle(QFrame::Panel | QFrame::Raised);
  widget.setLineWidth(1);
  // Opaque: a panel hides the lightweight controls beneath it.
  widget.setAutoFillBackground(true);
  widget.setFocusPolicy(Qt::NoFocus);
  SetBounds(0, 0, 185, 41);
}

std::string TPanel::GetCaption() const {
  return qt::ToStd(WidgetOf(this).caption);
}

void TPanel::SetCaption(std::string value) {
  PanelWidget& widget = WidgetOf(this);
  widget.caption = qt::ToQString(value);
  // The caption is painted, not a Qt text, so it must be handed to screen readers by name.
  widget.setAccessibleName(widget.caption);
  widget.update();
}

}  // namespace forms
