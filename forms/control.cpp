/*
 * Carries controls between the forms layer and Qt. A windowed control has a widget of its own,
 * while a painted one lives in its parent's widget and is drawn and hit-tested through the
 * parent's index of painted children. Dispatch turns Qt's mouse, key, focus and resize events into
 * calls on controls inside Guard. It routes the mouse to a painted child under the pointer, to the
 * child that took the first press, or to the control holding capture. The file-level capture,
 * pressed and hovered pointers are cleared in the control's destructor. Geometry, visibility and
 * colour setters go to the widget when there is one; otherwise they change the painted bounds and
 * repaint.
 */
#include "forms/control.h"

#include <QApplication>

#include <algorithm>

#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

using qt::WidgetOf;

// The control holding mouse capture. It gets the mouse events of its own window wherever the
// pointer is, and is emptied when it lets go or is destroyed.
TControl* captureControl = nullptr;

// Shift with the left button down gives ssShift | ssLeft.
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

// Any button other than right and middle counts as the left.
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
  // Qt gives digits and letters the same codes as the virtual keys, '0' to '9' and 'A' to 'Z', so
  // they pass unchanged.
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
    return Word(key);
  // Function keys keep their order: F5 gives VK_F1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return Word(VK_F1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab and is still the Tab key.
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
      // Any other key keeps the low 16 bits of its Qt code.
      return Word(key & 0xFFFF);
  }
}

}  // namespace

