#pragma once

#include <string>

#include "forms/control.h"

namespace forms {

// A one-line text field on the window-background colour. OnChange fires on every change of
// the text: typing, pasting, deleting, and setting Text.
class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* Owner);

  Property<"Text", std::string, TEdit> Text{this, &TEdit::GetText, &TEdit::SetText};

  EventProperty<"OnChange", TNotifyEvent> OnChange;

  // Raises OnChange, as a change of the text does.
  virtual void Change();

 private:
  std::string GetText() const;
  void SetText(std::string value);
};

}  // namespace forms
