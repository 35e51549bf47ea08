#include "forms/speedbutton.h"

#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QWidget>

#include "forms/qt/canvas_data.h"
#include "forms/qt/convert.h"
#include "forms/qt/delivery.h"
#include "forms/qt/peer.h"

namespace forms::qt {

// Painted by its parent as the style paints a tool button: raised, lit while the pointer is on
// it, sunken while the mouse holds it down over it, and sunken for good while Down.
class SpeedButtonPeer : public PaintedPeer, public BitmapViewer {
 public:
  explicit SpeedButtonPeer(TSpeedButton& owner) : PaintedPeer(owner), button(owner) {}
  ~SpeedButtonPeer() override {
    if (glyph) BitmapData::Of(*glyph).Unlisten(this);
  }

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
    if (glyph) BitmapData::Of(*glyph).Unlisten(this);
    glyph = bitmap;
    if (glyph) BitmapData::Of(*glyph).Listen(this);
    UpdateIcon();
  }
  void PictureChanged(const QRect&) override { UpdateIcon(); }
  void PictureFreed() override {
    glyph = nullptr;
    UpdateIcon();
  }

  // The glyph as the style's icon, its bottom-left pixel's colour transparent.
  void UpdateIcon() {
    Invalidate();
    QImage* pixels = glyph ? &BitmapData::Of(*glyph).Pixels() : nullptr;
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
  TBitmap* glyph = nullptr;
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

TSpeedButton::TSpeedButton(TComponent* owner)
    : TControl(owner), peer_(qt::MakePeer<qt::SpeedButtonPeer>(*this)) {
  SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetGroupIndex(int value) {
  groupIndex_ = value;
  peer_.checkable = value > 0;
}

bool TSpeedButton::GetDown() const {
  return peer_.down;
}

void TSpeedButton::SetDown(bool value) {
  if (groupIndex_ <= 0 || peer_.down == value) return;
  peer_.Press(value);
  if (!value || !Parent) return;
  for (int i = 0; i < Parent->ControlCount(); ++i)
    if (TControl* other = Parent->Controls(i); other != this)
      qt::ControlPeer::Of(*other).GroupDown(groupIndex_);
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    qt::SpeedButtonPeer& peer = peer_;
    peer.held = peer.over = true;
    Invalidate();
  }
  TControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
  qt::SpeedButtonPeer& peer = peer_;
  const bool over = x >= 0 && y >= 0 && x < Width && y < Height;
  if (peer.held && over != peer.over) {
    peer.over = over;
    Invalidate();
  }
  TControl::MouseMove(shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  qt::SpeedButtonPeer& peer = peer_;
  const bool clicked = button == mbLeft && peer.held && peer.over;
  if (button == mbLeft) {
    peer.held = peer.over = false;
    Invalidate();
  }
  const Weak<TSpeedButton> alive(this);
  TControl::MouseUp(button, shift, x, y);
  // A release away from the button takes the press back; a handler may have freed it.
  if (clicked && alive) Click();
}

void TSpeedButton::Click() {
  if (groupIndex_ > 0) Down = true;
  qt::Deliver(*this, OnClick, this);
}

TBitmap* TSpeedButton::GetGlyph() const {
  return peer_.glyph;
}

void TSpeedButton::SetGlyph(TBitmap* value) {
  peer_.Show(value);
}

}  // namespace forms
