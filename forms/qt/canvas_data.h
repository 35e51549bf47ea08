#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <vector>

#include "forms/bitmap.h"
#include "forms/canvas.h"
#include "forms/component.h"
#include "forms/control.h"

namespace forms {

template <>
struct detail::Impl<TBitmap> {
  // The designed size.
  int width = 0;
  int height = 0;
  // Null while either side is 0, and while the bitmap is still all white: its pixels are made
  // when something is first drawn on it, so a blank picture costs no memory.
  QImage image;
  // The controls that show the bitmap (images, speed buttons), any number of them, each told
  // of every change of the pixels, and of the bitmap's end.
  std::vector<Weak<TControl>> viewers;

  // The pixels, made white first if they were not there yet; null while a side is 0.
  QImage& Pixels() {
    if (image.isNull() && width > 0 && height > 0) {
      image = QImage(width, height, QImage::Format_RGB32);
      image.fill(Qt::white);
    }
    return image;
  }

  void Listen(TControl& viewer) {
    std::erase_if(viewers, [](const Weak<TControl>& v) { return !v; });
    viewers.emplace_back(&viewer);
  }
  void Unlisten(const TControl& viewer) {
    std::erase_if(viewers, [&](const Weak<TControl>& v) { return !v || v.get() == &viewer; });
  }
  // Tells the viewers, each through its peer.
  void Changed(const QRect& changed) const;
};

// What a canvas draws on: the pixels of a bitmap, or a painter that a paint event opened.
template <>
struct detail::Impl<TCanvas> {
  Impl<TBitmap>* bitmap = nullptr;
  QPainter* painter = nullptr;

  // Repaints what shows the rectangle that a drawing operation changed.
  void Changed(const QRect& changed) const {
    if (bitmap && !changed.isEmpty()) bitmap->Changed(changed);
  }
};

namespace qt {
using BitmapData = detail::Impl<TBitmap>;
using CanvasData = detail::Impl<TCanvas>;
}  // namespace qt

}  // namespace forms
