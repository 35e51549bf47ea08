#pragma once

// Where an event goes. Qt hands each event to the widget under the pointer or with the focus;
// the router turns it into a call of the right control's event method: the lightweight control
// under the pointer, the one that took the press, or the one that holds the capture; the
// focused control for keys, and OnEnter/OnExit only for moves of the focus inside the window.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>
#include <QWidget>

#include "forms/component.h"
#include "forms/qt/after_painting.h"

namespace forms {
class TControl;
class TWinControl;
}  // namespace forms

namespace forms::qt {

class WidgetLink;

// Hands a key to the control's OnKeyDown; true when a handler set the key to 0, keeping it from
// the widget's own handling.
bool TakeKey(TWinControl& control, QKeyEvent* e);

// One router a form's window, owned by the form's widget.
class Router {
 public:
  explicit Router(QWidget& window) : afterPainting(window) {}

  // Qt's events at a control's own widget, the link back to the control.
  static void Mouse(WidgetLink& link, QWidget& source, QMouseEvent* e);
  void FocusIn(TWinControl& control);
  static void FocusOut(TWinControl& control, QFocusEvent* e);
  void Leave(TWinControl& control);

  bool Captured(const TControl& control) const { return capture_.get() == &control; }
  void SetCapture(TControl* control) { capture_ = control; }

  // What waits until the window's paints that run handlers are over.
  AfterPainting afterPainting;

 private:
  void Hover(TControl* control);

  Weak<TControl> capture_;
  // The lightweight control that took the press of the buttons now down, if one did.
  Weak<TControl> pressed_;
  bool pressing_ = false;
  // The control that took the first press, which clicks if the last release is over it.
  Weak<TControl> clicking_;
  // The lightweight control under the pointer while no button is down.
  Weak<TControl> hovered_;
  // The control that the focus last entered; re-activating the window enters it no more.
  Weak<TWinControl> entered_;
};

}  // namespace forms::qt
