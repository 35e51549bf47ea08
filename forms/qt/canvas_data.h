#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>

namespace forms::qt {

// What a canvas draws on: the pixels of a bitmap, or a painter that a paint event opened.
struct CanvasData {
  QImage* image = nullptr;
  QPainter* painter = nullptr;
  // Told which rectangle a drawing operation changed, to repaint only that.
  std::function<void(const QRect&)> changed;
};

struct BitmapData {
  // The designed size; the image is null while either side is 0.
  int width = 0;
  int height = 0;
  QImage image;
  // Told which rectangle of the bitmap changed; set by the control that shows it.
  std::function<void(const QRect&)> changed;
};

}  // namespace forms::qt
