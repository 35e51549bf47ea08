#pragma once

// The Qt side of a control: its peer, of one of two kinds. A windowed control's peer is a Qt
// widget of its own (WidgetPeer); a lightweight control's peer is painted and hit-tested by its
// parent's widget (PaintedPeer). TControl's accessors each delegate to the peer, whatever its
// kind. Only the layer's own sources include this.

#include <QAccessible>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "forms/control.h"
#include "forms/qt/event_log.h"
#include "forms/qt/router.h"

namespace forms::qt {

class PaintedIndex;
class PaintedPeer;

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;

  static ControlPeer& Of(const TControl& control) { return *control.peer_; }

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
  // The font the control shows its text in.
  virtual QFont Font() const = 0;
  // What a screen reader is told about the control.
  virtual QAccessibleInterface* Accessible() = 0;

  TControl& control;

 protected:
  // The control owns its peer from here on.
  explicit ControlPeer(TControl& owner) : control(owner) { owner.peer_.reset(this); }
};

// The widget behind a windowed control. The widget outlives the control by at most one turn of
// the event loop: a handler may free the control whose event Qt is still delivering, so the
// control's end cuts the link and leaves the deletion to the event loop.
class WidgetPeer : public ControlPeer {
 public:
  ~WidgetPeer() override;

  static WidgetPeer& Of(const TWinControl& control) {
    return static_cast<WidgetPeer&>(ControlPeer::Of(control));
  }

  QRect Bounds() override { return widget->geometry(); }
  void SetBounds(const QRect& bounds) override { widget->setGeometry(bounds); }
  void SetVisible(bool visible) override;
  bool Enabled() const override { return widget->isEnabled(); }
  void SetEnabled(bool enabled) override { widget->setEnabled(enabled); }
  void ParentChanged(TWinControl* before) override;
  void Invalidate() override { widget->update(); }
  void SetColor(QColor color) override;
  void FontChanged() override;
  QWidget* Host() const override { return widget; }
  QPoint Origin() override { return {}; }
  QFont Font() const override { return widget->font(); }
  QAccessibleInterface* Accessible() override;

  // The painted controls of which this is the parent, found by place.
  PaintedIndex& Painted();

  QWidget* const widget;
  // The label whose FocusControl this is, which names it to a screen reader.
  Watched label;

 protected:
  WidgetPeer(TControl& owner, QWidget* widget, struct PeerLink& link);

 private:
  PeerLink& link_;
  std::unique_ptr<PaintedIndex> painted_;
};

// The link from a peer widget back to its control; cut when the control goes first.
struct PeerLink {
  TWinControl* control = nullptr;
};

// Mixes the link to the control and the event routing into a Qt widget class.
template <class Base>
class PeerWidget : public Base, public PeerLink {
 public:
  using Base::Base;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Route(QMouseEvent* e) {
    // The control under the pointer takes the event, so its parent never sees it.
    e->accept();
    if (control) Router::Mouse(*control, *this, e);
  }
};

// Each event goes to Qt's own handling first, then, unless a handler freed the control
// meanwhile, to the router.
template <class Base>
void PeerWidget<Base>::mousePressEvent(QMouseEvent* e) {
  Base::mousePressEvent(e);
  // Qt's default double-click handling comes back here; that press is routed below.
  if (e->type() != QEvent::MouseButtonDblClick) Route(e);
}
template <class Base>
void PeerWidget<Base>::mouseReleaseEvent(QMouseEvent* e) {
  Base::mouseReleaseEvent(e);
  Route(e);
}
template <class Base>
void PeerWidget<Base>::mouseMoveEvent(QMouseEvent* e) {
  Base::mouseMoveEvent(e);
  Route(e);
}
template <class Base>
void PeerWidget<Base>::mouseDoubleClickEvent(QMouseEvent* e) {
  // A second press in quick succession is still a press.
  Base::mouseDoubleClickEvent(e);
  Route(e);
}
template <class Base>
void PeerWidget<Base>::keyPressEvent(QKeyEvent* e) {
  // A handler that sets the key to 0 keeps it from the control's own handling.
  if (!control || !Router::Key(*control, e)) Base::keyPressEvent(e);
}
template <class Base>
void PeerWidget<Base>::focusInEvent(QFocusEvent* e) {
  Base::focusInEvent(e);
  if (control) Router::FocusIn(*control, e);
}
template <class Base>
void PeerWidget<Base>::focusOutEvent(QFocusEvent* e) {
  Base::focusOutEvent(e);
  if (control) Router::FocusOut(*control, e);
}
template <class Base>
void PeerWidget<Base>::leaveEvent(QEvent* e) {
  Base::leaveEvent(e);
  if (control) Router::Leave(*control);
}
template <class Base>
void PeerWidget<Base>::resizeEvent(QResizeEvent* e) {
  Base::resizeEvent(e);
  if (control) Router::Resized(*control);
}

