#pragma once

#include <string>

#include "forms/bitmap.h"
#include "forms/control.h"

namespace forms {

// A lightweight tool button, which never takes the focus; a click is a left press and release
// over it. Buttons of the same parent with the same
// GroupIndex (above 0) form a radio group: exactly one is down, and clicking the one already
// down leaves it down and still fires its click.
class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TComponent* Owner);

  Property<"GroupIndex", int, TSpeedButton> GroupIndex{this, &TSpeedButton::GetGroupIndex,
                                                       &TSpeedButton::SetGroupIndex};
  Property<"Down", bool, TSpeedButton> Down{this, &TSpeedButton::GetDown, &TSpeedButton::SetDown};
  // The picture on the button, until either is freed; its bottom-left pixel's colour is
  // transparent.
  Property<"Glyph", TBitmap*, TSpeedButton> Glyph{this, &TSpeedButton::GetGlyph,
                                                  &TSpeedButton::SetGlyph};

  void Click() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  int GetGroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int value);
  bool GetDown() const;
  void SetDown(bool value);
  TBitmap* GetGlyph() const;
  void SetGlyph(TBitmap* value);
  int groupIndex_ = 0;
};

}  // namespace forms
