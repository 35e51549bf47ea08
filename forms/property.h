#pragma once

#include <type_traits>
#include <utility>

namespace forms {

// A named value of a component that reads and writes through the component's accessors, so
// that `Ball->Left += dx` both reads and moves the control.
template <class T, class Owner>
class Property {
 public:
  using Getter = T (Owner::*)() const;
  using Setter = void (Owner::*)(T);

  Property(Owner* owner, Getter get, Setter set) : owner_(owner), get_(get), set_(set) {}
  Property(const Property&) = delete;

  Property& operator=(const Property& other) { return *this = T(other); }
  Property& operator=(T value) {
    (owner_->*set_)(std::move(value));
    return *this;
  }
  operator T() const { return (owner_->*get_)(); }
  T operator()() const { return (owner_->*get_)(); }
  T operator->() const requires std::is_pointer_v<T> { return (owner_->*get_)(); }

  Property& operator+=(T delta) { return *this = T(*this) + delta; }
  Property& operator-=(T delta) { return *this = T(*this) - delta; }

 private:
  Owner* owner_;
  Getter get_;
  Setter set_;
};

}  // namespace forms

namespace forms {

// A value that can be read but not assigned, such as a canvas that belongs to a picture.
template <class T, class Owner>
class ReadOnlyProperty {
 public:
  using Getter = T (Owner::*)() const;

  ReadOnlyProperty(Owner* owner, Getter get) : owner_(owner), get_(get) {}
  ReadOnlyProperty(const ReadOnlyProperty&) = delete;
  ReadOnlyProperty& operator=(const ReadOnlyProperty&) = delete;

  operator T() const { return (owner_->*get_)(); }
  T operator()() const { return (owner_->*get_)(); }
  T operator->() const requires std::is_pointer_v<T> { return (owner_->*get_)(); }

 private:
  Owner* owner_;
  Getter get_;
};

}  // namespace forms
