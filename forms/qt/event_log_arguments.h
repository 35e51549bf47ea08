#pragma once

#include <string>

#include "forms/types.h"

namespace forms {
class TWinControl;
struct TOwnerDrawState;
}  // namespace forms

namespace forms::qt {

// The arguments of each kind of event as the log shows them; the sender is the component.
std::string Arguments(TObject* sender);
std::string Arguments(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
std::string Arguments(TObject* sender, TShiftState shift, int x, int y);
std::string Arguments(TObject* sender, const Word& key, TShiftState shift);
std::string Arguments(TWinControl* control, int index, const TRect& rect,
                      const TOwnerDrawState& state);

}  // namespace forms::qt
