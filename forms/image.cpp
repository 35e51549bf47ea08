#include "forms/image.h"

#include <QPainter>

#include "forms/qt/canvas_data.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

class ImagePeer : public qt::PaintedPeer {
 public:
  using PaintedPeer::PaintedPeer;

  void Paint(QPainter& painter) override {
    if (!picture) return;
    const QRect area = painter.clipBoundingRect().toAlignedRect() & picture->rect();
    painter.drawImage(area.topLeft(), *picture, area);
  }

  QAccessible::Role Role() const override { return QAccessible::Graphic; }

  const QImage* picture = nullptr;
};

ImagePeer* PeerOf(const TImage* image) {
  return static_cast<ImagePeer*>(qt::Dispatch::Painted(image));
}

}  // namespace

TImage::TImage(TComponent* owner) : TControl(owner, std::make_unique<ImagePeer>(this)) {
  SetBounds(0, 0, 105, 105);
}

TImage::~TImage() {
  if (picture_) picture_->Data().changed = nullptr;
}

void TImage::SetPicture(TBitmap* value) {
  if (picture_) picture_->Data().changed = nullptr;
  picture_ = value;
  PeerOf(this)->picture = picture_ ? &picture_->Data().image : nullptr;
  if (picture_) {
    // Repaint only what a drawing operation changed.
    picture_->Data().changed = [this](const QRect& r) {
      if (!Visible || !Parent) return;
      const QRect bounds = qt::Dispatch::Painted(this)->Bounds();
      qt::WidgetOf(Parent)->update(r.translated(bounds.topLeft()) & bounds);
    };
  }
  Invalidate();
}

}  // namespace forms
