#pragma once

// How far the layer lets a program's numbers reach: every int a program gives is taken, and
// kept within what Qt and memory can hold, so that no sum of them overflows and no size asks
// for gigabytes.

#include <QCoreApplication>

#include <algorithm>
#include <string>

#include "forms/types.h"

namespace forms::qt {

// Positions of controls and windows stay within Qt's largest widget size (QWIDGETSIZE_MAX),
// both ways: a position plus a size, or a child's position plus its parent's, then always fits
// an int.
constexpr int MaxCoordinate = (1 << 24) - 1;

inline int Coordinate(long long value) {
  return int(std::clamp<long long>(value, -MaxCoordinate, MaxCoordinate));
}

// The largest picture the layer makes: a bitmap's size, whether set or read from a file, a
// form's outer size, since its window needs as many pixels again, and a control's, which a
// style may paint into a picture of its size. 128 MiB at 32 bits a pixel, more than a
// 7680 x 4320 screen; checked before any memory is taken.
struct PictureLimit {
  static constexpr long long Side = 16384;
  static constexpr long long Pixels = 1LL << 25;

  static bool Allows(long long width, long long height) {
    return width >= 0 && height >= 0 && width <= Side && height <= Side && width * height <= Pixels;
  }

  // Raises "WHAT of W x H pixels is too large: ..." for a size the limit does not allow; WHAT
  // is marked for translation where it is written (QT_TRANSLATE_NOOP).
  static void Require(const char* what, long long width, long long height) {
    if (Allows(width, height)) return;
    throw Exception(
        QCoreApplication::translate(
            "forms", "%1 of %2 x %3 pixels is too large: at most %4 a side and %5 in all")
            .arg(QCoreApplication::translate("forms", what))
            .arg(width)
            .arg(height)
            .arg(Side)
            .arg(Pixels)
            .toStdString());
  }
};

}  // namespace forms::qt
