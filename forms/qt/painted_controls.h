#pragma once

// The lightweight controls of a parent, which the parent's widget paints and hit-tests.

#include <QPainter>
#include <QPoint>
#include <QRect>

namespace forms {
class TWinControl;
}

namespace forms::qt {

class PaintedPeer;

// Paints the parent's lightweight controls where they meet the area, in creation order.
void PaintControls(const TWinControl& parent, QPainter& painter, const QRect& area);
// The top lightweight control that takes the mouse at a point of the parent's client area.
PaintedPeer* PaintedControlAt(const TWinControl& parent, QPoint at);

}  // namespace forms::qt
