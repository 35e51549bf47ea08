#pragma once

#include "forms/bitmap.h"
#include "forms/control.h"

namespace forms {

// A tool button that never takes the focus. Buttons of the same parent with the same
// GroupIndex (above 0) form a radio group: exactly one is down, and clicking the one already
// down leaves it down and still fires its click.
class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TComponent* Owner);

  Property<int, TSpeedButton> GroupIndex{this, &TSpeedButton::GetGroupIndex,
                                         &TSpeedButton::SetGroupIndex};
  Property<bool, TSpeedButton> Down{this, &TSpeedButton::GetDown, &TSpeedButton::SetDown};
  // The picture on the button; its bottom-left pixel's colour is transparent.
  Property<TBitmap*, TSpeedButton> Glyph{this, &TSpeedButton::GetGlyph, &TSpeedButton::SetGlyph};

 protected:
  void Click() override;

 private:
  int GetGroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int value);
  bool GetDown() const;
  void SetDown(bool value);
  TBitmap* GetGlyph() const { return glyph_; }
  void SetGlyph(TBitmap* value);
  void UpdateIcon();

  int groupIndex_ = 0;
  TBitmap* glyph_ = nullptr;
};

}  // namespace forms
