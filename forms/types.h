#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace forms {

class TObject {
 public:
  virtual ~TObject() = default;
};

using Word = std::uint16_t;

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Sizes and far corners worked out from coordinates stop at the ends of the int range.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const {
    return int(std::clamp<long long>((long long)Right - Left, INT_MIN, INT_MAX));
  }
  int Height() const {
    return int(std::clamp<long long>((long long)Bottom - Top, INT_MIN, INT_MAX));
  }
  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(int x, int y) {
  return {x, y};
}
inline TRect Rect(int left, int top, int right, int bottom) {
  return {left, top, right, bottom};
}
inline TRect Bounds(int left, int top, int width, int height) {
  return {left, top, int(std::clamp<long long>((long long)left + width, INT_MIN, INT_MAX)),
          int(std::clamp<long long>((long long)top + height, INT_MIN, INT_MAX))};
}

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftFlag : unsigned {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
};

// The keys and buttons held while an event happened.
struct TShiftState {
  unsigned flags = 0;
  bool Contains(TShiftFlag flag) const { return (flags & flag) != 0; }
};

// Virtual key codes of the windowing system. Letters and digits are their capital ASCII codes
// ('A' is 65, '0' is 48); F2 is VK_F1 + 1 and so on. The punctuation keys have the codes of the
// keys where a US keyboard has them; on a Hungarian keyboard ö is VK_OEM_3, ü VK_OEM_2, ó
// VK_OEM_PLUS, ő VK_OEM_4, ú VK_OEM_6, é VK_OEM_1, á VK_OEM_7, ű VK_OEM_5 and í VK_OEM_102.
// AltGr is VK_MENU with ssCtrl and ssAlt held, as Windows reports it.
constexpr Word VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17,
               VK_MENU = 18, VK_PAUSE = 19, VK_CAPITAL = 20, VK_ESCAPE = 27, VK_SPACE = 32,
               VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38,
               VK_RIGHT = 39, VK_DOWN = 40, VK_SNAPSHOT = 44, VK_INSERT = 45, VK_DELETE = 46,
               VK_LWIN = 91, VK_APPS = 93, VK_NUMPAD0 = 96, VK_MULTIPLY = 106, VK_ADD = 107,
               VK_SUBTRACT = 109, VK_DECIMAL = 110, VK_DIVIDE = 111, VK_F1 = 112, VK_NUMLOCK = 144,
               VK_SCROLL = 145, VK_OEM_1 = 186, VK_OEM_PLUS = 187, VK_OEM_COMMA = 188,
               VK_OEM_MINUS = 189, VK_OEM_PERIOD = 190, VK_OEM_2 = 191, VK_OEM_3 = 192,
               VK_OEM_4 = 219, VK_OEM_5 = 220, VK_OEM_6 = 221, VK_OEM_7 = 222, VK_OEM_102 = 226;

// Exceptions the platform raises; their text reaches the error message box.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

}  // namespace forms
