#pragma once

#include <QRect>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "forms/ordered_list.h"
#include "forms/qt/painted_index.h"

namespace forms::qt {

// The index itself: a parent's painted controls in creation order, found by place in square
// cells of its client area, so that a press or a small repaint looks only at the controls near it,
// however many the parent holds. Each control comes and goes in constant time (the cells keep no
// order: what is found is put in creation order), so that a hundred thousand of them are made and
// freed in time in proportion to their number.
class PaintedGrid final : public PaintedIndex {
 public:
  void Insert(PaintedPeer* control) override;
  void Moved(PaintedPeer* control) override;
  void Remove(PaintedPeer* control) override;

  const std::vector<PaintedPeer*>& All() override { return all_.Items(); }
  // Those of the cells the area touches, or all of them for an area so wide that looking at
  // each costs less.
  std::vector<PaintedPeer*> Near(const QRect& area) override;

 private:
  static constexpr int Shift = 6;  // cells of 64 x 64 pixels
  static constexpr int MostCells = 64;

  static std::uint64_t Key(int cx, int cy) {
    return std::uint64_t(std::uint32_t(cx)) << 32 | std::uint32_t(cy);
  }
  static QRect Cells(const QRect& r) {
    return QRect(QPoint(r.left() >> Shift, r.top() >> Shift),
                 QPoint(r.right() >> Shift, r.bottom() >> Shift));
  }
  void Unindex(PaintedPeer* control);
  void Flush();

  OrderedList<PaintedPeer> all_;
  std::unordered_map<std::uint64_t, std::unordered_set<PaintedPeer*>> cells_;
  // Controls too large for cells, looked at always.
  std::unordered_set<PaintedPeer*> large_;
  std::unordered_set<PaintedPeer*> pending_;
  std::uint64_t next_ = 0;
};

}  // namespace forms::qt
