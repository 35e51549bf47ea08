#include "forms/image.h"

#include <QPainter>

#include "forms/qt/canvas_data.h"
#include "forms/qt/peer.h"

namespace forms {

namespace {

class ImagePeer : public qt::PaintedPeer, public qt::BitmapViewer {
 public:
  using PaintedPeer::PaintedPeer;
  ~ImagePeer() override {
    if (picture) qt::BitmapData::Of(*picture).Unlisten(this);
  }

  void Paint(QPainter& painter) override {
    if (!picture) return;
    const qt::BitmapData& data = qt::BitmapData::Of(*picture);
    const QRect area =
        painter.clipBoundingRect().toAlignedRect() & QRect(0, 0, data.width, data.height);
    // A picture not yet drawn on is white, and has no pixels to copy.
    if (data.image.isNull())
      painter.fillRect(area, Qt::white);
    else
      painter.drawImage(area.topLeft(), data.image, area);
  }

  QAccessible::Role Role() const override { return QAccessible::Graphic; }

  void Show(TBitmap* bitmap) {
    if (picture) qt::BitmapData::Of(*picture).Unlisten(this);
    picture = bitmap;
    if (picture) qt::BitmapData::Of(*picture).Listen(this);
    Invalidate();
  }

  // Repaints only what a drawing operation changed.
  void PictureChanged(const QRect& changed) override {
    QWidget* host = Host();
    if (!Shown() || !host) return;
    const QRect bounds = Bounds();
    host->update(changed.translated(bounds.topLeft()) & bounds);
  }

  void PictureFreed() override {
    picture = nullptr;
    Invalidate();
  }

  TBitmap* picture = nullptr;
};

ImagePeer& PeerOf(const TImage* image) {
  return static_cast<ImagePeer&>(qt::ControlPeer::Of(*image));
}

}  // namespace

TImage::TImage(TComponent* owner) : TControl(owner) {
  qt::MakePeer<ImagePeer>(*this);
  SetBounds(0, 0, 105, 105);
}

TBitmap* TImage::GetPicture() const {
  return PeerOf(this).picture;
}

void TImage::SetPicture(TBitmap* value) {
  PeerOf(this).Show(value);
}

TCanvas* TImage::GetCanvas() const {
  TBitmap* picture = GetPicture();
  return picture ? picture->Canvas.get() : nullptr;
}

}  // namespace forms
