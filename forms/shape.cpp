/*
 * Builds a shape control whose pen and brush repaint it when changed, attaches its Qt peer and
 * sizes it 65 by 65. Setting the shape also repaints it.
 */
#include "forms/shape.h"

#include "forms/qt/shape_peer.h"

namespace forms {

TShape::TShape(TComponent* owner)
    : TControl(owner),
      Pen(std::make_unique<TPen>([this] { Invalidate(); })),
      Brush(std::make_unique<TBrush>([this] { Invalidate(); })) {
  Adopt(qt::MakePeer<qt::ShapePeer>(*this));
  SetBounds(0, 0, 65, 65);
}

void TShape::SetShape(TShapeType value) {
  shape_ = value;
  Invalidate();
}

}  // namespace forms
