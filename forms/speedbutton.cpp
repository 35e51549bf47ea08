/*
 * Implements the tool button by keeping its press state in its Qt peer. The held and over flags
 * track a left press in progress, and down is the latched state of a grouped button. The mouse
 * overrides update those flags and repaint before passing the event on. A release over the button
 * calls Click, which latches a grouped button through SetDown. SetDown then passes the group index
 * to every other control of the same parent through GroupDown.
 */
#include "forms/speedbutton.h"

#include "forms/qt/delivery.h"
#include "forms/qt/speedbutton_peer.h"

namespace forms {

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner) {
  Adopt(qt::MakePeer<qt::SpeedButtonPeer>(*this));
  SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetGroupIndex(int value) {
  groupIndex_ = value;
  // Only a button with a GroupIndex above 0 can latch; at 0 or below, its peer is not checkable.
  qt::Peer<qt::SpeedButtonPeer>(*this).checkable = value > 0;
}

bool TSpeedButton::GetDown() const {
  return qt::Peer<qt::SpeedButtonPeer>(*this).down;
}

void TSpeedButton::SetDown(bool value) {
  // An ungrouped button never changes Down, and setting the value it already has does nothing. So
  // clicking the button that is already down starts no group change.
  if (groupIndex_ <= 0 || qt::Peer<qt::SpeedButtonPeer>(*this).down == value) return;
  qt::Peer<qt::SpeedButtonPeer>(*this).Press(value);
  // Raising a button tells no sibling, and a button without a parent has no siblings to tell.
  if (!value || !Parent) return;
  for (int i = 0; i < Parent->ControlCount(); ++i)
    if (TControl* other = Parent->Controls(i); other != this) other->Impl().GroupDown(groupIndex_);
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    qt::SpeedButtonPeer& peer = qt::Peer<qt::SpeedButtonPeer>(*this);
    // A left press arms the click. The over flag starts true because the press landed on the
    // button.
    peer.held = peer.over = true;
    Invalidate();
  }
  TControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
  qt::SpeedButtonPeer& peer = qt::Peer<qt::SpeedButtonPeer>(*this);
  const bool over = x >= 0 && y >= 0 && x < Width && y < Height;
  // Repaints only when a held press crosses the edge, for example moving from x = 5 to x = Width,
  // not on every move.
  if (peer.held && over != peer.over) {
    peer.over = over;
    Invalidate();
  }
  TControl::MouseMove(shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  qt::SpeedButtonPeer& peer = qt::Peer<qt::SpeedButtonPeer>(*this);
  // Read before the flags are cleared, because the click depends on the press state at the moment
  // of release.
  const bool clicked = button == mbLeft && peer.held && peer.over;
  if (button == mbLeft) {
    peer.held = peer.over = false;
    Invalidate();
  }
  // A release away from the button takes the press back; a handler may have freed it.
  const bool there = qt::Survives(*this, [&] { TControl::MouseUp(button, shift, x, y); });
  if (clicked && there) Click();
}

void TSpeedButton::Click() {
  // Latching the group comes before OnClick, so the handler already sees the new Down state.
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
