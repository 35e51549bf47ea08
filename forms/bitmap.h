#pragma once

#include <memory>
#include <string>

#include "forms/canvas.h"
#include "forms/component.h"
#include "forms/impl.h"
#include "forms/property.h"

namespace forms {

// A picture in memory. New pixels are white.
class TBitmap : public TComponent {
  // First, since the canvas is made on it.
  std::unique_ptr<detail::Impl<TBitmap>> d_;

 public:
  explicit TBitmap(TComponent* Owner = nullptr);
  ~TBitmap() override;

  // At most 16384 a side and 33554432 pixels in all, as for a form or a control: a larger size
  // raises "Bitmap of W x H pixels is too large: ..." and the bitmap stays as it was.
  Property<"Width", int, TBitmap> Width{this, &TBitmap::GetWidth, &TBitmap::SetWidth};
  Property<"Height", int, TBitmap> Height{this, &TBitmap::GetHeight, &TBitmap::SetHeight};
  const std::unique_ptr<TCanvas> Canvas;

  // Reads a BMP file, its name taken byte for byte, UTF-8 or not; raises "Cannot open file
  // NAME" for one that cannot be opened and "Bitmap image is not valid" for one that is no
  // whole bitmap of a sane size. On failure the picture stays as it was.
  void LoadFromFile(const std::string& FileName);

  // The pixels and who shows them.
  detail::Impl<TBitmap>& Impl() const { return *d_; }

 private:
  int GetWidth() const;
  void SetWidth(int value);
  int GetHeight() const;
  void SetHeight(int value);
  void Resize(int width, int height);
};

}  // namespace forms
