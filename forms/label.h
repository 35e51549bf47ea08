#pragma once

#include <string>

#include "forms/control.h"

namespace forms {

// A lightweight text control, opaque in its parent's colour, sized to its text while AutoSize
// is on (as it is from the start), in its own font or, until that is set, its parent's.
// An `&` in the caption is not shown: it marks the next letter as the label's accelerator,
// which is underlined as the style underlines shortcuts; `&&` shows one `&`.
class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* Owner);

  Property<"Caption", std::string, TLabel> Caption{this, &TLabel::GetCaption, &TLabel::SetCaption};
  Property<"AutoSize", bool, TLabel> AutoSize{this, &TLabel::GetAutoSize, &TLabel::SetAutoSize};
  // The control the label describes: a screen reader names the control by the caption and
  // relates the two, and Alt with the accelerator's letter moves the focus to the control
  // while the label is shown and enabled. None once the control is freed.
  Property<"FocusControl", TWinControl*, TLabel> FocusControl{this, &TLabel::GetFocusControl,
                                                              &TLabel::SetFocusControl};

 protected:
  void FontChanged() override;
  void ParentFontChanged() override;

 private:
  std::string GetCaption() const;
  void SetCaption(std::string value);
  bool GetAutoSize() const;
  void SetAutoSize(bool value);
  TWinControl* GetFocusControl() const;
  void SetFocusControl(TWinControl* value);
};

}  // namespace forms
