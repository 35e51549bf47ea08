#include "forms/shape.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

class ShapeWidget : public qt::Peer<QWidget> {
 public:
  using Peer::Peer;
  const TShape* shape = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!shape) return;
    QPainter painter(this);
    // A pen of width w lies on the bounds, w / 2 inside them; a 1-pixel pen paints the first and
    // last rows and columns, as a rectangle's outline does on the platform.
    const int penWidth = std::max(1, int(shape->Pen->Width));
    painter.setPen(QPen(qt::ToQColor(shape->Pen->Color), penWidth, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    painter.setBrush(qt::ToQColor(shape->Brush->Color));
    // The pen's middle runs half a pen inside the bounds, so that the outline covers whole
    // pixels at any screen scale.
    const qreal inset = penWidth / 2.0;
    const QRectF figure(inset, inset, width() - penWidth, height() - penWidth);
    if (shape->Shape == stCircle)
      painter.drawEllipse(figure);
    else
      painter.drawRect(figure);
  }
};

std::unique_ptr<qt::ControlPeer> MakeShapePeer(TControl* control) {
  auto* widget = new ShapeWidget(control);
  return std::make_unique<qt::ControlPeer>(qt::ControlPeer{widget, widget});
}

}  // namespace

TShape::TShape(TComponent* owner)
    : TControl(owner, MakeShapePeer(this)),
      Pen(std::make_unique<TPen>()),
      Brush(std::make_unique<TBrush>()) {
  auto* widget = static_cast<ShapeWidget*>(qt::WidgetOf(this));
  widget->resize(65, 65);
  widget->shape = this;
  Pen->OnChange = [widget] { widget->update(); };
  Brush->OnChange = [widget] { widget->update(); };
}

void TShape::SetShape(TShapeType value) {
  shape_ = value;
  Invalidate();
}

}  // namespace forms
