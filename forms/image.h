#pragma once

#include "forms/bitmap.h"
#include "forms/control.h"

namespace forms {

// A lightweight control that shows a bitmap unscaled from its top-left corner; where the
// picture ends, the parent's background shows. Drawing on its canvas draws on the picture; an
// image without one is given a white picture of its own size by the first use of Canvas.
class TImage : public TControl {
 public:
  explicit TImage(TComponent* Owner);

  // The image shows this bitmap and follows its changes, until either is freed.
  Property<"Picture", TBitmap*, TImage> Picture{this, &TImage::GetPicture, &TImage::SetPicture};
  ReadOnlyProperty<"Canvas", TCanvas*, TImage> Canvas{this, &TImage::GetCanvas};

 private:
  TBitmap* GetPicture() const;
  void SetPicture(TBitmap* value);
  TCanvas* GetCanvas() const;
};

}  // namespace forms
