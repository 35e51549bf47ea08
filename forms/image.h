#pragma once

#include "forms/bitmap.h"
#include "forms/control.h"

namespace forms {

// A lightweight control that shows a bitmap unscaled from its top-left corner; where the
// picture ends, the parent's background shows. Drawing on its canvas draws on the picture.
class TImage : public TControl {
 public:
  explicit TImage(TComponent* Owner);

  // The image shows this bitmap and follows its changes, until either is freed.
  Property<TBitmap*, TImage> Picture{this, &TImage::GetPicture, &TImage::SetPicture};
  ReadOnlyProperty<TCanvas*, TImage> Canvas{this, &TImage::GetCanvas};

 private:
  TBitmap* GetPicture() const;
  void SetPicture(TBitmap* value);
  TCanvas* GetCanvas() const;
};

}  // namespace forms
