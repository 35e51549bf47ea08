#include "forms/speedbutton.h"

#include <QIcon>
#include <QPixmap>
#include <QToolButton>

#include "forms/qt/canvas_data.h"
#include "forms/qt/convert.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

class SpeedButtonWidget : public qt::Peer<QToolButton> {
 public:
  using Peer::Peer;

 protected:
  // Qt would toggle a checked button up again; a grouped button stays down instead.
  void nextCheckState() override { setChecked(true); }
};

std::unique_ptr<qt::ControlPeer> MakeSpeedButtonPeer(TControl* control) {
  auto* widget = new SpeedButtonWidget(control);
  widget->setFocusPolicy(Qt::NoFocus);
  widget->setToolButtonStyle(Qt::ToolButtonIconOnly);
  return std::make_unique<qt::ControlPeer>(widget, widget);
}

}  // namespace

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner, MakeSpeedButtonPeer(this)) {
  SetBounds(0, 0, 23, 22);
  auto* widget = static_cast<SpeedButtonWidget*>(qt::WidgetOf(this));
  QObject::connect(widget, &QToolButton::clicked, [this] { qt::Dispatch::Click(this); });
}

void TSpeedButton::SetGroupIndex(int value) {
  groupIndex_ = value;
  static_cast<QToolButton*>(qt::WidgetOf(this))->setCheckable(value > 0);
}

bool TSpeedButton::GetDown() const {
  return static_cast<QToolButton*>(qt::WidgetOf(this))->isChecked();
}

void TSpeedButton::SetDown(bool value) {
  if (groupIndex_ <= 0) return;
  static_cast<QToolButton*>(qt::WidgetOf(this))->setChecked(value);
  if (!value || !Parent) return;
  for (int i = 0; i < Parent->ControlCount(); ++i) {
    auto* other = dynamic_cast<TSpeedButton*>(Parent->Controls(i));
    if (other && other != this && other->groupIndex_ == groupIndex_) other->Down = false;
  }
}

void TSpeedButton::Click() {
  // Qt has already put a grouped button down; the rest of its group comes up.
  if (groupIndex_ > 0) Down = true;
  TControl::Click();
}

void TSpeedButton::SetGlyph(TBitmap* value) {
  if (glyph_) glyph_->Data().changed = nullptr;
  glyph_ = value;
  if (glyph_) glyph_->Data().changed = [this](const QRect&) { UpdateIcon(); };
  UpdateIcon();
}

std::string TSpeedButton::GetHint() const {
  return qt::ToStd(qt::WidgetOf(this)->accessibleName());
}

void TSpeedButton::SetHint(std::string value) {
  qt::WidgetOf(this)->setAccessibleName(qt::ToQString(value));
}

void TSpeedButton::UpdateIcon() {
  auto* widget = static_cast<QToolButton*>(qt::WidgetOf(this));
  if (!glyph_ || glyph_->Data().Pixels().isNull()) {
    widget->setIcon(QIcon());
    return;
  }
  QImage picture = glyph_->Data().image.convertToFormat(QImage::Format_ARGB32);
  const QRgb transparent = picture.pixel(0, picture.height() - 1);
  for (int y = 0; y < picture.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if (line[x] == transparent) line[x] = 0;
  }
  // Whole-pixel enlargements for high-density screens, which Qt would otherwise smooth.
  QIcon icon;
  for (int ratio = 1; ratio <= 3; ++ratio)
    icon.addPixmap(QPixmap::fromImage(
        picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
  widget->setIcon(icon);
  widget->setIconSize(picture.size());
}

}  // namespace forms
