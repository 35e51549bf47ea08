#pragma once

// A shape's side in Qt: its outline and fill, painted by its parent.

#include "forms/qt/painted_peer.h"
#include "forms/shape.h"

namespace forms::qt {

class ShapePeer : public PaintedPeer {
 public:
  explicit ShapePeer(TShape& owner) : PaintedPeer(owner), shape_(owner) {}

  void Paint(QPainter& painter) override;
  QAccessible::Role Role() const override { return QAccessible::Graphic; }

 private:
  const TShape& shape_;
};

}  // namespace forms::qt
