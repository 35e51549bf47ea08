#pragma once

#include <memory>

#include "forms/canvas.h"
#include "forms/control.h"

namespace forms {

enum TShapeType { stRectangle, stCircle };

// A lightweight control that draws a rectangle, or the ellipse inscribed in its bounds, outlined
// with its pen and filled with its brush; around an ellipse the parent shows through.
class TShape : public TControl {
 public:
  explicit TShape(TComponent* Owner);

  Property<"Shape", TShapeType, TShape> Shape{this, &TShape::GetShape, &TShape::SetShape};
  // Changing the pen or the brush repaints the shape.
  const std::unique_ptr<TPen> Pen;
  const std::unique_ptr<TBrush> Brush;

 private:
  TShapeType GetShape() const { return shape_; }
  void SetShape(TShapeType value);

  TShapeType shape_ = stRectangle;
};

}  // namespace forms
