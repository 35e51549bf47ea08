/*
 * Defines the colour type, a packer for red, green and blue, the sixteen basic colours and six
 * system colours that name a palette role instead of a value.
 */
#pragma once

#include <cstdint>

namespace forms {

// A colour as the platform stores it: 0x00BBGGRR, or a system colour when the top byte is set.
using TColor = std::uint32_t;

// Each part is cut to its low byte. So RGB(256, 0, 0) is black, and RGB(128, 0, 0) is 0x000080.
constexpr TColor RGB(int r, int g, int b) {
  return TColor(r & 0xFF) | TColor(g & 0xFF) << 8 | TColor(b & 0xFF) << 16;
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clOlive = RGB(128, 128, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clPurple = RGB(128, 0, 128);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clFuchsia = RGB(255, 0, 255);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clWhite = RGB(255, 255, 255);

// The conversion treats a colour with any of these bits set as a system colour.
constexpr TColor clSystemColor = 0xFF000000;
// The low byte picks which system colour; the conversion gives clBtnFace no case of its own, so it
// falls to the window colour.
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnText = clSystemColor | 18;

}  // namespace forms
