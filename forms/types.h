#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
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

// Virtual key codes of the windowing system.
constexpr Word VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17,
               VK_MENU = 18, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
               VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
               VK_INSERT = 45, VK_DELETE = 46, VK_F1 = 112;

// A method bound to an event by Handler, with the method's name for the event log.
template <class C, class... Args>
struct BoundMethod {
  C* self;
  void (C::*method)(Args...);
  const char* HandlerName;
  void operator()(Args... args) const { (self->*method)(std::forward<Args>(args)...); }
};

template <class Signature>
class Event;

// An event property: the handler that the event calls, if any, and the handler's name when it
// was bound with Handler.
template <class... Args>
class Event<void(Args...)> {
 public:
  Event() = default;
  Event(std::nullptr_t) {}
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Event> && std::is_invocable_v<F&, Args...>) Event(F f)
      : call_(std::move(f)) {
    if constexpr (requires { f.HandlerName; }) name_ = f.HandlerName;
  }

  explicit operator bool() const { return bool(call_); }
  void operator()(Args... args) const { call_(std::forward<Args>(args)...); }
  // The bound method's name; none for a handler given some other way.
  const char* HandlerName() const { return name_; }

 private:
  std::function<void(Args...)> call_;
  const char* name_ = nullptr;
};

using TNotifyEvent = Event<void(TObject* Sender)>;
using TMouseEvent =
    Event<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = Event<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = Event<void(TObject* Sender, Word& Key, TShiftState Shift)>;

// The name of the method in the text "&TfMain::bOkClick": what follows the last "::".
consteval const char* MethodName(const char* text) {
  const char* name = text;
  for (const char* c = text; *c; ++c)
    if (*c == ':' || *c == '&' || *c == ' ') name = c + 1;
  return name;
}

template <class C, class... Args>
BoundMethod<C, Args...> Bind(C* self, void (C::*method)(Args...), const char* name) {
  return {self, method, name};
}

}  // namespace forms

// Binds a method of a form to an event: `OnClick = Handler(this, &TfMain::bOkClick)`. A macro,
// so that the binding itself names the method for the event log: C++ cannot tell a member
// function's name from its pointer at run time.
#define Handler(self, method) ::forms::Bind(self, method, ::forms::MethodName(#method))

namespace forms {

// Exceptions the platform raises; their text reaches the error message box.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

}  // namespace forms
