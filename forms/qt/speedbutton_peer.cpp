#include "forms/qt/speedbutton_peer.h"

#include <QPixmap>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QWidget>

#include "forms/qt/accessible.h"
#include "forms/qt/canvas_data.h"

namespace forms::qt {

void SpeedButtonPeer::Paint(QPainter& painter) {
  QWidget* host = Host();
  QStyleOptionToolButton option;
  option.initFrom(host);
  option.rect = QRect(QPoint(), bounds_.size());
  option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
  option.state.setFlag(QStyle::State_Enabled, Enabled() && host->isEnabled());
  // Held down, it is lit only while the pointer is back on it.
  if (hovered_ && Enabled() && (!held || over)) option.state |= QStyle::State_MouseOver;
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
  state.pressed = held && over;
}

void SpeedButtonPeer::GroupDown(int group) {
  if (group == button.GroupIndex && down) Press(false);
}

void SpeedButtonPeer::Hover(bool on) {
  hovered_ = on;
  Invalidate();
}

void SpeedButtonPeer::Press(bool value) {
  down = value;
  Invalidate();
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
  const QRgb transparent = picture.pixel(0, picture.height() - 1);
  for (int y = 0; y < picture.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if (line[x] == transparent) line[x] = 0;
  }
  // Whole-pixel enlargements for high-density screens, which Qt would otherwise smooth.
  icon_ = QIcon();
  for (int ratio = 1; ratio <= 3; ++ratio)
    icon_.addPixmap(QPixmap::fromImage(
        picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
  iconSize_ = picture.size();
}

}  // namespace forms::qt
