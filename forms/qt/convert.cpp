/*
 * Maps the platform's colours and fonts to Qt's. System colours are looked up in the application
 * palette, while others are unpacked from their bytes.
 */
#include "forms/qt/convert.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <limits>

namespace forms::qt {

QColor ToQColor(TColor color) {
  // System colours other than the five listed fall back to the palette's window colour.
  if (color & clSystemColor) {
    const QPalette palette = QApplication::palette();
    switch (color) {
      case clWindow:
        return palette.color(QPalette::Base);
      case clWindowText:
        return palette.color(QPalette::Text);
      case clHighlight:
        return palette.color(QPalette::Highlight);
      case clHighlightText:
        return palette.color(QPalette::HighlightedText);
      case clBtnText:
        return palette.color(QPalette::ButtonText);
      default:
        return palette.color(QPalette::Window);
    }
  }
  // The low byte is red, the next green, the next blue: 0x0000FF gives pure red.
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QFont ToQFont(const TFont& font) {
  QFont f(ToQString(font.Name));
  // A negative height is a pixel size: -13 gives 13. A positive one loses a fifth: 16 gives 12,
  // and 0 or 1 gives 1. The result is capped at the int maximum.
  const long long height = font.Height;
  // A cell height includes the internal leading, about a fifth of it in these fonts.
  f.setPixelSize(int(std::min<long long>(height < 0 ? -height : std::max(1LL, height * 4 / 5),
                                         std::numeric_limits<int>::max())));
  return f;
}

QFont DefaultFont() {
  TFont font;
  return ToQFont(font);
}

}  // namespace forms::qt
