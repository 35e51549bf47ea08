#pragma once

#include <QRect>

#include <vector>

namespace forms::qt {

class PaintedPeer;

// A parent's painted controls in creation order, found by place, so that a press or a small
// repaint looks only at the controls near it. The controls keep it up to date through this face,
// which knows nothing of them; PaintedGrid is the index behind it.
class PaintedIndex {
 public:
  virtual ~PaintedIndex() = default;

  // A control new to the parent paints above the ones before it.
  virtual void Insert(PaintedPeer* control) = 0;
  // A control moved or resized: indexed anew at the next look-up.
  virtual void Moved(PaintedPeer* control) = 0;
  virtual void Remove(PaintedPeer* control) = 0;

  // Every control, in creation order.
  virtual const std::vector<PaintedPeer*>& All() = 0;
  // The controls whose bounds may meet the area, in creation order.
  virtual std::vector<PaintedPeer*> Near(const QRect& area) = 0;
};

}  // namespace forms::qt
