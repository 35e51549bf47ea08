#pragma once

// The Qt side of a control: its peer, of one of two kinds. A windowed control's peer
// (WindowedPeer) has a Qt widget of its own, a ControlWidget; a lightweight control's peer
// (PaintedPeer) is painted and hit-tested by its parent's widget. TControl's accessors each
// delegate to the peer, whatever its kind. Only the layer's own sources include this.

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>

#include "forms/control.h"

namespace forms {

namespace qt {
class PaintedIndex;
class Router;
}  // namespace qt

template <>
struct detail::Impl<TControl> {
 public:
  virtual ~Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // Where the control lies in its parent's client area.
  virtual QRect Bounds() = 0;
  virtual void SetBounds(const QRect& bounds) = 0;
  // Where it was placed, which is where it lies unless it sizes itself to its contents (an
  // AutoSize label): moving a control reads this, so that nothing is measured before it shows.
  virtual QRect Placement() { return Bounds(); }
  // Shows or hides the control, which is visible once it has a parent.
  virtual void SetVisible(bool visible) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // The control's Parent has just changed from `before`.
  virtual void ParentChanged(TWinControl* before) = 0;
  virtual void Invalidate() = 0;
  virtual void SetColor(QColor color) = 0;
  virtual void FontChanged() = 0;
  // The widget that shows the control and the control's top-left in it; none while a painted
  // control has no parent.
  virtual QWidget* Host() const = 0;
  virtual QPoint Origin() = 0;
  // The control's own widget; none for a lightweight control.
  virtual QWidget* OwnWidget() const { return nullptr; }
  // The font the control shows its text in.
  virtual QFont Font() const = 0;
  // What a screen reader is told about the control.
  virtual QAccessibleInterface* Accessible() = 0;
  // The lightweight controls of which this is the parent; only a windowed control has them.
  virtual qt::PaintedIndex* Painted() { return nullptr; }
  // The pointer came onto the control, or left it, with no button down.
  virtual void Hover(bool) {}
  // Another control of the same parent went down in the radio group.
  virtual void GroupDown(int) {}
  // The pixels of the bitmap that the control shows changed there, or the bitmap is being
  // freed, and the control's Weak reference to it is empty already.
  virtual void PictureChanged(const QRect&) {}
  // Whether the control makes its clicks itself (a push button, a list, a speed button) rather
  // than taking a left press and release over it as one.
  virtual bool ClicksItself() const { return false; }

  // The router of the window the control is in; none for a control outside every form.
  qt::Router* WindowRouter() const;

  TControl& control;
  // The label whose FocusControl this is, which names it to a screen reader.
  Weak<TControl> label;

 protected:
  // The control owns its peer once it adopts it.
  explicit Impl(TControl& owner) : control(owner) {}

 private:
  // The router of the window whose top this control is.
  virtual qt::Router* OwnRouter() const { return nullptr; }
};

namespace qt {
using ControlPeer = detail::Impl<TControl>;
}  // namespace qt

}  // namespace forms
