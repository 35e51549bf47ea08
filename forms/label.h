#pragma once

#include <string>

#include "forms/control.h"

namespace forms {

// A lightweight text control, opaque in its parent's colour, sized to its text while AutoSize
// is on (as it is from the start), in its own font or, until that is set, its parent's.
class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* Owner);

  Property<std::string, TLabel> Caption{this, &TLabel::GetCaption, &TLabel::SetCaption};
  Property<bool, TLabel> AutoSize{this, &TLabel::GetAutoSize, &TLabel::SetAutoSize};

 protected:
  void FontChanged() override;
  void ParentFontChanged() override;

 private:
  std::string GetCaption() const;
  void SetCaption(std::string value);
  bool GetAutoSize() const;
  void SetAutoSize(bool value);
};

}  // namespace forms
