/*
 * Paints an image control from its picture and repaints the parts of it that a drawing changed.
 * Show moves the peer's listening from one bitmap to another. Drawn makes a bitmap at the
 * control's size the first time the canvas is asked for, and own_ keeps that bitmap until a
 * different picture is shown. TImage's picture and canvas accessors all go through this peer.
 */
#include "forms/qt/image_peer.h"

#include <QPainter>

#include "forms/image.h"
#include "forms/qt/canvas_data.h"

namespace forms::qt {

void ImagePeer::Paint(QPainter& painter) {
  if (!picture_) return;
  const BitmapData& data = picture_.get()->Impl();
  // Only the part of the clip that lies inside the picture is painted, so a picture smaller than
  // the control leaves the rest of the control unpainted.
  const QRect area =
      painter.clipBoundingRect().toAlignedRect() & QRect(0, 0, data.width, data.height);
  // A picture not yet drawn on is white, and has no pixels to copy.
  if (data.image.isNull())
    painter.fillRect(area, Qt::white);
  else
    painter.drawImage(area.topLeft(), data.image, area);
}

void ImagePeer::PictureChanged(const QRect& changed) {
  QWidget* host = Host();
  if (!Shown() || !host) return;
  if (!picture_) {
    Invalidate();
    return;
  }
  const QRect bounds = Bounds();
  // The changed rectangle is in the picture's coordinates. It is moved by the control's top-left
  // into the host's coordinates and cut to the control's bounds.
  host->update(changed.translated(bounds.topLeft()) & bounds);
}

void ImagePeer::Show(TBitmap* bitmap) {
  if (TBitmap* before = picture_.get()) before->Impl().Unlisten(control);
  picture_ = bitmap;
  if (bitmap) bitmap->Impl().Listen(control);
  // The made bitmap is dropped only when a different picture replaces it.
  if (own_ && own_.get() != bitmap) own_.reset();
  Invalidate();
}

TBitmap& ImagePeer::Drawn() {
  if (!picture_) {
    auto own = std::make_unique<TBitmap>();
    own->Width = bounds_.width();
    own->Height = bounds_.height();
    // Show runs before own_ takes the new bitmap, so own_ still holds its old value at the check
    // in Show.
    Show(own.get());
    own_ = std::move(own);
  }
  return *picture_.get();
}

}  // namespace forms::qt

namespace forms {

TImage::TImage(TComponent* owner) : TControl(owner) {
  Adopt(qt::MakePeer<qt::ImagePeer>(*this));
  SetBounds(0, 0, 105, 105);
}

TBitmap* TImage::GetPicture() const {
  return qt::Peer<qt::ImagePeer>(*this).Picture();
}

void TImage::SetPicture(TBitmap* value) {
  qt::Peer<qt::ImagePeer>(*this).Show(value);
}

TCanvas* TImage::GetCanvas() const {
  return qt::Peer<qt::ImagePeer>(*this).Drawn().Canvas.get();
}

}  // namespace forms
