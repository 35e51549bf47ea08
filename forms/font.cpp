#include "forms/font.h"

#include <algorithm>
#include <limits>

#include "forms/qt/convert.h"

namespace forms {

namespace qt {

QFont DefaultFont() {
  TFont font;
  return ToQFont(font);
}

QFont ToQFont(const TFont& font) {
  QFont f(ToQString(font.Name));
  const long long height = font.Height;
  // A cell height includes the internal leading, about a fifth of it in these fonts.
  f.setPixelSize(int(std::min<long long>(height < 0 ? -height : std::max(1LL, height * 4 / 5),
                                         std::numeric_limits<int>::max())));
  return f;
}

}  // namespace qt

void TFont::SetName(std::string value) {
  name_ = std::move(value);
  changed_ = true;
  Notify();
}

void TFont::SetHeight(int value) {
  height_ = value;
  changed_ = true;
  Notify();
}

void TFont::SetColor(TColor value) {
  color_ = value;
  Notify();
}

void TFont::Notify() {
  if (follow_) follow_();
}

}  // namespace forms
