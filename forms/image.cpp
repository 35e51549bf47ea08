#include "forms/image.h"

#include <QPainter>

#include <memory>

#include "forms/qt/canvas_data.h"
#include "forms/qt/painted_peer.h"

namespace forms::qt {

class ImagePeer : public PaintedPeer {
 public:
  using PaintedPeer::PaintedPeer;

  void Paint(QPainter& painter) override {
    if (!picture) return;
    const BitmapData& data = picture.get()->Impl();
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
    if (TBitmap* before = picture.get()) before->Impl().Unlisten(control);
    picture = bitmap;
    if (bitmap) bitmap->Impl().Listen(control);
    if (own_ && own_.get() != bitmap) own_.reset();
    Invalidate();
  }

  // The picture that the canvas draws on, made white at the image's size if there is none yet.
  TBitmap& Drawn() {
    if (!picture) {
      auto own = std::make_unique<TBitmap>();
      own->Width = bounds_.width();
      own->Height = bounds_.height();
      Show(own.get());
      own_ = std::move(own);
    }
    return *picture.get();
  }

  // Repaints only what a drawing operation changed; all of it once the picture is gone.
  void PictureChanged(const QRect& changed) override {
    QWidget* host = Host();
    if (!Shown() || !host) return;
    if (!picture) {
      Invalidate();
      return;
    }
    const QRect bounds = Bounds();
    host->update(changed.translated(bounds.topLeft()) & bounds);
  }

  Weak<TBitmap> picture;

 private:
  // The picture that Canvas made, until another is set.
  std::unique_ptr<TBitmap> own_;
};

}  // namespace forms::qt

namespace forms {

TImage::TImage(TComponent* owner) : TControl(owner) {
  Adopt(qt::MakePeer<qt::ImagePeer>(*this));
  SetBounds(0, 0, 105, 105);
}

TBitmap* TImage::GetPicture() const {
  return qt::Peer<qt::ImagePeer>(*this).picture.get();
}

void TImage::SetPicture(TBitmap* value) {
  qt::Peer<qt::ImagePeer>(*this).Show(value);
}

TCanvas* TImage::GetCanvas() const {
  return qt::Peer<qt::ImagePeer>(*this).Drawn().Canvas.get();
}

}  // namespace forms
