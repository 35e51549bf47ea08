#pragma once

#include <QRect>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace forms {
class TControl;
}

namespace forms::qt {

// Finds a parent's painted controls by place, in square cells of the client area, so that a
// press or a small repaint looks only at the controls near it, however many the parent holds.
class PaintedIndex {
 public:
  // A control new to the parent, and one moved or resized: indexed at the next look-up.
  void Insert(TControl* control);
  void Moved(TControl* control);
  void Remove(TControl* control);
  // The controls whose bounds may meet the area, in creation order; false when the area is so
  // wide that looking at every control costs less.
  bool Near(const QRect& area, std::vector<TControl*>& found);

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
  void Flush();

  std::unordered_map<std::uint64_t, std::vector<TControl*>> cells_;
  // Controls too large for cells, looked at always.
  std::vector<TControl*> large_;
  std::vector<TControl*> pending_;
  std::uint64_t next_ = 0;
};

}  // namespace forms::qt
