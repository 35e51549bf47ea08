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
    const QRect area =
        painter.clipBoundingRect().toAlignedRect() & QRect(0, 0, picture->width, picture->height);
    // A picture not yet drawn on is white, and has no pixels to copy.
    if (picture->image.isNull())
      painter.fillRect(area, Qt::white);
    else
      painter.drawImage(area.topLeft(), picture->image, area);
  }

  QAccessible::Role Role() const override { return QAccessible::Graphic; }

  const qt::BitmapData* picture = nullptr;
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
  PeerOf(this)->picture = picture_ ? &picture_->Data() : nullptr;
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
