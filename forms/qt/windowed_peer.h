#pragma once

// A windowed control's side in Qt: its widget, a ControlWidget, which takes Qt's events for it,
// and its peer, WindowedPeer.

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <memory>
#include <utility>

#include "forms/qt/delivery.h"
#include "forms/qt/peer.h"
#include "forms/qt/router.h"
#include "forms/qt/widget_link.h"

namespace forms::qt {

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
  // Qt's own handling may run a nested event loop (a box that a handler opens) in which this
  // widget is deleted: each handler goes on only while it Survives.
  void mousePressEvent(QMouseEvent* e) override {
    if (!Survives(*this, [&] { Base::mousePressEvent(e); })) return;
    // Qt's default double-click handling comes back here; that press is routed below.
    if (e->type() != QEvent::MouseButtonDblClick) Router::Mouse(*this, *this, e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (Survives(*this, [&] { Base::mouseReleaseEvent(e); })) Router::Mouse(*this, *this, e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (Survives(*this, [&] { Base::mouseMoveEvent(e); })) Router::Mouse(*this, *this, e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // A second press in quick succession is still a press.
    if (Survives(*this, [&] { Base::mouseDoubleClickEvent(e); })) Router::Mouse(*this, *this, e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    // A handler that sets the key to 0 keeps it from the control's own handling.
    if (!control || !TakeKey(*control.get(), e)) Base::keyPressEvent(e);
    // A key the control does not use goes no further: its parent, the form, never gets it.
    e->accept();
  }
  void focusInEvent(QFocusEvent* e) override {
    if (!Survives(*this, [&] { Base::focusInEvent(e); })) return;
    if (TWinControl* c = control.get())
      if (Router* router = c->Impl().WindowRouter()) router->FocusIn(*c);
  }
  void focusOutEvent(QFocusEvent* e) override {
    if (!Survives(*this, [&] { Base::focusOutEvent(e); })) return;
    if (TWinControl* c = control.get()) Router::FocusOut(*c, e);
  }
  void leaveEvent(QEvent* e) override {
    if (!Survives(*this, [&] { Base::leaveEvent(e); })) return;
    if (TWinControl* c = control.get())
      if (Router* router = c->Impl().WindowRouter()) router->Leave(*c);
  }
  void resizeEvent(QResizeEvent* e) override {
    if (!Survives(*this, [&] { Base::resizeEvent(e); })) return;
    if (TWinControl* c = control.get()) c->AlignControls();
  }
};

// A windowed control's peer, with a new widget T (a ControlWidget), for the control to adopt.
template <class T, class... Args>
std::unique_ptr<ControlPeer> MakeWidget(TWinControl& control, Args&&... args) {
  auto* widget = new T(std::forward<Args>(args)...);
  widget->setMouseTracking(true);
  return std::make_unique<WindowedPeer>(control, widget, *widget);
}

// The widget T of a windowed control, which its peer holds.
template <class T>
T& Widget(const TControl& control) {
  return static_cast<T&>(*control.Impl().OwnWidget());
}

}  // namespace forms::qt
