#include "forms/qt/peer.h"

#include "forms/qt/accessible.h"
#include "forms/qt/convert.h"
#include "forms/qt/painted_index.h"

namespace forms::qt {

WindowedPeer::WindowedPeer(TWinControl& owner, QWidget* w, WidgetLink& link)
    : ControlPeer(owner), widget(w), link_(link) {
  link_.control = &owner;
}

WindowedPeer::~WindowedPeer() {
  // Without the focus first, hiding moves it to no other control while this one is freed.
  widget->clearFocus();
  widget->hide();
  // Qt may be delivering an event to the widget right now: it goes with the loop's next turn.
  widget->deleteLater();
}

void WindowedPeer::SetBounds(const QRect& bounds) {
  if (bounds == widget->geometry()) return;
  widget->setGeometry(bounds);
  PlaceChanged(widget);
}

void WindowedPeer::SetVisible(bool visible) {
  // A widget without a parent would be a window of its own: it shows once it has a parent.
  if (control.Parent) widget->setVisible(visible);
}

void WindowedPeer::ParentChanged(TWinControl*) {
  TWinControl* parent = control.Parent;
  widget->setParent(parent ? Of(*parent).Host() : nullptr);
  widget->setVisible(parent && control.Visible);
}

void WindowedPeer::SetColor(QColor color) {
  QPalette palette = widget->palette();
  palette.setColor(widget->backgroundRole(), color);
  widget->setPalette(palette);
}

void WindowedPeer::FontChanged() {
  widget->setFont(ToQFont(*control.Font));
  QPalette palette = widget->palette();
  palette.setColor(widget->foregroundRole(), ToQColor(control.Font->Color));
  widget->setPalette(palette);
}

QAccessibleInterface* WindowedPeer::Accessible() {
  return QAccessible::queryAccessibleInterface(widget);
}

PaintedIndex* WindowedPeer::Painted() {
  if (!painted_) painted_ = std::make_unique<PaintedIndex>();
  return painted_.get();
}

PaintedPeer::~PaintedPeer() {
  if (PaintedIndex* siblings = Siblings()) siblings->Remove(this);
  if (accessible_) QAccessible::deleteAccessibleInterface(accessible_);
}

PaintedIndex* PaintedPeer::Siblings() const {
  const TWinControl* parent = control.Parent;
  return parent ? Of(*parent).Painted() : nullptr;
}

void PaintedPeer::SetBounds(const QRect& bounds) {
  if (bounds == bounds_) return;
  Invalidate();
  bounds_ = bounds;
  Reindex();
  Invalidate();
}

void PaintedPeer::SetVisible(bool) {
  Repaint();
}

void PaintedPeer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Invalidate();
}

void PaintedPeer::ParentChanged(TWinControl* before) {
  if (before) Of(*before).Painted()->Remove(this);
  if (PaintedIndex* siblings = Siblings()) siblings->Insert(this);
}

void PaintedPeer::Invalidate() {
  if (Shown()) Repaint();
}

void PaintedPeer::Repaint() {
  QWidget* host = Host();
  if (host && host->isVisible()) host->update(Bounds());
}

void PaintedPeer::SetColor(QColor color) {
  color_ = color;
  Invalidate();
}

QWidget* PaintedPeer::Host() const {
  const TWinControl* parent = control.Parent;
  return parent ? Of(*parent).Host() : nullptr;
}

QFont PaintedPeer::Font() const {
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