namespace qt {

// A painted control is shown by its parent's widget; the result is null for a painted control with
// no parent.
QWidget* HostOf(const TControl* control) {
  if (QWidget* w = WidgetOf(control)) return w;
  const TWinControl* parent = control->Parent;
  return parent ? WidgetOf(parent) : nullptr;
}

// Tried in order: the control's own widget font, then its Font if the program changed it, then the
// font of the widget it is painted on, then the default.
QFont FontOf(const TControl* control) {
  if (QWidget* w = WidgetOf(control)) return w->font();
  if (control->Font->Changed()) return ToQFont(*control->Font);
  const QWidget* host = HostOf(control);
  return host ? host->font() : DefaultFont();
}

QColor BackgroundOf(const TControl* control) {
  // A control whose colour was never set takes its parent's window colour; one with no parent uses
  // its own Color.
  if (Dispatch::ColorSet(control) || !control->Parent) return ToQColor(control->Color);
  return WidgetOf(control->Parent)->palette().color(QPalette::Window);
}

PaintedPeer::PaintedPeer(TControl* owner) : ControlPeer(nullptr, nullptr), control(owner) {
  // The painted pointer points at itself, so code reaching a control through peer_->painted finds
  // this peer.
  painted = this;
}

PaintedPeer::~PaintedPeer() {
  if (accessible) QAccessible::deleteAccessibleInterface(accessible);
}

namespace {

// Where a painted control lies in the window that shows it.
QRect BoundsOf(const TControl* control) {
  if (QWidget* w = WidgetOf(control)) return w->geometry();
  return Dispatch::Painted(control)->Bounds();
}

// The painted control that took the press of the buttons now down, if one did.
TControl* pressedControl = nullptr;
// Stays true from the first press to the last release, even when the press hit no painted child.
// Meanwhile no hover changes and no other child takes the events.
bool pressing = false;
// The painted control under the pointer while no button is down.
TControl* hoveredControl = nullptr;

void Hover(TControl* control) {
  // Nothing happens when the hover stays on the same control; otherwise the old control is told it
  // is left before the new one is told it is entered.
  if (control == hoveredControl) return;
  if (hoveredControl) Dispatch::Painted(hoveredControl)->Hover(false);
  hoveredControl = control;
  if (control) Dispatch::Painted(control)->Hover(true);
}

}  // namespace

void Dispatch::Reindex(TControl* control) {
  const TWinControl* parent = control->Parent;
  // Lets the parent's index hear that a painted child's bounds changed; a parent with no index has
  // nothing to update.
  if (parent && parent->index_) parent->index_->Moved(control);
}

void Dispatch::PaintControls(const TWinControl* parent, QPainter& painter, const QRect& area) {
  // The index is made only when a painted child is first inserted.
  if (!parent->index_) return;
  std::vector<TControl*> near;
  const bool found = parent->index_->Near(area, near);
  // The index's candidates are used when Near returns true; otherwise every child is tried. Each
  // child paints in its own coordinates, clipped to where its bounds meet the area.
  for (TControl* c : found ? near : parent->controls_) {
    PaintedPeer* peer = c->peer_->painted;
    if (!peer || !c->visible_) continue;
    const QRect bounds = peer->Bounds();
    if (!bounds.intersects(area)) continue;
    painter.save();
    painter.setClipRect(bounds & area);
    painter.translate(bounds.topLeft());
    peer->Paint(painter);
    painter.restore();
  }
}

TControl* Dispatch::ControlAt(const TWinControl* parent, QPoint at) {
  if (!parent->index_) return nullptr;
  std::vector<TControl*> near;
  const auto& controls =
      parent->index_->Near(QRect(at, QSize(1, 1)), near) ? near : parent->controls_;
  // Searches from the end, so the child painted last over a point wins. Only visible, enabled
  // painted children can be found.
  for (auto c = controls.rbegin(); c != controls.rend(); ++c) {
    PaintedPeer* peer = (*c)->peer_->painted;
    if (peer && (*c)->visible_ && peer->enabled && peer->Bounds().contains(at)) return *c;
  }
  return nullptr;
}

void Dispatch::Mouse(TControl* control, QWidget* source, QMouseEvent* e) {
  QPoint pos = e->position().toPoint();
  TControl* target = control;
  // A press on a painted control sends it everything until all buttons are up again.
  if (auto* parent = dynamic_cast<TWinControl*>(control)) {
    // A press is the first when its button is the only one down. Left then right gives Left|Right
    // on the second press, which is not a first press.
    const bool firstPress =
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
        e->buttons() == e->button();
    const bool lastRelease =
        e->type() == QEvent::MouseButtonRelease && e->buttons() == Qt::NoButton;
    if (firstPress) {
      pressing = true;
      pressedControl = ControlAt(parent, pos);
    } else if (e->buttons() == Qt::NoButton && !lastRelease) {
      // The release went elsewhere (a message box took it, say).
      pressing = false;
    }
    // While buttons are down, events go to the child that took the first press, even when that is
    // null; otherwise they go to the child under the pointer.
    TControl* painted = pressing ? pressedControl : ControlAt(parent, pos);
    // Only a direct child of this control takes the event, at a position relative to its top-left.
    // A click at (30, 20) on a child at (10, 5) gives (20, 15).
    if (painted && painted->parent_ == parent) {
      target = painted;
      pos -= BoundsOf(painted).topLeft();
    }
    if (lastRelease) {
      pressing = false;
      pressedControl = nullptr;
    }
    // After the last release, painted still names the pressed child, so the hover is worked out
    // afresh from the pointer.
    if (!pressing) Hover(lastRelease ? ControlAt(parent, e->position().toPoint()) : painted);
  }
  // Capture overrides the choice above only within the same window. The position is mapped from
  // the screen into the holder, then into the painted control.
  if (captureControl && captureControl != target) {
    QWidget* holder = HostOf(captureControl);
    if (holder && holder->window() == source->window()) {
      target = captureControl;
      pos = holder->mapFromGlobal(e->globalPosition().toPoint());
      if (!WidgetOf(captureControl)) pos -= BoundsOf(captureControl).topLeft();
    }
  }
  // A control being freed gets no events.
  if (target->Destroying()) return;
  const TShiftState shift = ShiftOf(e->modifiers(), e->buttons());
  const TMouseButton button = ButtonOf(e->button());
  Guard([&] {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      // A double click is delivered as another press.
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
  });
}

void Dispatch::Leave(TWinControl* control) {
  // When the pointer leaves a widget, the painted child it was hovering loses the hover.
  if (hoveredControl && hoveredControl->parent_ == control) Hover(nullptr);
}

bool Dispatch::Key(TWinControl* control, QKeyEvent* e) {
  if (control->Destroying()) return false;
  Word key = VirtualKey(e);
  Guard([&] { control->KeyDown(key, ShiftOf(e->modifiers(), Qt::NoButton)); });
  // Returns true when the handler set the key to 0, the sign that it took the key.
  return key == 0;
}

void Dispatch::FocusIn(TWinControl* control) {
  if (!control->Destroying()) Guard([&] { control->DoEnter(); });
}

void Dispatch::FocusOut(TWinControl* control, QFocusEvent* e) {
  // Only a move of the focus inside the window counts as leaving the control; another
  // application or a menu taking the keyboard does not.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  // Only focus moves that pass the check above reach OnExit.
  if (!control->Destroying()) Guard([&] { control->DoExit(); });
}

void Dispatch::Click(TControl* control) {
  if (!control->Destroying()) Guard([&] { control->Click(); });
}

void Dispatch::Resized(TWinControl* control) {
  // A resized windowed control refits its client-aligned children.
  if (!control->Destroying()) control->AlignControls();
}

}  // namespace qt

