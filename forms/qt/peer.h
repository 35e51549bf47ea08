#pragma once

// The Qt side of a control: its peer, of one of two kinds. A windowed control's peer
// (WindowedPeer) has a Qt widget of its own, a ControlWidget; a lightweight control's peer
// (PaintedPeer) is painted and hit-tested by its parent's widget. TControl's accessors each
// delegate to the peer, whatever its kind. Only the layer's own sources include this.

#include <QAccessible>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "forms/control.h"
#include "forms/qt/router.h"

namespace forms::qt {

class PaintedIndex;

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
  // The control's own widget; none for a lightweight control.
  virtual QWidget* OwnWidget() const { return nullptr; }
  // The font the control shows its text in.
  virtual QFont Font() const = 0;
  // What a screen reader is told about the control.
  virtual QAccessibleInterface* Accessible() = 0;
  // The lightweight controls of which this is the parent; only a windowed control has them.
  virtual PaintedIndex* Painted() { return nullptr; }
  // The pointer came onto the control, or left it, with no button down.
  virtual void Hover(bool) {}
  // Another control of the same parent went down in the radio group.
  virtual void GroupDown(int) {}
  // Whether the control makes its clicks itself (a push button, a list, a speed button) rather
  // than taking a left press and release over it as one.
  virtual bool ClicksItself() const { return false; }

  // The router of the window the control is in; none for a control outside every form.
  Router* WindowRouter() const;

  TControl& control;
  // The label whose FocusControl this is, which names it to a screen reader.
  Weak<TControl> label;

 protected:
  // The control owns its peer from here on.
  explicit ControlPeer(TControl& owner) : control(owner) { owner.peer_.reset(this); }

 private:
  // The router of the window whose top this control is.
  virtual Router* OwnRouter() const { return nullptr; }
};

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

// The peer of a windowed control.
class WindowedPeer final : public ControlPeer {
 public:
  WindowedPeer(TWinControl& owner, QWidget* widget, WidgetLink& link);
  ~WindowedPeer() override;

  QRect Bounds() override { return widget->geometry(); }
  void SetBounds(const QRect& bounds) override;
  void SetVisible(bool visible) override;
  bool Enabled() const override { return widget->isEnabled(); }
  void SetEnabled(bool enabled) override { widget->setEnabled(enabled); }
  void ParentChanged(TWinControl* before) override;
  void Invalidate() override { link_.Repaint(); }
  void SetColor(QColor color) override;
  void FontChanged() override;
  QWidget* Host() const override { return widget; }
  QPoint Origin() override { return {}; }
  QWidget* OwnWidget() const override { return widget; }
  QFont Font() const override { return widget->font(); }
  QAccessibleInterface* Accessible() override;
  PaintedIndex* Painted() override;
  bool ClicksItself() const override { return link_.ClicksItself(); }

  QWidget* const widget;

 private:
  Router* OwnRouter() const override { return link_.router; }

  WidgetLink& link_;
  std::unique_ptr<PaintedIndex> painted_;
};

// A Qt widget class made the widget of a windowed control: each event goes to Qt's own handling
// first, then, unless a handler freed the control meanwhile, to the control.
template <class Base>
class ControlWidget : public Base, public WidgetLink {
 public:
  using Base::Base;

  void Repaint() override { this->update(); }

 protected:
  // Runs Qt's own handling, which may run a nested event loop (a box that a handler opens) in
  // which this widget is deleted; true while the widget is still there to go on with.
  template <class Call>
  bool Survives(Call base) {
    const QPointer<QWidget> self(this);
    base();
    return bool(self);
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (!Survives([&] { Base::mousePressEvent(e); })) return;
    // Qt's default double-click handling comes back here; that press is routed below.
    if (e->type() != QEvent::MouseButtonDblClick) Router::Mouse(*this, *this, e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (Survives([&] { Base::mouseReleaseEvent(e); })) Router::Mouse(*this, *this, e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (Survives([&] { Base::mouseMoveEvent(e); })) Router::Mouse(*this, *this, e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // A second press in quick succession is still a press.
    if (Survives([&] { Base::mouseDoubleClickEvent(e); })) Router::Mouse(*this, *this, e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    // A handler that sets the key to 0 keeps it from the control's own handling.
    if (!control || !TakeKey(*control.get(), e)) Base::keyPressEvent(e);
    // A key the control does not use goes no further: its parent, the form, never gets it.
    e->accept();
  }
  void focusInEvent(QFocusEvent* e) override {
    if (!Survives([&] { Base::focusInEvent(e); })) return;
    if (TWinControl* c = control.get())
      if (Router* router = ControlPeer::Of(*c).WindowRouter()) router->FocusIn(*c);
  }
  void focusOutEvent(QFocusEvent* e) override {
    if (!Survives([&] { Base::focusOutEvent(e); })) return;
    if (TWinControl* c = control.get()) Router::FocusOut(*c, e);
  }
  void leaveEvent(QEvent* e) override {
    if (!Survives([&] { Base::leaveEvent(e); })) return;
    if (TWinControl* c = control.get())
      if (Router* router = ControlPeer::Of(*c).WindowRouter()) router->Leave(*c);
  }
  void resizeEvent(QResizeEvent* e) override {
    if (!Survives([&] { Base::resizeEvent(e); })) return;
    if (TWinControl* c = control.get()) c->AlignControls();
  }
};

// A control without a window of its own: its parent paints it and finds it under the mouse, so
// that a window holding thousands of them costs Qt no more than a window holding none.
class PaintedPeer : public ControlPeer {
 public:
  explicit PaintedPeer(TControl& owner) : ControlPeer(owner) {}
  ~PaintedPeer() override;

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
  // The painted controls of the parent, if it has one.
  PaintedIndex* Siblings() const;

  QRect bounds_;

 private:
  bool enabled_ = true;
  // The control's own colour, once set; until then it shows its parent's.
  std::optional<QColor> color_;
  QAccessible::Id accessible_ = 0;
};

// Gives a lightweight control its painted peer T.
template <class T, class C>
T& MakePeer(C& control) {
  return *new T(control);
}

// Gives a windowed control its peer, with a new widget T (a ControlWidget), which it returns.
template <class T, class... Args>
T& MakeWidget(TWinControl& control, Args&&... args) {
  auto* widget = new T(std::forward<Args>(args)...);
  widget->setMouseTracking(true);
  new WindowedPeer(control, widget, *widget);
  return *widget;
}

// Lets forms and panels tell screen readers of the controls they paint; before the first form.
void InstallAccessibility();
// The words that name or describe the control to a screen reader changed: tells it.
void WordsChanged(const TControl& control);
// Whether a screen reader listens to what the controls tell, or a test in its place.
bool Listening();
// Tells it the event.
void Send(QAccessibleEvent& event);
// From now on the events go to the listener instead of the screen reader; none undoes it.
void ListenInstead(void (*listener)(QAccessibleEvent*));

}  // namespace forms::qt
