#pragma once

#include <functional>
#include <string>
#include <utility>

#include "forms/colors.h"
#include "forms/property.h"

namespace forms {

// A control's or a canvas's font. Height < 0 is the character height in pixels (the usual
// form); Height > 0 is the cell height, leading included.
class TFont {
 public:
  // Follow, if given, is called on every change by whoever shows the font, to follow it; no
  // program can reach it.
  explicit TFont(std::function<void()> follow = {}) : follow_(std::move(follow)) {}
  TFont(const TFont&) = delete;

  Property<"Name", std::string, TFont> Name{this, &TFont::GetName, &TFont::SetName};
  Property<"Height", int, TFont> Height{this, &TFont::GetHeight, &TFont::SetHeight};
  Property<"Color", TColor, TFont> Color{this, &TFont::GetColor, &TFont::SetColor};

  // Whether Name or Height was set: a control whose font is untouched takes its parent's.
  bool Changed() const { return changed_; }

 private:
  std::string GetName() const { return name_; }
  void SetName(std::string value);
  int GetHeight() const { return height_; }
  void SetHeight(int value);
  TColor GetColor() const { return color_; }
  void SetColor(TColor value);
  void Notify();

  const std::function<void()> follow_;
  std::string name_ = "MS Sans Serif";
  int height_ = -11;
  TColor color_ = clWindowText;
  bool changed_ = false;
};

}  // namespace forms
