#include "forms/qt/shape_peer.h"

#include <QPainter>

#include <algorithm>

#include "forms/qt/convert.h"
#include "forms/shape.h"

namespace forms::qt {

void ShapePeer::Paint(QPainter& painter) {
  // A pen of width w lies on the bounds, w / 2 inside them; a 1-pixel pen paints the first and
  // last rows and columns, as a rectangle's outline does on the platform.
  const int penWidth = std::max(1, int(shape_.Pen->Width));
  painter.setPen(
      QPen(ToQColor(shape_.Pen->Color), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(ToQColor(shape_.Brush->Color));
  // The pen's middle runs half a pen inside the bounds, so that the outline covers whole
  // pixels at any screen scale.
  const qreal inset = penWidth / 2.0;
  const QRectF figure(inset, inset, bounds_.width() - penWidth, bounds_.height() - penWidth);
  if (shape_.Shape == stCircle)
    painter.drawEllipse(figure);
  else
    painter.drawRect(figure);
}

}  // namespace forms::qt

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
