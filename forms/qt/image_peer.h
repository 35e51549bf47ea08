#pragma once

// An image's side in Qt: its picture, painted by its parent as far as it shows, and repainted
// where a drawing changed it.

#include <memory>

#include "forms/bitmap.h"
#include "forms/image.h"
#include "forms/qt/painted_peer.h"

namespace forms::qt {

class ImagePeer : public PaintedPeer {
 public:
  using PaintedPeer::PaintedPeer;

  void Paint(QPainter& painter) override;
  QAccessible::Role Role() const override { return QAccessible::Graphic; }
  // Repaints only what a drawing operation changed; all of it once the picture is gone.
  void PictureChanged(const QRect& changed) override;

  TBitmap* Picture() const { return picture_.get(); }
  void Show(TBitmap* bitmap);
  // The picture that the canvas draws on, made white at the image's size if there is none yet.
  TBitmap& Drawn();

 private:
  Weak<TBitmap> picture_;
  // The picture that Canvas made, until another is set.
  std::unique_ptr<TBitmap> own_;
};

}  // namespace forms::qt
