/*
 * Paints a speed button through its host widget's style as a tool button, and keeps its state:
 * held and over follow the left mouse button, hovered_ the pointer, and down the button's Down. A
 * left release while still held and over clicks it, and Click puts a grouped button down, which
 * through SetDown and GroupDown raises any other button of that group under the same parent. The
 * glyph bitmap is listened to, so that each change of its pixels rebuilds the icon.
 */
#include "forms/qt/speedbutton_peer.h"

#include <QPixmap>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QWidget>

#include "forms/qt/canvas_data.h"
#include "forms/qt/delivery.h"
#include "forms/qt/telling.h"
#include "forms/speedbutton.h"

namespace forms::qt {

void SpeedButtonPeer::Paint(QPainter& painter) {
  QWidget* host = Host();
  QStyleOptionToolButton option;
  option.initFrom(host);
  option.rect = QRect(QPoint(), bounds_.size());
  // The host's own focus and hover do not belong to this button; its hover comes from hovered_
  // below.
  option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
  option.state.setFlag(QStyle::State_Enabled, Enabled() && host->isEnabled());
  // Held down, it is lit only while the pointer is back on it.
  if (hovered_ && Enabled() && (!held || over)) option.state |= QStyle::State_MouseOver;
  // Sunken needs both flags: pressed, then dragged off, it is drawn raised again until the pointer
  // returns.
  const bool sunken = held && over;
  if (sunken) option.state |= QStyle::State_Sunken;
  if (down) option.state |= QStyle::State_On;
  if (!sunken && !down) option.state |= QStyle::State_Raised;
  option.subControls = QStyle::SC_ToolButton;
  option.activeSubControls = sunken ? QStyle::SC_ToolButton : QStyle::SC_None;
  option.features = QStyleOptionToolButton::None;
  option.toolButtonStyle = Qt::ToolButtonIconOnly;
  option.icon = icon_;
  option.iconSize = iconSize_;
  host->style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, host);
}

void SpeedButtonPeer::AddState(QAccessible::State& state) const {
  state.checkable = checkable;
  state.checked = down;
  // A screen reader hears pressed only while it is drawn sunken.
  state.pressed = held && over;
}

void SpeedButtonPeer::GroupDown(int group) {
  // Only a button that is down comes up, so a button already up sends no state event.
  if (group == button.GroupIndex && down) Press(false);
}

void SpeedButtonPeer::Hover(bool on) {
  hovered_ = on;
  Invalidate();
}

void SpeedButtonPeer::Press(bool value) {
  down = value;
  Invalidate();
  // The repaint happens anyway; the accessibility event only when someone listens.
  if (!Listening()) return;
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(Accessible(), changed);
  Send(event);
}

void SpeedButtonPeer::Show(TBitmap* bitmap) {
  if (TBitmap* before = glyph.get()) before->Impl().Unlisten(control);
  glyph = bitmap;
  if (bitmap) bitmap->Impl().Listen(control);
  UpdateIcon();
}

void SpeedButtonPeer::UpdateIcon() {
  Invalidate();
  QImage* pixels = glyph ? &glyph.get()->Impl().Pixels() : nullptr;
  if (!pixels || pixels->isNull()) {
    icon_ = QIcon();
    return;
  }
  QImage picture = pixels->convertToFormat(QImage::Format_ARGB32);
  // The bottom-left pixel's colour is the transparent one; each pixel of that exact colour becomes
  // 0, fully transparent.
  const QRgb transparent = picture.pixel(0, picture.height() - 1);
  for (int y = 0; y < picture.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if (line[x] == transparent) line[x] = 0;
  }
  // Whole-pixel enlargements for high-density screens, which Qt would otherwise smooth.
  icon_ = QIcon();
  // A 16×16 glyph gives pixmaps of 16, 32 and 48 pixels, while iconSize_ stays 16×16, so the style
  // can pick a larger one for a dense screen.
  for (int ratio = 1; ratio <= 3; ++ratio)
    icon_.addPixmap(QPixmap::fromImage(
        picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
  iconSize_ = picture.size();
}

}  // namespace forms::qt

namespace forms {

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner) {
  Adopt(qt::MakePeer<qt::SpeedButtonPeer>(*this));
  SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetGroupIndex(int value) {
  groupIndex_ = value;
  // A group index above 0 makes the button checkable, a radio button to a screen reader.
  qt::Peer<qt::SpeedButtonPeer>(*this).checkable = value > 0;
}

bool TSpeedButton::GetDown() const {
  return qt::Peer<qt::SpeedButtonPeer>(*this).down;
}

void TSpeedButton::SetDown(bool value) {
  // Ungrouped buttons never go down, and an unchanged value does nothing.
  if (groupIndex_ <= 0 || qt::Peer<qt::SpeedButtonPeer>(*this).down == value) return;
  qt::Peer<qt::SpeedButtonPeer>(*this).Press(value);
  if (!value || !Parent) return;
  // Going down, every other control of the parent is asked to come up if it is of this group.
  for (int i = 0; i < Parent->ControlCount(); ++i)
    if (TControl* other = Parent->Controls(i); other != this) other->Impl().GroupDown(groupIndex_);
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    qt::SpeedButtonPeer& peer = qt::Peer<qt::SpeedButtonPeer>(*this);
    peer.held = peer.over = true;
    Invalidate();
  }
  TControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
  qt::SpeedButtonPeer& peer = qt::Peer<qt::SpeedButtonPeer>(*this);
  // The pointer in the button's own coordinates: with a width of 23, x = 23 is already off it.
  const bool over = x >= 0 && y >= 0 && x < Width && y < Height;
  if (peer.held && over != peer.over) {
    peer.over = over;
    Invalidate();
  }
  TControl::MouseMove(shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  qt::SpeedButtonPeer& peer = qt::Peer<qt::SpeedButtonPeer>(*this);
  // Taken before the flags are cleared below.
  const bool clicked = button == mbLeft && peer.held && peer.over;
  if (button == mbLeft) {
    peer.held = peer.over = false;
    Invalidate();
  }
  // A release away from the button takes the press back; a handler may have freed it.
  const bool there = qt::Survives(*this, [&] { TControl::MouseUp(button, shift, x, y); });
  // A click needs press and release both over the button, and the button still alive after the
  // handlers.
  if (clicked && there) Click();
}

void TSpeedButton::Click() {
  // Through SetDown, which raises the rest of the group; a button already down stays down.
  if (groupIndex_ > 0) Down = true;
  qt::Deliver(*this, OnClick, this);
}

TBitmap* TSpeedButton::GetGlyph() const {
  return qt::Peer<qt::SpeedButtonPeer>(*this).glyph.get();
}

void TSpeedButton::SetGlyph(TBitmap* value) {
  qt::Peer<qt::SpeedButtonPeer>(*this).Show(value);
}

}  // namespace forms
