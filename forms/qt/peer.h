#pragma once

// The Qt side of the layer: the widget behind each control and the one place where Qt's events
// become the platform's events. Only the layer's own sources include this.

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <exception>
#include <utility>

#include "forms/control.h"
#include "forms/qt/painted_index.h"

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

struct PaintedPeer;

struct ControlPeer {
  ControlPeer(QWidget* w, PeerLink* l) : widget(w), link(l) {}
  virtual ~ControlPeer() = default;
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;

  // None for a control that its parent paints.
  QPointer<QWidget> widget;
  PeerLink* link = nullptr;
  PaintedPeer* painted = nullptr;
};

// A control without a window of its own: its parent paints it and finds it under the mouse, so
// that a window holding thousands of them costs Qt no more than a window holding none.
struct PaintedPeer : ControlPeer {
  explicit PaintedPeer(TControl* owner);
  ~PaintedPeer() override;

  // Where the control lies in its parent's client area.
  virtual QRect Bounds() { return bounds; }
  // Paints the control in its own coordinates; the painter is clipped to what needs it.
  virtual void Paint(QPainter& painter) = 0;
  virtual QAccessible::Role Role() const = 0;
  virtual QString Name() const { return {}; }
  virtual void AddState(QAccessible::State&) const {}
  // The pointer came onto the control, or left it, with no button down.
  virtual void Hover(bool) {}

  TControl* const control;
  QRect bounds;
  bool enabled = true;
  QAccessible::Id accessible = 0;

  // Where the parent's index holds the control, and its place in the painting order there.
  enum class Indexed { No, Pending, InCells, Large } indexed = Indexed::No;
  QRect indexedBounds;
  std::uint64_t order = 0;
};

// The widget that shows the control: its own, or for a painted control its parent's; none
// while a painted control has no parent.
QWidget* HostOf(const TControl* control);
// The font the control shows its text in.
QFont FontOf(const TControl* control);
// The colour behind a painted control: its own once set, else its parent's.
QColor BackgroundOf(const TControl* control);
// What a screen reader is told about the control.
QAccessibleInterface* AccessibleOf(const TControl* control);
// Lets forms and panels tell screen readers of the controls they paint; before the first form.
void InstallAccessibility();

// Turns Qt's events into calls of the control's event methods.
struct Dispatch {
  static QWidget* Widget(const TControl* c) { return c->peer_->widget; }
  static void Mouse(TControl* control, QWidget* source, QMouseEvent* e);
  static bool Key(TWinControl* control, QKeyEvent* e);
  static void FocusIn(TWinControl* control);
  static void FocusOut(TWinControl* control, QFocusEvent* e);
  static void Click(TControl* control);
  static void Resized(TWinControl* control);
  // The pointer left the control's widget.
  static void Leave(TWinControl* control);
  // Paints the parent's painted controls that meet the area, in creation order.
  static void PaintControls(const TWinControl* parent, QPainter& painter, const QRect& area);
  // A painted control's bounds changed: its parent finds it by the new ones from now on.
  static void Reindex(TControl* control);
  // The top painted control that takes the mouse at a point of the parent's client area.
  static TControl* ControlAt(const TWinControl* parent, QPoint at);
  static const std::vector<TControl*>& ControlsOf(const TWinControl* parent) {
    return parent->controls_;
  }
  static PaintedPeer* Painted(const TControl* control) { return control->peer_->painted; }
  static bool ColorSet(const TControl* control) { return control->colorSet_; }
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
  void leaveEvent(QEvent* e) override {
    Base::leaveEvent(e);
    if (auto* w = dynamic_cast<TWinControl*>(control)) Dispatch::Leave(w);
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
