#pragma once

#include <string>

#include "forms/control.h"

namespace forms {

// A windowed container with a raised bevel and a centred caption.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* Owner);

  Property<"Caption", std::string, TPanel> Caption{this, &TPanel::GetCaption, &TPanel::SetCaption};

 private:
  std::string GetCaption() const;
  void SetCaption(std::string value);
};

}  // namespace forms