TControl::TControl(TComponent* owner, std::unique_ptr<qt::ControlPeer> peer)
    : TComponent(owner), Font(std::make_unique<TFont>()), peer_(std::move(peer)) {
  // Every change to Font reaches the widget, or repaints a painted control.
  Font->OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
  // Every file-level pointer to this control is cleared before it goes, so a later event cannot
  // name it.
  if (captureControl == this) captureControl = nullptr;
  if (qt::pressedControl == this) qt::pressedControl = nullptr;
  if (qt::hoveredControl == this) qt::hoveredControl = nullptr;
  // Repaints while the control still has its bounds and parent, so a painted control vanishes from
  // the parent's widget.
  Invalidate();
  if (parent_) parent_->Remove(this);
  if (QWidget* w = peer_->widget) {
    // The widget's link loses its control before the widget is deleted, so nothing reaching the
    // control through that link during deletion finds it.
    peer_->link->control = nullptr;
    delete w;
  }
}

namespace {

// Moves or resizes a control by changing its bounds; a painted one has its old and new places
// repainted. A label that waits to measure its text keeps waiting, unless repainting its old
// place measures it: only its width or height asks for the measure.
template <class Change>
void Place(TControl* control, Change change) {
  if (QWidget* w = WidgetOf(control)) {
    QRect bounds = w->geometry();
    change(bounds);
    return w->setGeometry(bounds);
  }
  qt::PaintedPeer* peer = qt::Dispatch::Painted(control);
  QRect bounds = peer->bounds;
  change(bounds);
  // An unchanged place repaints nothing.
  if (bounds == peer->bounds) return;
  // Repaints the old place first; that repaint may measure a label, so the change is applied again
  // to the bounds it left.
  control->Invalidate();
  // The repaint may have measured a label: change what it measured.
  bounds = peer->bounds;
  change(bounds);
  peer->bounds = bounds;
  // The index learns the new place before the new area is repainted.
  qt::Dispatch::Reindex(control);
  control->Invalidate();
}

}  // namespace

int TControl::GetLeft() const {
  if (QWidget* w = WidgetOf(this)) return w->x();
  return qt::Dispatch::Painted(this)->bounds.x();
}
int TControl::GetTop() const {
  if (QWidget* w = WidgetOf(this)) return w->y();
  return qt::Dispatch::Painted(this)->bounds.y();
}
int TControl::GetWidth() const {
  return qt::BoundsOf(this).width();
}
int TControl::GetHeight() const {
  return qt::BoundsOf(this).height();
}
void TControl::SetLeft(int value) {
  Place(this, [value](QRect& r) { r.moveLeft(value); });
}
void TControl::SetTop(int value) {
  Place(this, [value](QRect& r) { r.moveTop(value); });
}
void TControl::SetWidth(int value) {
  // A negative width becomes 0; the same holds for height.
  Place(this, [value](QRect& r) { r.setWidth(std::max(0, value)); });
}
void TControl::SetHeight(int value) {
  Place(this, [value](QRect& r) { r.setHeight(std::max(0, value)); });
}

// Each assignment goes through its setter, so each of the four that changes anything repaints its
// old and new place.
void TControl::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

bool TControl::GetVisible() const {
  return visible_;
}

void TControl::SetVisible(bool value) {
  if (QWidget* w = WidgetOf(this)) {
    // The flag is kept even without a parent, so SetParent can show the widget once it has one.
    visible_ = value;
    // A widget without a parent would be a window of its own: it shows once it has a parent.
    if (parent_) w->setVisible(value);
    return;
  }
  if (value == visible_) return;
  // Hiding repaints while the control is still visible, since Invalidate does nothing for a hidden
  // painted control.
  if (!value) Invalidate();
  visible_ = value;
  Invalidate();
}
bool TControl::GetEnabled() const {
  if (QWidget* w = WidgetOf(this)) return w->isEnabled();
  return peer_->painted->enabled;
}
void TControl::SetEnabled(bool value) {
  if (QWidget* w = WidgetOf(this)) return w->setEnabled(value);
  peer_->painted->enabled = value;
  Invalidate();
}

void TControl::SetParent(TWinControl* value) {
  if (value == parent_) return;
  // Repaints under the old parent, moves the control, then repaints under the new one.
  Invalidate();
  if (parent_) parent_->Remove(this);
  parent_ = value;
  QWidget* w = WidgetOf(this);
  if (w) w->setParent(parent_ ? WidgetOf(parent_) : nullptr);
  if (parent_) parent_->Insert(this);
  // A widget shows only while it has a parent and Visible is set.
  if (w) w->setVisible(visible_ && parent_);
  Invalidate();
  // Joining a parent with alignment set refits the parent's client-aligned children.
  if (align_ != alNone && parent_) parent_->AlignControls();
}

