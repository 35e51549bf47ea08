#include "forms/qt/windowed_peer.h"

#include "forms/qt/accessible.h"
#include "forms/qt/convert.h"
#include "forms/qt/painted_grid.h"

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
  widget->setParent(parent ? parent->Impl().Host() : nullptr);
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
  if (!painted_) painted_ = std::make_unique<PaintedGrid>();
  return painted_.get();
}

}  // namespace forms::qt
