#pragma once

#include <string>

#include "forms/control.h"

namespace forms {

namespace qt {
class Router;
}

// A one-line text field on the window-background colour. OnChange fires on every change of
// the text: typing, pasting, deleting, and setting Text.
class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* Owner);

  Property<std::string, TEdit> Text{this, &TEdit::GetText, &TEdit::SetText};

  TNotifyEvent OnChange;

 protected:
  virtual void Change();

 private:
  friend class qt::Router;

  std::string GetText() const;
  void SetText(std::string value);
};

}  // namespace forms
