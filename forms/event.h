#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "forms/property.h"
#include "forms/types.h"

namespace forms {

// A method of an object, bound to an event by Handler together with the method's name.
template <class C, class M>
struct Method {
  C* self;
  M method;
  const char* name;
};

template <class T>
constexpr bool IsMethod = false;
template <class C, class M>
constexpr bool IsMethod<Method<C, M>> = true;

template <class Signature>
class Event;

// What an event calls: a method bound with Handler, or any other callable such as a lambda, with
// the method's name for the event log. Copying one never allocates: a method or a small lambda
// is held in place, a larger lambda is shared by the copies.
template <class... Args>
class Event<void(Args...)> {
 public:
  Event() = default;
  Event(std::nullptr_t) {}

  template <class C, class K>
  requires std::is_convertible_v<C*, K*> Event(Method<C, void (K::*)(Args...)> m) : name_(m.name) {
    if constexpr (requires { static_cast<void (TObject::*)(Args...)>(m.method); }) {
      // A method of a TObject is called straight, with no call in between.
      object_ = m.self;
      method_ = static_cast<void (TObject::*)(Args...)>(m.method);
    } else {
      Hold([self = static_cast<K*>(m.self), method = m.method](Args... args) {
        (self->*method)(std::forward<Args>(args)...);
      });
    }
  }

  template <class F>
  requires(!std::is_base_of_v<Event, std::decay_t<F>> && !IsMethod<std::decay_t<F>> &&
           std::is_invocable_r_v<void, F&, Args...>) Event(F f) {
    Hold(std::move(f));
  }

  explicit operator bool() const { return object_ || call_; }
  // The bound method's name; none for a handler given some other way.
  const char* HandlerName() const { return name_; }

  void operator()(Args... args) const {
    if (object_)
      (object_->*method_)(std::forward<Args>(args)...);
    else if (call_)
      call_(*this, std::forward<Args>(args)...);
  }

 private:
  static constexpr std::size_t Room = 3 * sizeof(void*);

  template <class F>
  void Hold(F f) {
    if constexpr (std::is_trivially_copyable_v<F> && sizeof(F) <= Room &&
                  alignof(F) <= alignof(void*)) {
      ::new (static_cast<void*>(room_)) F(std::move(f));
      call_ = [](const Event& e, Args... args) {
        (*std::launder(reinterpret_cast<const F*>(e.room_)))(std::forward<Args>(args)...);
      };
    } else {
      shared_ = std::make_shared<const F>(std::move(f));
      call_ = [](const Event& e, Args... args) {
        (*static_cast<const F*>(e.shared_.get()))(std::forward<Args>(args)...);
      };
    }
  }

  TObject* object_ = nullptr;
  void (TObject::*method_)(Args...) = nullptr;
  void (*call_)(const Event&, Args...) = nullptr;
  alignas(void*) unsigned char room_[Room] = {};
  std::shared_ptr<const void> shared_;
  const char* name_ = nullptr;
};

using TNotifyEvent = Event<void(TObject* Sender)>;
using TMouseEvent =
    Event<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = Event<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = Event<void(TObject* Sender, Word& Key, TShiftState Shift)>;

// Every event the layer delivers, in the order of the alphabet: its name and the parameters of
// the methods it takes, as the compiler's message for a handler of the wrong kind names them.
// An event is added here and declared where its component is.
#define FORMS_EVENTS(X)                                                                     \
  X(OnChange, "(TObject* Sender)")                                                          \
  X(OnClick, "(TObject* Sender)")                                                           \
  X(OnCreate, "(TObject* Sender)")                                                          \
  X(OnDrawItem, "(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)")     \
  X(OnEnter, "(TObject* Sender)")                                                           \
  X(OnExit, "(TObject* Sender)")                                                            \
  X(OnKeyDown, "(TObject* Sender, Word& Key, TShiftState Shift)")                           \
  X(OnMouseDown, "(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)") \
  X(OnMouseMove, "(TObject* Sender, TShiftState Shift, int X, int Y)")                      \
  X(OnMouseUp, "(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)")   \
  X(OnTimer, "(TObject* Sender)")

// An event of a component, named: `OnClick = Handler(this, &TfMain::bOkClick)` binds it.
template <Literal N, class E>
class EventProperty : public E {
#define FORMS_EVENT_LISTED(name, parameters) || N == #name
  static_assert(false FORMS_EVENTS(FORMS_EVENT_LISTED), "every event is one of FORMS_EVENTS");
#undef FORMS_EVENT_LISTED

 public:
  EventProperty() = default;
  EventProperty(const EventProperty&) = delete;

  // A handler of the wrong kind is refused at the line that binds it, in words: C++20 takes only
  // a literal as the message, so the list gives each event its own line.
  template <class H>
  EventProperty& operator=(H&& handler) {
    constexpr bool fits = std::is_constructible_v<E, H&&>;
    // A method alone has no object to be called on: Handler gives it the form, and its name.
    if constexpr (std::is_member_function_pointer_v<std::remove_cvref_t<H>>)
      static_assert(sizeof(H) == 0,
                    "a method is bound to its event with Handler, which gives it its form: "
                    "bOk->OnClick = Handler(this, &TfMain::bOkClick);");
#define FORMS_EVENT_CHECK(name, parameters) \
  else if constexpr (N == #name) static_assert(fits, #name " needs a method " parameters);
    FORMS_EVENTS(FORMS_EVENT_CHECK)
#undef FORMS_EVENT_CHECK
    if constexpr (fits) E::operator=(E(std::forward<H>(handler)));
    return *this;
  }
};

// The name of the method in the text "&TfMain::bOkClick": what follows the last "::".
consteval const char* MethodName(const char* text) {
  const char* name = text;
  for (const char* c = text; *c; ++c)
    if (*c == ':' || *c == '&' || *c == ' ') name = c + 1;
  return name;
}

// Any member of any object binds; whether it fits the event is checked where it is bound.
template <class C, class M>
Method<C, M> Bind(C* self, M method, const char* name) {
  return {self, method, name};
}

}  // namespace forms

// Binds a method of a form to an event: `OnClick = Handler(this, &TfMain::bOkClick)`. A macro,
// so that the binding itself names the method for the event log: C++ cannot tell a member
// function's name from its pointer at run time.
#define Handler(self, method) ::forms::Bind(self, method, ::forms::MethodName(#method))