// The widget of a windowed control, as the kind its peer was made with.
template <class W>
W& WidgetOf(const TWinControl& control) {
  return static_cast<W&>(*WidgetPeer::Of(control).widget);
}

// A control without a window of its own: its parent paints it and finds it under the mouse, so
// that a window holding thousands of them costs Qt no more than a window holding none.
class PaintedPeer : public ControlPeer {
 public:
  explicit PaintedPeer(TControl& owner) : ControlPeer(owner) {}
  ~PaintedPeer() override;

  static PaintedPeer& Of(const TControl& control) {
    return static_cast<PaintedPeer&>(ControlPeer::Of(control));
  }

  QRect Bounds() override { return bounds_; }
  void SetBounds(const QRect& bounds) override;
  QRect Placement() override { return bounds_; }
  void SetVisible(bool visible) override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  void ParentChanged(TWinControl* before) override;
  void Invalidate() override;
  void SetColor(QColor color) override;
  void FontChanged() override { Invalidate(); }
  QWidget* Host() const override;
  QPoint Origin() override { return Bounds().topLeft(); }
  QFont Font() const override;
  QAccessibleInterface* Accessible() override;

  // Paints the control in its own coordinates; the painter is clipped to what needs it.
  virtual void Paint(QPainter& painter) = 0;
  virtual QAccessible::Role Role() const = 0;
  virtual QString Name() const { return {}; }
  virtual void AddState(QAccessible::State&) const {}
  // What a screen reader may do with the control, by Qt's action names, and doing it.
  virtual QStringList ActionNames() const { return {}; }
  virtual void DoAction(const QString&) {}
  // The interfaces related to this control's, and how.
  virtual QList<QPair<QAccessibleInterface*, QAccessible::Relation>> Relations() const {
    return {};
  }
  // The pointer came onto the control, or left it, with no button down.
  virtual void Hover(bool) {}

  // Whether the control is shown and takes the mouse.
  bool Shown() const { return control.Visible; }
  // The colour behind the control: its own once set, else its parent's.
  QColor Background() const;

  // Where the parent's index holds the control, and its place in the painting order there.
  enum class Indexed { No, Pending, InCells, Large } indexed = Indexed::No;
  QRect indexedBounds;
  std::uint64_t order = 0;

 protected:
  // The bounds changed: the parent finds the control by the new ones from now on.
  void Reindex();
  // Repaints the control's place, shown or not.
  void Repaint();

  QRect bounds_;

 private:
  bool enabled_ = true;
  // The control's own colour, once set; until then it shows its parent's.
  std::optional<QColor> color_;
  QAccessible::Id accessible_ = 0;
};

// Gives a control its peer: for a lightweight control the painted peer T, for a windowed one
// a widget peer with a new widget T (a PeerWidget).
template <class T, class... Args>
T& MakePeer(TControl& control, Args&&... args) {
  if constexpr (std::is_base_of_v<PaintedPeer, T>) {
    return *new T(control, std::forward<Args>(args)...);
  } else {
    struct Made : WidgetPeer {
      Made(TControl& c, T* w) : WidgetPeer(c, w, *w) {}
    };
    auto* widget = new T(std::forward<Args>(args)...);
    widget->control = &static_cast<TWinControl&>(control);
    widget->setMouseTracking(true);
    new Made(control, widget);
    return *widget;
  }
}

// Lets forms and panels tell screen readers of the controls they paint; before the first form.
void InstallAccessibility();

}  // namespace forms::qt
