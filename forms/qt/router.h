#pragma once

// Where an event goes. Qt hands each event to the widget under the pointer or with the focus;
// the router turns it into a call of the right control's event method: the lightweight control
// under the pointer, the one that took the press, or the one that holds the capture; the
// focused control for keys, and OnEnter/OnExit only for moves of the focus inside the window.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <string>

#include "forms/component.h"

namespace forms {
class TControl;
class TWinControl;
class TEdit;
class TListBox;
class TTimer;
struct TRect;
struct TOwnerDrawState;
}  // namespace forms

namespace forms::qt {

class PaintedPeer;

// A control that may be freed while something still points at it: read only while alive.
class Watched {
 public:
  Watched() = default;
  Watched(TControl* control);
  TControl* get() const { return alive_ ? control_ : nullptr; }
  // Whether it named a control that is freed now.
  bool Gone() const { return control_ && !alive_; }

 private:
  TControl* control_ = nullptr;
  TComponent::Alive alive_{nullptr};
};

// One router a form's window, owned by the form's widget.
class Router {
 public:
  explicit Router(QWidget& window) : window_(window) {}

  // The router of the window the control is in; none for a control outside every form.
  static Router* Of(const TControl& control);

  // Qt's events at a control's own widget.
  static void Mouse(TControl& control, QWidget& source, QMouseEvent* e);
  // True when a handler set the key to 0, keeping it from the widget's own handling.
  static bool Key(TWinControl& control, QKeyEvent* e);
  static void FocusIn(TWinControl& control, QFocusEvent* e);
  static void FocusOut(TWinControl& control, QFocusEvent* e);
  static void Leave(TWinControl& control);
  static void Resized(TWinControl& control);

  // Events that Qt's widgets report as signals.
  static void Click(TControl& control);
  static void Change(TEdit& edit);
  static void Timer(TTimer& timer);
  static void DrawItem(TListBox& list, int index, const TRect& rect, TOwnerDrawState state);

  // The parent's lightweight controls: painted where they meet the area, in creation order,
  // and the top one that takes the mouse at a point of the parent's client area.
  static void PaintControls(const TWinControl& parent, QPainter& painter, const QRect& area);
  static PaintedPeer* ControlAt(const TWinControl& parent, QPoint at);

  bool Captured(const TControl& control) const { return capture_.get() == &control; }
  void SetCapture(TControl* control) { capture_ = control; }

 private:
  void RouteMouse(TControl& control, QWidget& source, QMouseEvent* e);
  void Hover(TControl* control);
  void ReportLater(const std::string& text);

  QWidget& window_;
  Watched capture_;
  // The lightweight control that took the press of the buttons now down, if one did.
  Watched pressed_;
  bool pressing_ = false;
  // The lightweight control under the pointer while no button is down.
  Watched hovered_;
  // The control that the focus last entered; re-activating the window enters it no more.
  Watched entered_;
  // An error of owner drawing waits for the end of painting to be shown.
  bool reportPending_ = false;
};

}  // namespace forms::qt
