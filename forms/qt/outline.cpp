/*
 * Draws a coloured frame round a control's place on screen out of four borderless tooltip windows,
 * each filling itself with its one colour. Around takes the area from OnScreen and lays the four
 * strips Thickness pixels outside it. When the area is unchanged and the frame is already shown,
 * it leaves the strips where they are.
 */
#include "forms/qt/outline.h"

#include <QPainter>

#include "forms/qt/peer.h"

namespace forms::qt {

Outline::Outline(QColor color) {
  for (Side& side : sides_) {
    side.setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                  Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    side.setObjectName("forms::qt::Outline " + color.name());
    side.color = color;
  }
}

void Outline::Side::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(QRect(QPoint(), size()), color);
}

QRect Outline::OnScreen(const TControl& control) {
  ControlPeer& peer = control.Impl();
  const QWidget* host = peer.Host();
  if (!host || !host->isVisible() || !control.Visible) return {};
  const QPoint origin = peer.Origin();
  // The control's bounds at its origin in the host, in screen coordinates, cut to its window's
  // rectangle; empty while the host is missing or hidden or the control is not Visible.
  return QRect(host->mapToGlobal(origin), peer.Bounds().size())
      .intersected(QRect(host->window()->mapToGlobal(QPoint()), host->window()->size()));
}

void Outline::Around(const TControl* control) {
  const QRect area = control ? OnScreen(*control) : QRect();
  if (area.isEmpty()) return Hide();
  if (area == around_ && sides_[0].isVisible()) return;
  around_ = area;
  const QRect r = area.adjusted(-Thickness, -Thickness, Thickness, Thickness);
  // Example: an area at (100,50) of 20 x 10 gives r (97,47) 26 x 16, so top (97,47,26,3), bottom
  // (97,60,26,3), left (97,47,3,16), right (120,47,3,16).
  const QRect places[4] = {{r.left(), r.top(), r.width(), Thickness},
                           {r.left(), r.bottom() - Thickness + 1, r.width(), Thickness},
                           {r.left(), r.top(), Thickness, r.height()},
                           {r.right() - Thickness + 1, r.top(), Thickness, r.height()}};
  for (int i = 0; i < 4; ++i) {
    // Shown anew, so that it comes above a window raised since.
    sides_[i].hide();
    sides_[i].setGeometry(places[i]);
    sides_[i].show();
  }
}

void Outline::Hide() {
  for (Side& side : sides_)
    side.hide();
}

}  // namespace forms::qt
