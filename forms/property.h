#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace forms {

// A name given at compile time, which an event or a property carries in its type, so that the
// compiler's message about a mistake names it.
template <std::size_t N>
struct Literal {
  consteval Literal(const char (&name)[N]) {
    for (std::size_t i = 0; i < N; ++i)
      text[i] = name[i];
  }
  template <std::size_t M>
  constexpr bool operator==(const char (&other)[M]) const {
    if (M != N) return false;
    for (std::size_t i = 0; i < N; ++i)
      if (text[i] != other[i]) return false;
    return true;
  }
  char text[N];
};

template <Literal N, class T, class Owner>
class Property;
template <Literal N, class T, class Owner>
class ReadOnlyProperty;

template <class P>
constexpr bool IsProperty = false;
template <Literal N, class T, class Owner>
constexpr bool IsProperty<Property<N, T, Owner>> = true;
template <Literal N, class T, class Owner>
constexpr bool IsProperty<ReadOnlyProperty<N, T, Owner>> = true;

// A property's value, and anything else as it is.
template <class X>
[[gnu::always_inline]] inline decltype(auto) ValueOf(X&& x) {
  if constexpr (IsProperty<std::remove_cvref_t<X>>)
    return x();
  else
    return std::forward<X>(x);
}

// A named value of a component that reads and writes through the component's accessors, so
// that `Ball->Left += dx` both reads and moves the control, and `Edit->Text + "!"` or
// `Width * 2` reads it within an expression. It is not a value itself: `auto` cannot hold one,
// and a function template such as std::max sees it as a type of its own.
// Its accessors are inlined into the program's code even in a debug build, so that a property of
// a null object faults in the program's line, compiled as the program's units are, where the
// fault becomes an error like an exception.
template <Literal N, class T, class Owner>
class Property {
 public:
  using Getter = T (Owner::*)() const;
  using Setter = void (Owner::*)(T);

  Property(Owner* owner, Getter get, Setter set) : owner_(owner), get_(get), set_(set) {}
  Property(const Property&) {
    static_assert(sizeof(T) == 0,
                  "a property is not a value that auto can hold: write its type, as in "
                  "int w = Kep->Width;");
  }

  [[gnu::always_inline]] Property& operator=(const Property& other) { return *this = T(other); }
  template <class V>
  [[gnu::always_inline]] Property& operator=(V&& value) {
    static_assert(std::is_convertible_v<V&&, T>,
                  "the property takes a value of the type it is declared with (the type after "
                  "its name above)");
    (owner_->*set_)(T(std::forward<V>(value)));
    return *this;
  }
  [[gnu::always_inline]] operator T() const { return (owner_->*get_)(); }
  // The value itself, for where a conversion does not happen: std::max(Kep->Width(), 100).
  [[gnu::always_inline]] T operator()() const { return (owner_->*get_)(); }
  [[gnu::always_inline]] T operator->() const requires std::is_pointer_v<T> {
    return (owner_->*get_)();
  }

  // `Left += 5` is `Left = Left + 5`: the value is read, changed and written back, so that
  // `Caption += 5` is refused as `Caption = Caption + 5` is, rather than adding a character.
  template <class V>
  [[gnu::always_inline]] Property& operator+=(V&& v) {
    return Change(std::forward<V>(v), [](auto a, auto b) -> decltype(a + b) { return a + b; });
  }
  template <class V>
  [[gnu::always_inline]] Property& operator-=(V&& v) {
    return Change(std::forward<V>(v), [](auto a, auto b) -> decltype(a - b) { return a - b; });
  }
  template <class V>
  [[gnu::always_inline]] Property& operator*=(V&& v) {
    return Change(std::forward<V>(v), [](auto a, auto b) -> decltype(a * b) { return a * b; });
  }
  template <class V>
  [[gnu::always_inline]] Property& operator/=(V&& v) {
    return Change(std::forward<V>(v), [](auto a, auto b) -> decltype(a / b) { return a / b; });
  }
  template <class V>
  [[gnu::always_inline]] Property& operator%=(V&& v) {
    return Change(std::forward<V>(v), [](auto a, auto b) -> decltype(a % b) { return a % b; });
  }
  [[gnu::always_inline]] Property& operator++() requires std::is_arithmetic_v<T> {
    return *this = T((*this)() + 1);
  }
  [[gnu::always_inline]] Property& operator--() requires std::is_arithmetic_v<T> {
    return *this = T((*this)() - 1);
  }
  [[gnu::always_inline]] T operator++(int) requires std::is_arithmetic_v<T> {
    const T old = (*this)();
    *this = T(old + 1);
    return old;
  }
  [[gnu::always_inline]] T operator--(int) requires std::is_arithmetic_v<T> {
    const T old = (*this)();
    *this = T(old - 1);
    return old;
  }

