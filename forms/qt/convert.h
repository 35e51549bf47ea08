#pragma once

// Conversions between the platform's values and Qt's.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <string>

#include "forms/colors.h"
#include "forms/font.h"
#include "forms/types.h"

namespace forms::qt {

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
// The font every window and control starts with.
QFont DefaultFont();

inline QString ToQString(const std::string& s) {
  return QString::fromStdString(s);
}
inline std::string ToStd(const QString& s) {
  return s.toStdString();
}
inline QRect ToQRect(const TRect& r) {
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}
inline TRect ToTRect(const QRect& r) {
  return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

}  // namespace forms::qt
