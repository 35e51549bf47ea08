#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>

namespace forms::qt {

struct BitmapData {
  // The designed size.
  int width = 0;
  int height = 0;
  // Null while either side is 0, and while the bitmap is still all white: its pixels are made
  // when something is first drawn on it, so a blank picture costs no memory.
  QImage image;
  // Told which rectangle of the bitmap changed; set by the control that shows it.
  std::function<void(const QRect&)> changed;

  // The pixels, made white first if they were not there yet; null while a side is 0.
  QImage& Pixels() {
    if (image.isNull() && width > 0 && height > 0) {
      image = QImage(width, height, QImage::Format_RGB32);
      image.fill(Qt::white);
    }
    return image;
  }
};

// What a canvas draws on: the pixels of a bitmap, or a painter that a paint event opened.
struct CanvasData {
  BitmapData* bitmap = nullptr;
  QPainter* painter = nullptr;
  // Told which rectangle a drawing operation changed, to repaint only that.
  std::function<void(const QRect&)> changed;
};

}  // namespace forms::qt
