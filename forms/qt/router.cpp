#include "forms/qt/router.h"

#include "forms/qt/delivery.h"
#include "forms/qt/input_codes.h"
#include "forms/qt/painted_controls.h"
#include "forms/qt/painted_peer.h"
#include "forms/qt/widget_link.h"

namespace forms::qt {

bool TakeKey(TWinControl& control, QKeyEvent* e) {
  Word key = VirtualKey(e);
  TShiftState shift = ShiftOf(e->modifiers(), Qt::NoButton);
  // AltGr is Ctrl and Alt together, as Windows reports it.
  if (e->key() == Qt::Key_AltGr) shift.flags |= ssCtrl | ssAlt;
  control.KeyDown(key, shift);
  return key == 0;
}

void Router::Mouse(WidgetLink& link, QWidget& source, QMouseEvent* e) {
  // The control under the pointer takes the event, so its parent never sees it.
  e->accept();
  TWinControl* control = link.control.get();
  Router* router = control ? control->Impl().WindowRouter() : nullptr;
  if (!router) return;
  Router& r = *router;
  TWinControl& parent = *control;
  QPoint pos = e->position().toPoint();
  TControl* target = &parent;
  // A press on a lightweight control sends it everything until all buttons are up again.
  const bool firstPress =
      (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
      e->buttons() == e->button();
  const bool lastRelease = e->type() == QEvent::MouseButtonRelease && e->buttons() == Qt::NoButton;
  const auto at = [&parent](QPoint p) {
    PaintedPeer* peer = PaintedControlAt(parent, p);
    return peer ? &peer->control : nullptr;
  };
  if (firstPress) {
    r.pressing_ = true;
    r.pressed_ = at(pos);
  } else if (e->buttons() == Qt::NoButton && !lastRelease) {
    // The release went elsewhere (a message box took it, say).
    r.pressing_ = false;
    r.clicking_ = nullptr;
  }
  // The rest of a press on a control that a handler freed goes nowhere.
  if (r.pressing_ && r.pressed_.Gone()) {
    if (lastRelease) {
      r.pressing_ = false;
      r.pressed_ = nullptr;
    }
    return;
  }
  TControl* painted = r.pressing_ ? r.pressed_.get() : at(pos);
  if (painted && painted->Parent == &parent) {
    target = painted;
    pos -= painted->Impl().Bounds().topLeft();
  }
  if (lastRelease) {
    r.pressing_ = false;
    r.pressed_ = nullptr;
  }
  if (!r.pressing_) r.Hover(lastRelease ? at(e->position().toPoint()) : painted);
  if (TControl* holder = r.capture_.get(); holder && holder != target) {
    ControlPeer& peer = holder->Impl();
    QWidget* host = peer.Host();
    if (host && host->window() == source.window()) {
      target = holder;
      pos = host->mapFromGlobal(e->globalPosition().toPoint()) - peer.Origin();
    }
  }
  const TShiftState shift = ShiftOf(e->modifiers(), e->buttons());
  const TMouseButton button = ButtonOf(e->button());
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (firstPress) r.clicking_ = e->button() == Qt::LeftButton ? target : nullptr;
      target->MouseDown(button, shift, pos.x(), pos.y());
      break;
    case QEvent::MouseButtonRelease:
      if (lastRelease) {
        ControlPeer& peer = target->Impl();
        const bool clicks = r.clicking_.get() == target && e->button() == Qt::LeftButton &&
                            !peer.ClicksItself() &&
                            QRect(QPoint(), peer.Bounds().size()).contains(pos);
        r.clicking_ = nullptr;
        // The click comes before the release, as on the platform.
        if (clicks) {
          if (!Survives(*target, [&] { target->Click(); })) return;
        }
      }
      target->MouseUp(button, shift, pos.x(), pos.y());
      break;
    case QEvent::MouseMove:
      target->MouseMove(shift, pos.x(), pos.y());
      break;
    default:
      break;
  }
}

void Router::Hover(TControl* control) {
  TControl* before = hovered_.get();
  if (control == before) return;
  hovered_ = control;
  if (before) before->Impl().Hover(false);
  if (control) control->Impl().Hover(true);
}

void Router::Leave(TWinControl& control) {
  TControl* hovered = hovered_.get();
  if (hovered && hovered->Parent == &control) Hover(nullptr);
}

// The focus entering and leaving a control of the window. The window losing the keyboard to
// another one (a message box, another program) is neither: the control keeps being the one
// entered, and gets no OnEnter again when the window comes back.
void Router::FocusIn(TWinControl& control) {
  if (entered_.get() == &control) return;
  entered_ = &control;
  control.DoEnter();
}

void Router::FocusOut(TWinControl& control, QFocusEvent* e) {
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  Router* router = control.Impl().WindowRouter();
  if (router && router->entered_.get() == &control) router->entered_ = nullptr;
  control.DoExit();
}

}  // namespace forms::qt
