#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <vector>

#include "forms/bitmap.h"
#include "forms/canvas.h"

namespace forms::qt {

// What shows a bitmap (an image, a speed button): told of each change of its pixels, and of
// the bitmap's end, after which it shows none.
class BitmapViewer {
 public:
  virtual void PictureChanged(const QRect& changed) = 0;
  virtual void PictureFreed() = 0;

 protected:
  ~BitmapViewer() = default;
};

struct BitmapData {
  static BitmapData& Of(const TBitmap& bitmap) { return *bitmap.data_; }

  // The designed size.
  int width = 0;
  int height = 0;
  // Null while either side is 0, and while the bitmap is still all white: its pixels are made
  // when something is first drawn on it, so a blank picture costs no memory.
  QImage image;
  // Any number of controls may show the bitmap; each stops listening when it is freed.
  std::vector<BitmapViewer*> viewers;

  // The pixels, made white first if they were not there yet; null while a side is 0.
  QImage& Pixels() {
    if (image.isNull() && width > 0 && height > 0) {
      image = QImage(width, height, QImage::Format_RGB32);
      image.fill(Qt::white);
    }
    return image;
  }

  void Listen(BitmapViewer* viewer) { viewers.push_back(viewer); }
  void Unlisten(BitmapViewer* viewer) { std::erase(viewers, viewer); }
  void Changed(const QRect& changed) const {
    for (BitmapViewer* viewer : std::vector(viewers))
      viewer->PictureChanged(changed);
  }
};

// What a canvas draws on: the pixels of a bitmap, or a painter that a paint event opened.
struct CanvasData {
  static CanvasData& Of(const TCanvas& canvas) { return *canvas.data_; }

  BitmapData* bitmap = nullptr;
  QPainter* painter = nullptr;

  // Repaints what shows the rectangle that a drawing operation changed.
  void Changed(const QRect& changed) const {
    if (bitmap && !changed.isEmpty()) bitmap->Changed(changed);
  }
};

}  // namespace forms::qt
