#include "forms/qt/peer.h"

#include "forms/qt/convert.h"
#include "forms/qt/painted_index.h"

namespace forms::qt {

WidgetPeer::WidgetPeer(TControl& owner, QWidget* w, PeerLink& link)
    : ControlPeer(owner), widget(w), link_(link) {}

WidgetPeer::~WidgetPeer() {
  link_.control = nullptr;
  // Without the focus first, hiding moves it to no other control while this one is freed.
  widget->clearFocus();
  widget->hide();
  widget->deleteLater();
}

void WidgetPeer::SetVisible(bool visible) {
  // A widget without a parent would be a window of its own: it shows once it has a parent.
  if (control.Parent) widget->setVisible(visible);
}

void WidgetPeer::ParentChanged(TWinControl*) {
  TWinControl* parent = control.Parent;
  widget->setParent(parent ? WidgetPeer::Of(*parent).widget : nullptr);
  widget->setVisible(parent && control.Visible);
}

void WidgetPeer::SetColor(QColor color) {
  QPalette palette = widget->palette();
  palette.setColor(widget->backgroundRole(), color);
  widget->setPalette(palette);
}

void WidgetPeer::FontChanged() {
  widget->setFont(ToQFont(*control.Font));
  QPalette palette = widget->palette();
  palette.setColor(widget->foregroundRole(), ToQColor(control.Font->Color));
  widget->setPalette(palette);
}

QAccessibleInterface* WidgetPeer::Accessible() {
  return QAccessible::queryAccessibleInterface(widget);
}

PaintedIndex& WidgetPeer::Painted() {
  if (!painted_) painted_ = std::make_unique<PaintedIndex>();
  return *painted_;
}

PaintedPeer::~PaintedPeer() {
  if (TWinControl* parent = control.Parent) WidgetPeer::Of(*parent).Painted().Remove(this);
  if (accessible_) QAccessible::deleteAccessibleInterface(accessible_);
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
  if (before) WidgetPeer::Of(*before).Painted().Remove(this);
  if (TWinControl* parent = control.Parent) WidgetPeer::Of(*parent).Painted().Insert(this);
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
  return parent ? WidgetPeer::Of(*parent).widget : nullptr;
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
  if (TWinControl* parent = control.Parent) WidgetPeer::Of(*parent).Painted().Moved(this);
}

}  // namespace forms::qt
