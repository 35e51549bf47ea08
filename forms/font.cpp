#include "forms/font.h"

#include <utility>

namespace forms {

// Setters store the value, then call follow_; Name and Height also mark the font Changed, Color
// does not.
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
