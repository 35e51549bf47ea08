/*
 * Turns a colour into a Qt colour. A system colour is looked up in the application's current
 * palette, and any other colour is unpacked from its low three bytes.
 */
#include "forms/colors.h"

#include <QApplication>
#include <QPalette>

#include "forms/qt/convert.h"

namespace forms {

namespace qt {

QColor ToQColor(TColor color) {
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
      // Any other system colour takes the window background, clBtnFace among them.
      default:
        return palette.color(QPalette::Window);
    }
  }
  // Red is the low byte, so 0x00FF8000 gives red 0, green 128 and blue 255.
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace qt

}  // namespace forms