void TControl::SetAlign(TAlign value) {
  align_ = value;
  if (parent_) parent_->AlignControls();
}

void TControl::SetColor(TColor value) {
  color_ = value;
  // Marks the colour as chosen, so BackgroundOf stops borrowing the parent's.
  colorSet_ = true;
  QWidget* w = WidgetOf(this);
  if (!w) return Invalidate();
  QPalette palette = w->palette();
  // A windowed control's colour goes to its palette's background role.
  palette.setColor(w->backgroundRole(), qt::ToQColor(value));
  w->setPalette(palette);
}

bool TControl::GetMouseCapture() const {
  return captureControl == this;
}

void TControl::SetMouseCapture(bool value) {
  // Taking capture moves it from any other control; letting go clears it only when this control
  // holds it.
  if (value)
    captureControl = this;
  else if (captureControl == this)
    captureControl = nullptr;
}

void TControl::Invalidate() {
  if (QWidget* w = WidgetOf(this)) return w->update();
  // A hidden or parentless painted control has nothing on screen, and nor does one whose parent's
  // widget is not shown.
  if (!visible_ || !parent_) return;
  QWidget* host = WidgetOf(parent_);
  if (host && host->isVisible()) host->update(peer_->painted->Bounds());
}

void TControl::FontChanged() {
  QWidget* w = WidgetOf(this);
  if (!w) return Invalidate();
  w->setFont(qt::ToQFont(*Font));
  QPalette palette = w->palette();
  // The font colour goes to the widget's foreground role.
  palette.setColor(w->foregroundRole(), qt::ToQColor(Font->Color));
  w->setPalette(palette);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

TWinControl::~TWinControl() {
  for (TControl* child : controls_) {
    // Each child is left without a parent and unmarked in the index, so its own destructor does
    // not call Remove on this control.
    child->parent_ = nullptr;
    if (qt::PaintedPeer* peer = child->peer_->painted) peer->indexed = qt::PaintedPeer::Indexed::No;
  }
}

bool TWinControl::Focused() const {
  return WidgetOf(this)->hasFocus();
}
void TWinControl::SetFocus() {
  WidgetOf(this)->setFocus(Qt::OtherFocusReason);
}

int TWinControl::GetTabOrder() const {
  // A control without a parent has tab order -1.
  if (!parent_) return -1;
  const auto& list = parent_->tabList_;
  return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int value) {
  if (!parent_) return;
  auto& list = parent_->tabList_;
  std::erase(list, this);
  // An order out of range is clamped: -3 puts the control first, 99 puts it last.
  const int at = std::clamp(value, 0, int(list.size()));
  list.insert(list.begin() + at, this);
  // Qt's focus chain is rebuilt from the whole list.
  parent_->UpdateTabOrder();
}

bool TWinControl::GetTabStop() const {
  // True for StrongFocus, which includes tab focus; false for ClickFocus.
  return WidgetOf(this)->focusPolicy() & Qt::TabFocus;
}

void TWinControl::SetTabStop(bool value) {
  // Without a tab stop, the control still takes the focus on a click.
  WidgetOf(this)->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::KeyDown(Word& key, TShiftState shift) {
  // The key is passed by reference, so a handler can change or clear it.
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::AlignControls() {
  const QWidget* w = WidgetOf(this);
  // Only alClient children are placed, each one given the whole contents rect; children with other
  // alignments stay where they are.
  for (TControl* child : controls_)
    if (child->align_ == alClient) Place(child, [w](QRect& r) { r = w->contentsRect(); });
}

void TWinControl::UpdateTabOrder() {
  // Links each neighbouring pair of the list in Qt's focus chain.
  for (std::size_t i = 1; i < tabList_.size(); ++i)
    QWidget::setTabOrder(WidgetOf(tabList_[i - 1]), WidgetOf(tabList_[i]));
}

void TWinControl::Insert(TControl* control) {
  controls_.push_back(control);
  // A painted child also goes into the index, which is made when the first painted child arrives.
  if (control->peer_->painted) {
    if (!index_) index_ = std::make_unique<qt::PaintedIndex>();
    index_->Insert(control);
  }
  // A windowed child joins the end of the tab order.
  if (control->Windowed()) {
    tabList_.push_back(static_cast<TWinControl*>(control));
    UpdateTabOrder();
  }
}

void TWinControl::Remove(TControl* control) {
  // Takes the control off the index before the lists; erasing a control that is not in tabList_
  // leaves that list as it is.
  if (index_ && control->peer_->painted) index_->Remove(control);
  std::erase(controls_, control);
  std::erase(tabList_, control);
}

}  // namespace forms
