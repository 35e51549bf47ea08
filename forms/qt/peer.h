#pragma once

// The Qt side of the layer: the widget behind each control and the one place where Qt's events
// become the platform's events. Only the layer's own sources include this.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <utility>

#include "forms/control.h"

namespace forms::qt {

// Reports an exception that escaped a handler in the error message box; the program goes on.
void ShowException(const std::exception* error);

// Runs a handler at the dispatch boundary: nothing thrown there travels through Qt.
template <class F>
void Guard(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ShowException(&e);
  } catch (...) {
    ShowException(nullptr);
  }
}

// Every peer widget carries a link back to its control, cut when the control goes first.
struct PeerLink {
  TControl* control = nullptr;
};

struct ControlPeer {
  QPointer<QWidget> widget;
  PeerLink* link = nullptr;
};

// The control holding the mouse capture, if any.
TControl* CaptureControl();

// Turns Qt's events into calls of the control's event methods.
struct Dispatch {
  static QWidget* Widget(const TControl* c) { return c->peer_->widget; }
  static void Mouse(TControl* control, QWidget* source, QMouseEvent* e);
  static bool Key(TWinControl* control, QKeyEvent* e);
  static void FocusIn(TWinControl* control);
  static void FocusOut(TWinControl* control, QFocusEvent* e);
  static void Click(TControl* control);
  static void Resized(TWinControl* control);
};

inline QWidget* WidgetOf(const TControl* control) {
  return Dispatch::Widget(control);
}

// Mixes the control link and the event routing into a Qt widget class.
template <class Base>
class Peer : public Base, public PeerLink {
 public:
  template <class... Args>
  explicit Peer(TControl* owner, Args&&... args) : Base(std::forward<Args>(args)...) {
    control = owner;
    Base::setMouseTracking(true);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    Base::mousePressEvent(e);
    // Qt's default double-click handling comes back here; that press is routed below.
    if (e->type() != QEvent::MouseButtonDblClick) Route(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    Base::mouseReleaseEvent(e);
    Route(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    Base::mouseMoveEvent(e);
    Route(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // A second press in quick succession is still a press.
    Base::mouseDoubleClickEvent(e);
    Route(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    auto* w = dynamic_cast<TWinControl*>(control);
    // A handler that sets the key to 0 keeps it from the control's own handling.
    if (!w || !Dispatch::Key(w, e)) Base::keyPressEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    Base::focusInEvent(e);
    if (auto* w = dynamic_cast<TWinControl*>(control)) Dispatch::FocusIn(w);
  }
  void focusOutEvent(QFocusEvent* e) override {
    Base::focusOutEvent(e);
    if (auto* w = dynamic_cast<TWinControl*>(control)) Dispatch::FocusOut(w, e);
  }
  void resizeEvent(QResizeEvent* e) override {
    Base::resizeEvent(e);
    if (auto* w = dynamic_cast<TWinControl*>(control)) Dispatch::Resized(w);
  }

 private:
  void Route(QMouseEvent* e) {
    // The control under the pointer takes the event, so its parent never sees it.
    e->accept();
    if (control) Dispatch::Mouse(control, this, e);
  }
};

}  // namespace forms::qt
