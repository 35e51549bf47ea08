/*
 * Keeps a parent's painted controls findable by place. Inserting or moving a control only marks it
 * Pending; the next Near places it in 64-pixel cells, or in the large set where it spans more than
 * 64 cells. Its indexed field tells Unindex where to take it from, and its order puts what Near
 * finds back in creation order.
 */
#include "forms/qt/painted_grid.h"

#include <algorithm>

#include "forms/qt/painted_peer.h"

namespace forms::qt {

void PaintedGrid::Insert(PaintedPeer* control) {
  // Order grows with each insert, starting at 1, so sorting by it gives creation order.
  control->order = ++next_;
  all_.push_back(control);
  Moved(control);
}

void PaintedGrid::Moved(PaintedPeer* control) {
  Unindex(control);
  control->indexed = PaintedPeer::Indexed::Pending;
  pending_.insert(control);
}

void PaintedGrid::Remove(PaintedPeer* control) {
  Unindex(control);
  all_.erase(control);
}

void PaintedGrid::Unindex(PaintedPeer* control) {
  switch (control->indexed) {
    case PaintedPeer::Indexed::No:
      return;
    case PaintedPeer::Indexed::Pending:
      pending_.erase(control);
      break;
    case PaintedPeer::Indexed::Large:
      large_.erase(control);
      break;
    case PaintedPeer::Indexed::InCells: {
      // The bounds as indexed, not as now: the control may have moved since.
      const QRect cells = Cells(control->indexedBounds);
      for (int cy = cells.top(); cy <= cells.bottom(); ++cy)
        for (int cx = cells.left(); cx <= cells.right(); ++cx) {
          const auto cell = cells_.find(Key(cx, cy));
          if (cell == cells_.end()) continue;
          cell->second.erase(control);
          if (cell->second.empty()) cells_.erase(cell);
        }
      break;
    }
  }
  control->indexed = PaintedPeer::Indexed::No;
}

void PaintedGrid::Flush() {
  for (PaintedPeer* control : pending_) {
    // Asking for the bounds lets a label measure its text.
    control->indexedBounds = control->Bounds();
    const QRect cells = Cells(control->indexedBounds);
    // An empty control goes in no cell; with its indexed bounds null, the cells Unindex loops over
    // are none.
    if (control->indexedBounds.isEmpty()) {
      control->indexed = PaintedPeer::Indexed::InCells;
      control->indexedBounds = QRect();
    } else if (qint64(cells.width()) * cells.height() > MostCells) {
      control->indexed = PaintedPeer::Indexed::Large;
      large_.insert(control);
    } else {
      control->indexed = PaintedPeer::Indexed::InCells;
      for (int cy = cells.top(); cy <= cells.bottom(); ++cy)
        for (int cx = cells.left(); cx <= cells.right(); ++cx)
          cells_[Key(cx, cy)].insert(control);
    }
  }
  pending_.clear();
}

std::vector<PaintedPeer*> PaintedGrid::Near(const QRect& area) {
  if (area.isEmpty()) return {};
  const QRect cells = Cells(area);
  // All needs no index, so pending controls are not placed first.
  if (qint64(cells.width()) * cells.height() > MostCells) return All();
  Flush();
  std::vector<PaintedPeer*> found(large_.begin(), large_.end());
  for (int cy = cells.top(); cy <= cells.bottom(); ++cy)
    for (int cx = cells.left(); cx <= cells.right(); ++cx)
      if (const auto cell = cells_.find(Key(cx, cy)); cell != cells_.end())
        found.insert(found.end(), cell->second.begin(), cell->second.end());
  std::ranges::sort(found, {}, [](const PaintedPeer* c) { return c->order; });
  // A control found in several cells comes once for each; sorted by order its copies lie together,
  // so unique leaves one.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace forms::qt
