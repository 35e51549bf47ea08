/*
 * Paints and hit-tests a parent's lightweight controls, asking its painted index only for those
 * near the area or point, which come in creation order.
 */
#include "forms/qt/painted_controls.h"

#include "forms/qt/painted_index.h"
#include "forms/qt/painted_peer.h"

namespace forms::qt {

void PaintControls(const TWinControl& parent, QPainter& painter, const QRect& area) {
  for (PaintedPeer* peer : parent.Impl().Painted()->Near(area)) {
    if (!peer->Shown()) continue;
    const QRect bounds = peer->Bounds();
    if (!bounds.intersects(area)) continue;
    painter.save();
    painter.setClipRect(bounds & area);
    // Each control paints in its own coordinates, clipped to where its bounds meet the area.
    painter.translate(bounds.topLeft());
    peer->Paint(painter);
    painter.restore();
  }
}

PaintedPeer* PaintedControlAt(const TWinControl& parent, QPoint at) {
  const auto near = parent.Impl().Painted()->Near(QRect(at, QSize(1, 1)));
  // Walked backwards, so the control made last, which is painted last and so on top, takes the
  // point.
  for (auto peer = near.rbegin(); peer != near.rend(); ++peer)
    if ((*peer)->Shown() && (*peer)->Enabled() && (*peer)->Bounds().contains(at)) return *peer;
  return nullptr;
}

}  // namespace forms::qt
