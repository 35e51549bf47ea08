/*
 * Formats each kind of event's arguments as text for one line of the event log; the sender is left
 * out, since the log already names the component. Shift and owner-draw states are listed by their
 * flag names, in a fixed order.
 */
#include "forms/qt/event_log_arguments.h"

#include <string>
#include <utility>

#include "forms/control.h"
#include "forms/listbox.h"

namespace forms::qt {

namespace {

std::string ShiftText(TShiftState shift) {
  static constexpr std::pair<TShiftFlag, const char*> names[] = {
      {ssShift, "ssShift"}, {ssAlt, "ssAlt"},     {ssCtrl, "ssCtrl"},
      {ssLeft, "ssLeft"},   {ssRight, "ssRight"}, {ssMiddle, "ssMiddle"}};
  std::string text;
  for (const auto& [flag, name] : names)
    if (shift.Contains(flag)) text.append(text.empty() ? "" : ",").append(name);
  // An empty shift state says nothing: left out.
  return text.empty() ? "" : " Shift=[" + text + "]";
}

std::string Point(int x, int y) {
  return "X=" + std::to_string(x) + " Y=" + std::to_string(y);
}

}  // namespace

std::string Arguments(TObject*) {
  return {};
}

std::string Arguments(TObject*, TMouseButton button, TShiftState shift, int x, int y) {
  static constexpr const char* buttons[] = {"mbLeft", "mbRight", "mbMiddle"};
  // Indexed by the button's value, in the order mbLeft, mbRight, mbMiddle.
  return std::string("Button=") + buttons[button] + ShiftText(shift) + " " + Point(x, y);
}

std::string Arguments(TObject*, TShiftState shift, int x, int y) {
  const std::string text = ShiftText(shift);
  // substr(1) drops ShiftText's leading space, since the shift comes first here: "Shift=[ssCtrl]
  // X=10 Y=20", or just "X=10 Y=20".
  return (text.empty() ? "" : text.substr(1) + " ") + Point(x, y);
}

std::string Arguments(TObject*, const Word& key, TShiftState shift) {
  // The key is shown as its number.
  return "Key=" + std::to_string(key) + ShiftText(shift);
}

std::string Arguments(TWinControl*, int index, const TRect& rect, const TOwnerDrawState& state) {
  static constexpr std::pair<TOwnerDrawFlag, const char*> names[] = {
      {odSelected, "odSelected"}, {odDisabled, "odDisabled"}, {odFocused, "odFocused"}};
  std::string flags;
  for (const auto& [flag, name] : names)
    if (state.Contains(flag)) flags.append(flags.empty() ? "" : ",").append(name);
  // Unlike the shift state, an empty set of flags is still shown, as "State=[]".
  return "Index=" + std::to_string(index) + " Rect=(" + std::to_string(rect.Left) + "," +
         std::to_string(rect.Top) + "," + std::to_string(rect.Right) + "," +
         std::to_string(rect.Bottom) + ") State=[" + flags + "]";
}

}  // namespace forms::qt
