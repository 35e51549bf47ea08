/*
 * Keeps the control's bounds, enabled flag and optional colour, and reaches Qt only through the
 * parent's widget (Host) and the parent's painted index (Siblings). A change of bounds repaints
 * the old and new places and queues the control for reindexing. A change of parent moves it
 * between indices. Destruction takes it out of the index and frees its accessible interface.
 */
#include "forms/qt/painted_peer.h"

#include "forms/qt/convert.h"
#include "forms/qt/painted_index.h"

namespace forms::qt {

PaintedPeer::~PaintedPeer() {
  if (PaintedIndex* siblings = Siblings()) siblings->Remove(this);
  if (accessible_) QAccessible::deleteAccessibleInterface(accessible_);
}

PaintedIndex* PaintedPeer::Siblings() const {
  const TWinControl* parent = control.Parent;
  return parent ? parent->Impl().Painted() : nullptr;
}

void PaintedPeer::SetBounds(const QRect& bounds) {
  if (bounds == bounds_) return;
  // Repainting before and after erases the old place and paints the new one, while Reindex in
  // between makes the index follow.
  Invalidate();
  bounds_ = bounds;
  Reindex();
  Invalidate();
}

void PaintedPeer::SetVisible(bool) {
  // The argument is ignored: Repaint does not check Shown, so showing and hiding both refresh the
  // place.
  Repaint();
}

void PaintedPeer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Invalidate();
}

void PaintedPeer::ParentChanged(TWinControl* before) {
  if (before) before->Impl().Painted()->Remove(this);
  // The control leaves the old parent's index before it joins the new one and takes a fresh,
  // topmost order there.
  if (PaintedIndex* siblings = Siblings()) siblings->Insert(this);
}

void PaintedPeer::Invalidate() {
  if (Shown()) Repaint();
}

void PaintedPeer::Repaint() {
  QWidget* host = Host();
  // Bounds lie in the parent's client area and serve as the host widget's coordinates; nothing is
  // drawn while the host is hidden.
  if (host && host->isVisible()) host->update(Bounds());
}

void PaintedPeer::SetColor(QColor color) {
  color_ = color;
  Invalidate();
}

QWidget* PaintedPeer::Host() const {
  const TWinControl* parent = control.Parent;
  return parent ? parent->Impl().Host() : nullptr;
}

QFont PaintedPeer::Font() const {
  // A font of the control's own wins; otherwise the host's, or the default while there is no
  // parent.
  if (control.Font->Changed()) return ToQFont(*control.Font);
  const QWidget* host = Host();
  return host ? host->font() : DefaultFont();
}

QColor PaintedPeer::Background() const {
  if (color_) return *color_;
  const QWidget* host = Host();
  return host ? host->palette().color(QPalette::Window) : ToQColor(control.Color);
}

void PaintedPeer::Reindex() {
  if (PaintedIndex* siblings = Siblings()) siblings->Moved(this);
}

}  // namespace forms::qt
