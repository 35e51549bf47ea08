#pragma once

// The link from a windowed control's widget back to its control, which the router and the
// screen readers' interfaces follow from a widget that Qt gives them.

#include <QAccessibleInterface>

#include "forms/component.h"
#include "forms/control.h"

namespace forms::qt {

class Router;

// What every widget of a windowed control has: the link back to its control, which is empty
// once the control begins to be freed. The widget outlives the control by at most one turn of
// the event loop, since Qt may still be delivering an event to it.
class WidgetLink {
 public:
  Weak<TWinControl> control;
  // Set on a form's window, which routes the events of every control in it.
  Router* router = nullptr;

  virtual bool ClicksItself() const { return false; }
  // Repaints all that shows the control.
  virtual void Repaint() = 0;
  // What a screen reader is told of the control, if the widget's own is not enough.
  virtual QAccessibleInterface* MakeAccessible() { return nullptr; }

 protected:
  ~WidgetLink() = default;
};

}  // namespace forms::qt
