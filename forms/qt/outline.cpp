#include "forms/qt/outline.h"

#include <QPainter>
#include <QRegion>

#include "forms/qt/peer.h"

namespace forms::qt {

Outline::Outline(QColor color)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
      color_(color) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

QRect Outline::OnScreen(const TControl& control) {
  ControlPeer& peer = ControlPeer::Of(control);
  const QWidget* host = peer.Host();
  if (!host || !host->isVisible() || !control.Visible) return {};
  const QPoint origin = peer.Origin();
  return QRect(host->mapToGlobal(origin), peer.Bounds().size())
      .intersected(QRect(host->window()->mapToGlobal(QPoint()), host->window()->size()));
}

void Outline::Around(const TControl* control) {
  const QRect area = control ? OnScreen(*control) : QRect();
  if (area.isEmpty()) {
    hide();
    return;
  }
  const QRect frame = area.adjusted(-Thickness, -Thickness, Thickness, Thickness);
  setGeometry(frame);
  // Only the frame is the window's: within it, what is beneath shows as it is.
  const QRect inside = rect().adjusted(Thickness, Thickness, -Thickness, -Thickness);
  setMask(QRegion(rect()).subtracted(QRegion(inside)));
  show();
  raise();
}

void Outline::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), color_);
}

}  // namespace forms::qt
