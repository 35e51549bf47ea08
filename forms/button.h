#pragma once

#include <string>

#include "forms/control.h"

namespace forms {

// A push button: it clicks on a mouse click, and on the space bar, Return or Enter while it
// has the focus.
class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* Owner);

  Property<"Caption", std::string, TButton> Caption{this, &TButton::GetCaption,
                                                    &TButton::SetCaption};

 private:
  std::string GetCaption() const;
  void SetCaption(std::string value);
};

}  // namespace forms
