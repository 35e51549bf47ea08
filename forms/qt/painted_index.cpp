/*
 * Keeps each control in exactly one place, which the peer's indexed field records: the pending
 * list, the large list, or the grid cells keyed by Key. Insert gives a control a rising order and
 * Moved queues it as pending. Flush then files every pending control by its current bounds. Near
 * flushes first and gathers the large controls plus those in the cells an area covers, sorted by
 * order. Remove must clear a control from its old place before it is filed again.
 */
#include "forms/qt/painted_index.h"

#include <algorithm>

#include "forms/qt/peer.h"

namespace forms::qt {

void PaintedIndex::Insert(TControl* control) {
  // A control new to the parent paints above the ones before it.
  Dispatch::Painted(control)->order = ++next_;
  // Moved clears any earlier place first, so inserting a control that is already indexed still
  // leaves it in one place only.
  Moved(control);
}

void PaintedIndex::Moved(TControl* control) {
  Remove(control);
  Dispatch::Painted(control)->indexed = PaintedPeer::Indexed::Pending;
  pending_.push_back(control);
}

void PaintedIndex::Remove(TControl* control) {
  PaintedPeer* peer = Dispatch::Painted(control);
  switch (peer->indexed) {
    case PaintedPeer::Indexed::No:
      return;
    case PaintedPeer::Indexed::Pending:
      std::erase(pending_, control);
      break;
    case PaintedPeer::Indexed::Large:
      std::erase(large_, control);
      break;
    case PaintedPeer::Indexed::InCells: {
      // The bounds recorded at Flush are used, not the current ones, because the control may have
      // moved since; these name exactly the cells it was added to.
      const QRect cells = Cells(peer->indexedBounds);
      for (int cy = cells.top(); cy <= cells.bottom(); ++cy)
        for (int cx = cells.left(); cx <= cells.right(); ++cx) {
          const auto cell = cells_.find(Key(cx, cy));
          if (cell == cells_.end()) continue;
          std::erase(cell->second, control);
          // Empty cells are dropped, so the map holds only occupied cells.
          if (cell->second.empty()) cells_.erase(cell);
        }
      break;
    }
  }
  peer->indexed = PaintedPeer::Indexed::No;
}

void PaintedIndex::Flush() {
  for (TControl* control : pending_) {
    PaintedPeer* peer = Dispatch::Painted(control);
    // Asking for the bounds lets a label measure its text.
    peer->indexedBounds = peer->Bounds();
    const QRect cells = Cells(peer->indexedBounds);
    // An empty control goes into no cell, so Near never finds it; it still counts as indexed, and
    // Remove resets it.
    if (peer->indexedBounds.isEmpty()) {
      peer->indexed = PaintedPeer::Indexed::InCells;
      peer->indexedBounds = QRect();
    } else if (qint64(cells.width()) * cells.height() > MostCells) {
      peer->indexed = PaintedPeer::Indexed::Large;
      large_.push_back(control);
    } else {
      peer->indexed = PaintedPeer::Indexed::InCells;
      for (int cy = cells.top(); cy <= cells.bottom(); ++cy)
        for (int cx = cells.left(); cx <= cells.right(); ++cx)
          cells_[Key(cx, cy)].push_back(control);
    }
  }
  pending_.clear();
}

bool PaintedIndex::Near(const QRect& area, std::vector<TControl*>& found) {
  found.clear();
  if (area.isEmpty()) return true;
  const QRect cells = Cells(area);
  // False means the index cannot answer for so wide an area, and found stays empty.
  if (qint64(cells.width()) * cells.height() > MostCells) return false;
  // Flushing first means moved controls are found by their new bounds.
  Flush();
  found = large_;
  for (int cy = cells.top(); cy <= cells.bottom(); ++cy)
    for (int cx = cells.left(); cx <= cells.right(); ++cx)
      if (const auto cell = cells_.find(Key(cx, cy)); cell != cells_.end())
        found.insert(found.end(), cell->second.begin(), cell->second.end());
  const auto order = [](const TControl* c) { return Dispatch::Painted(c)->order; };
  std::ranges::sort(found, {}, order);
  // Orders differ between controls, so after sorting, a control listed once per cell it spans sits
  // in adjacent copies, and unique keeps one.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return true;
}

}  // namespace forms::qt
