#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "forms/colors.h"
#include "forms/font.h"
#include "forms/impl.h"
#include "forms/property.h"
#include "forms/types.h"

namespace forms {

class TBitmap;

// pmCopy paints the pen colour; pmNotXor makes each pixel the inverse of pen XOR pixel, so a
// line drawn twice leaves every pixel as it was.
enum TPenMode { pmCopy, pmNotXor };

class TPen {
 public:
  // Follow, if given, is called on every change by whoever draws with the pen, to follow it;
  // no program can reach it.
  explicit TPen(std::function<void()> follow = {}) : follow_(std::move(follow)) {}
  TPen(const TPen&) = delete;

  Property<"Color", TColor, TPen> Color{this, &TPen::GetColor, &TPen::SetColor};
  Property<"Mode", TPenMode, TPen> Mode{this, &TPen::GetMode, &TPen::SetMode};
  Property<"Width", int, TPen> Width{this, &TPen::GetWidth, &TPen::SetWidth};

 private:
  TColor GetColor() const { return color_; }
  void SetColor(TColor value);
  TPenMode GetMode() const { return mode_; }
  void SetMode(TPenMode value);
  int GetWidth() const { return width_; }
  void SetWidth(int value);

  const std::function<void()> follow_;
  TColor color_ = clBlack;
  TPenMode mode_ = pmCopy;
  int width_ = 1;
};

class TBrush {
 public:
  explicit TBrush(std::function<void()> follow = {}) : follow_(std::move(follow)) {}
  TBrush(const TBrush&) = delete;

  Property<"Color", TColor, TBrush> Color{this, &TBrush::GetColor, &TBrush::SetColor};

 private:
  TColor GetColor() const { return color_; }
  void SetColor(TColor value);

  const std::function<void()> follow_;
  TColor color_ = clWhite;
};

// A drawing surface. Lines are rasterised here, one pixel wide, with the end pixel left
// unpainted, so that joined lines never paint a pixel twice.
class TCanvas {
 public:
  TCanvas();
  TCanvas(const TCanvas&) = delete;
  ~TCanvas();

  const std::unique_ptr<TPen> Pen;
  const std::unique_ptr<TBrush> Brush;
  const std::unique_ptr<TFont> Font;

  TPoint PenPos() const { return penPos_; }
  void MoveTo(int X, int Y);
  void LineTo(int X, int Y);
  void FillRect(const TRect& Rect);
  // Copies Source of Bitmap into Dest, unscaled, with the pixels of colour Color painted in the
  // brush colour instead.
  void BrushCopy(const TRect& Dest, TBitmap* Bitmap, const TRect& Source, TColor Color);
  // Writes the text with its top-left at (X, Y) on a background of the brush colour.
  void TextOut(int X, int Y, const std::string& Text);
  TColor Pixel(int X, int Y) const;

  // What the canvas draws on, which its owner sets.
  detail::Impl<TCanvas>& Impl() const { return *d_; }

 private:
  std::unique_ptr<detail::Impl<TCanvas>> d_;
  TPoint penPos_;
};

}  // namespace forms