 private:
  template <class V, class Op>
  [[gnu::always_inline]] Property& Change(V&& v, Op op) {
    constexpr bool fits = requires(T a) {
      { op(a, ValueOf(std::forward<V>(v))) } -> std::convertible_to<T>;
    };
    static_assert(fits,
                  "the property's value does not go with this one: a text takes a text "
                  "(Caption += std::to_string(5)), a number a number");
    if constexpr (fits) *this = T(op((*this)(), ValueOf(std::forward<V>(v))));
    return *this;
  }

  Owner* owner_;
  Getter get_;
  Setter set_;
};

// A value that can be read but not assigned, such as a canvas that belongs to a picture.
template <Literal N, class T, class Owner>
class ReadOnlyProperty {
 public:
  using Getter = T (Owner::*)() const;

  ReadOnlyProperty(Owner* owner, Getter get) : owner_(owner), get_(get) {}
  ReadOnlyProperty(const ReadOnlyProperty&) {
    static_assert(sizeof(T) == 0,
                  "a property is not a value that auto can hold: write its type, as in "
                  "int n = Items->Count;");
  }
  ReadOnlyProperty& operator=(const ReadOnlyProperty&) = delete;

  [[gnu::always_inline]] operator T() const { return (owner_->*get_)(); }
  [[gnu::always_inline]] T operator()() const { return (owner_->*get_)(); }
  [[gnu::always_inline]] T operator->() const requires std::is_pointer_v<T> {
    return (owner_->*get_)();
  }

 private:
  Owner* owner_;
  Getter get_;
};

// Within an expression a property stands for its value: `Text + "!"`, `Width * 2`,
// `Caption == "OK"`, `Left < Other->Left`, `std::cout << Caption`. The operators of the value
// apply where one side is a property; where the value has no such operator, none is offered.
#define FORMS_PROPERTY_OPERATOR(op)                                                     \
  template <class L, class R>                                                           \
  requires(IsProperty<std::remove_cvref_t<L>> || IsProperty<std::remove_cvref_t<R>>) && \
      requires(L && l, R && r) {                                                        \
    ValueOf(std::forward<L>(l)) op ValueOf(std::forward<R>(r));                         \
  }                                                                                     \
  inline __attribute__((always_inline)) decltype(auto) operator op(L&& l, R&& r) {      \
    return ValueOf(std::forward<L>(l)) op ValueOf(std::forward<R>(r));                  \
  }
FORMS_PROPERTY_OPERATOR(+)
FORMS_PROPERTY_OPERATOR(-)
FORMS_PROPERTY_OPERATOR(*)
FORMS_PROPERTY_OPERATOR(/)
FORMS_PROPERTY_OPERATOR(%)
FORMS_PROPERTY_OPERATOR(==)
FORMS_PROPERTY_OPERATOR(!=)
FORMS_PROPERTY_OPERATOR(<)
FORMS_PROPERTY_OPERATOR(>)
FORMS_PROPERTY_OPERATOR(<=)
FORMS_PROPERTY_OPERATOR(>=)
FORMS_PROPERTY_OPERATOR(<<)
#undef FORMS_PROPERTY_OPERATOR

}  // namespace forms
