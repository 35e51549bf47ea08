#include "forms/speedbutton.h"

#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QWidget>

#include "forms/qt/accessible.h"
#include "forms/qt/canvas_data.h"
#include "forms/qt/convert.h"
#include "forms/qt/delivery.h"
#include "forms/qt/painted_peer.h"

namespace forms::qt {

// Painted by its parent as the style paints a tool button: raised, lit while the pointer is on
// it, sunken while the mouse holds it down over it, and sunken for good while Down.
class SpeedButtonPeer : public PaintedPeer {
 public:
  explicit SpeedButtonPeer(TSpeedButton& owner) : PaintedPeer(owner), button(owner) {}

  void Paint(QPainter& painter) override {
    QWidget* host = Host();
    QStyleOptionToolButton option;
    option.initFrom(host);
    option.rect = QRect(QPoint(), bounds_.size());
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.state.setFlag(QStyle::State_Enabled, Enabled() && host->isEnabled());
    // Held down, it is lit only while the pointer is back on it.
    if (hovered && Enabled() && (!held || over)) option.state |= QStyle::State_MouseOver;
    const bool sunken = held && over;
    if (sunken) option.state |= QStyle::State_Sunken;
    if (down) option.state |= QStyle::State_On;
    if (!sunken && !down) option.state |= QStyle::State_Raised;
    option.subControls = QStyle::SC_ToolButton;
    option.activeSubControls = sunken ? QStyle::SC_ToolButton : QStyle::SC_None;
    option.features = QStyleOptionToolButton::None;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    option.icon = icon;
    option.iconSize = iconSize;
    host->style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, host);
  }

  // Buttons of a group, exactly one of them down, are a screen reader's radio buttons: Qt 6.4
  // has no toggle button for it.
  QAccessible::Role Role() const override {
    return checkable ? QAccessible::RadioButton : QAccessible::Button;
  }
  void AddState(QAccessible::State& state) const override {
    state.checkable = checkable;
    state.checked = down;
    state.pressed = held && over;
  }
  // A screen reader presses it as a click does.
  QStringList ActionNames() const override { return {QAccessibleActionInterface::pressAction()}; }
  void DoAction(const QString&) override { control.Click(); }
  bool ClicksItself() const override { return true; }
  // Another button of the parent went down: this one comes up if it is in the same group.
  void GroupDown(int group) override {
    if (group == button.GroupIndex && down) Press(false);
  }

  // Puts the button down or up, and tells a screen reader.
  void Press(bool value) {
    down = value;
    Invalidate();
    if (!Listening()) return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(Accessible(), changed);
    Send(event);
  }

  void Hover(bool on) override {
    hovered = on;
    Invalidate();
  }

  void Show(TBitmap* bitmap) {
    if (TBitmap* before = glyph.get()) before->Impl().Unlisten(control);
    glyph = bitmap;
    if (bitmap) bitmap->Impl().Listen(control);
    UpdateIcon();
  }
  void PictureChanged(const QRect&) override { UpdateIcon(); }

  // The glyph as the style's icon, its bottom-left pixel's colour transparent.
  void UpdateIcon() {
    Invalidate();
    QImage* pixels = glyph ? &glyph.get()->Impl().Pixels() : nullptr;
    if (!pixels || pixels->isNull()) {
      icon = QIcon();
      return;
    }
    QImage picture = pixels->convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < picture.width(); ++x)
        if (line[x] == transparent) line[x] = 0;
    }
    // Whole-pixel enlargements for high-density screens, which Qt would otherwise smooth.
    icon = QIcon();
    for (int ratio = 1; ratio <= 3; ++ratio)
      icon.addPixmap(QPixmap::fromImage(
          picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    iconSize = picture.size();
  }

  TSpeedButton& button;
  Weak<TBitmap> glyph;
  QIcon icon;
  QSize iconSize;
  bool hovered = false;
  bool checkable = false;
  bool down = false;
  // The left button went down on the button and is still down; `over` while the pointer is on it.
  bool held = false;
  bool over = false;
};

}  // namespace forms::qt

namespace forms {

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner) {
  Adopt(qt::MakePeer<qt::SpeedButtonPeer>(*this));
  SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetGroupIndex(int value) {
  groupIndex_ = value;
  qt::Peer<qt::SpeedButtonPeer>(*this).checkable = value > 0;
}

bool TSpeedButton::GetDown() const {
  return qt::Peer<qt::SpeedButtonPeer>(*this).down;
}

void TSpeedButton::SetDown(bool value) {
  if (groupIndex_ <= 0 || qt::Peer<qt::SpeedButtonPeer>(*this).down == value) return;
  qt::Peer<qt::SpeedButtonPeer>(*this).Press(value);
  if (!value || !Parent) return;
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
  const bool over = x >= 0 && y >= 0 && x < Width && y < Height;
  if (peer.held && over != peer.over) {
    peer.over = over;
    Invalidate();
  }
  TControl::MouseMove(shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  qt::SpeedButtonPeer& peer = qt::Peer<qt::SpeedButtonPeer>(*this);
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
