#include "forms/qt/router.h"

#include <QMetaObject>
#include <QPointer>

#include "forms/edit.h"
#include "forms/listbox.h"
#include "forms/qt/form_widget.h"
#include "forms/qt/painted_index.h"
#include "forms/qt/peer.h"
#include "forms/timer.h"

namespace forms::qt {

namespace {

TShiftState ShiftOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons) {
  unsigned flags = 0;
  if (keys & Qt::ShiftModifier) flags |= ssShift;
  if (keys & Qt::AltModifier) flags |= ssAlt;
  if (keys & Qt::ControlModifier) flags |= ssCtrl;
  if (buttons & Qt::LeftButton) flags |= ssLeft;
  if (buttons & Qt::RightButton) flags |= ssRight;
  if (buttons & Qt::MiddleButton) flags |= ssMiddle;
  return {flags};
}

TMouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

// The virtual key code of a Qt key, as the windowing system numbers its keys.
Word VirtualKey(const QKeyEvent* e) {
  const int key = e->key();
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
    return Word(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return Word(VK_F1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    default:
      return Word(key & 0xFFFF);
  }
}

}  // namespace

Watched::Watched(TControl* control) : control_(control), alive_(control) {}

Router* Router::Of(const TControl& control) {
  QWidget* host = ControlPeer::Of(control).Host();
  auto* form = host ? dynamic_cast<FormWidget*>(host->window()) : nullptr;
  return form ? &form->router : nullptr;
}

void Router::Mouse(TControl& control, QWidget& source, QMouseEvent* e) {
  if (Router* router = Of(control)) router->RouteMouse(control, source, e);
}

void Router::RouteMouse(TControl& control, QWidget& source, QMouseEvent* e) {
  QPoint pos = e->position().toPoint();
  TControl* target = &control;
  // A press on a lightweight control sends it everything until all buttons are up again.
  if (auto* parent = dynamic_cast<TWinControl*>(&control)) {
    const bool firstPress =
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
        e->buttons() == e->button();
    const bool lastRelease =
        e->type() == QEvent::MouseButtonRelease && e->buttons() == Qt::NoButton;
    const auto at = [parent](QPoint p) {
      PaintedPeer* peer = ControlAt(*parent, p);
      return peer ? &peer->control : nullptr;
    };
    if (firstPress) {
      pressing_ = true;
      pressed_ = at(pos);
    } else if (e->buttons() == Qt::NoButton && !lastRelease) {
      // The release went elsewhere (a message box took it, say).
      pressing_ = false;
    }
    // The rest of a press on a control that a handler freed goes nowhere.
    if (pressing_ && pressed_.Gone()) {
      if (lastRelease) {
        pressing_ = false;
        pressed_ = {};
      }
      return;
    }
    TControl* painted = pressing_ ? pressed_.get() : at(pos);
    if (painted && painted->parent_ == parent) {
      target = painted;
      pos -= PaintedPeer::Of(*painted).Bounds().topLeft();
    }
    if (lastRelease) {
      pressing_ = false;
      pressed_ = {};
    }
    if (!pressing_) Hover(lastRelease ? at(e->position().toPoint()) : painted);
  }
  if (TControl* holder = capture_.get(); holder && holder != target) {
    ControlPeer& peer = ControlPeer::Of(*holder);
    QWidget* host = peer.Host();
    if (host && host->window() == source.window()) {
      target = holder;
      pos = host->mapFromGlobal(e->globalPosition().toPoint()) - peer.Origin();
    }
  }
  if (target->Destroying()) return;
  const TShiftState shift = ShiftOf(e->modifiers(), e->buttons());
  const TMouseButton button = ButtonOf(e->button());
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      target->MouseDown(button, shift, pos.x(), pos.y());
      break;
    case QEvent::MouseButtonRelease:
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
  if (before) PaintedPeer::Of(*before).Hover(false);
  if (control) PaintedPeer::Of(*control).Hover(true);
}

void Router::Leave(TWinControl& control) {
  Router* router = Of(control);
  if (!router) return;
  TControl* hovered = router->hovered_.get();
  if (hovered && hovered->parent_ == &control) router->Hover(nullptr);
}

bool Router::Key(TWinControl& control, QKeyEvent* e) {
  if (control.Destroying()) return false;
  Word key = VirtualKey(e);
  control.KeyDown(key, ShiftOf(e->modifiers(), Qt::NoButton));
  return key == 0;
}

// The focus entering and leaving a control of the window. The window losing the keyboard to
// another one (a message box, another program) is neither: the control keeps being the one
// entered, and gets no OnEnter again when the window comes back.
void Router::FocusIn(TWinControl& control, QFocusEvent*) {
  Router* router = Of(control);
  if (router) {
    if (router->entered_.get() == &control) return;
    router->entered_ = &control;
  }
  if (!control.Destroying()) control.DoEnter();
}

void Router::FocusOut(TWinControl& control, QFocusEvent* e) {
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  Router* router = Of(control);
  if (router && router->entered_.get() == &control) router->entered_ = {};
  if (!control.Destroying()) control.DoExit();
}

void Router::Resized(TWinControl& control) {
  if (!control.Destroying()) control.AlignControls();
}

void Router::Click(TControl& control) {
  if (!control.Destroying()) control.Click();
}

void Router::Change(TEdit& edit) {
  if (!edit.Destroying()) edit.Change();
}

void Router::Timer(TTimer& timer) {
  if (!timer.Destroying()) timer.Timer();
}

void Router::DrawItem(TListBox& list, int index, const TRect& rect, TOwnerDrawState state) {
  if (list.Destroying()) return;
  Router* router = Of(list);
  try {
    list.DrawItem(index, rect, state);
  } catch (const std::exception& e) {
    if (router) router->ReportLater(e.what());
  } catch (...) {
    if (router) router->ReportLater("Unknown error");
  }
}

// No message box may open inside a paint event: the error is reported once painting is done,
// one box at a time however many rows failed.
void Router::ReportLater(const std::string& text) {
  if (reportPending_) return;
  reportPending_ = true;
  // Dropped if the window goes first.
  QMetaObject::invokeMethod(
      &window_,
      [this, text, window = QPointer<QWidget>(&window_)] {
        const Exception error(text);
        ShowException(&error);
        if (window) reportPending_ = false;
      },
      Qt::QueuedConnection);
}

void Router::PaintControls(const TWinControl& parent, QPainter& painter, const QRect& area) {
  for (PaintedPeer* peer : WidgetPeer::Of(parent).Painted().Near(area)) {
    if (!peer->Shown()) continue;
    const QRect bounds = peer->Bounds();
    if (!bounds.intersects(area)) continue;
    painter.save();
    painter.setClipRect(bounds & area);
    painter.translate(bounds.topLeft());
    peer->Paint(painter);
    painter.restore();
  }
}

PaintedPeer* Router::ControlAt(const TWinControl& parent, QPoint at) {
  const auto near = WidgetPeer::Of(parent).Painted().Near(QRect(at, QSize(1, 1)));
  for (auto peer = near.rbegin(); peer != near.rend(); ++peer)
    if ((*peer)->Shown() && (*peer)->Enabled() && (*peer)->Bounds().contains(at)) return *peer;
  return nullptr;
}

}  // namespace forms::qt
