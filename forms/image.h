#pragma once

#include "forms/bitmap.h"
#include "forms/control.h"

namespace forms {

// A lightweight control that shows a bitmap unscaled from its top-left corner; where the
// picture ends, the parent's background shows. Drawing on its canvas draws on the picture.
class TImage : public TControl {
 public:
  explicit TImage(TComponent* Owner);
  ~TImage() override;

  // The image shows this bitmap and follows its changes; assign one the image owns.
  Property<TBitmap*, TImage> Picture{this, &TImage::GetPicture, &TImage::SetPicture};
  ReadOnlyProperty<TCanvas*, TImage> Canvas{this, &TImage::GetCanvas};

 private:
  TBitmap* GetPicture() const { return picture_; }
  void SetPicture(TBitmap* value);
  TCanvas* GetCanvas() const { return picture_ ? picture_->Canvas.get() : nullptr; }

  TBitmap* picture_ = nullptr;
};

}  // namespace forms
