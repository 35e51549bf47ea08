#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "forms/impl.h"
#include "forms/ordered_list.h"
#include "forms/types.h"

namespace forms {

class TComponent;

// The links of the Weak references to a component, which the component keeps.
class WeakLink {
 public:
  // Empties every reference of the list.
  static void Cut(WeakLink*& first) {
    while (WeakLink* link = first) {
      first = link->next_;
      link->target_ = nullptr;
      link->previous_ = link->next_ = nullptr;
    }
  }

 protected:
  WeakLink() = default;
  explicit WeakLink(const TComponent* target) { Attach(target); }
  WeakLink(const WeakLink& other) { Attach(other.target_); }
  WeakLink& operator=(const WeakLink& other) {
    if (this != &other) {
      Detach();
      Attach(other.target_);
    }
    return *this;
  }
  ~WeakLink() { Detach(); }

  void Attach(const TComponent* target);
  void Detach();

  const TComponent* target_ = nullptr;

 private:
  WeakLink* previous_ = nullptr;
  WeakLink* next_ = nullptr;
};

// The one lifetime rule: a reference to a component that empties itself as soon as the
// component begins to be freed, on its own or with its owner. Any handler may free any
// component, so whatever keeps a component for later, or goes on after calling a handler, holds
// it by one of these and asks it first.
template <class T>
class Weak : WeakLink {
 public:
  Weak() = default;
  Weak(T* object) : WeakLink(object), object_(object) {}
  Weak& operator=(T* object) {
    Detach();
    Attach(object);
    object_ = object;
    return *this;
  }

  T* get() const { return target_ ? object_ : nullptr; }
  explicit operator bool() const { return target_ != nullptr; }
  // Whether it named a component that has been freed since.
  bool Gone() const { return object_ && !target_; }

 private:
  T* object_ = nullptr;
};

// An object with an owner. The owner frees what it owns when it is freed itself, newest first,
// and nothing earlier.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* Owner);
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  ~TComponent() override;
  // A freed component's memory is held back a while and made to fault when used, so that a use
  // after freeing is an error that the box names, not a use of whatever took the memory over.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);

  TComponent* const Owner;
  // The name the program knows the component by, as its window description gives it; empty for
  // a component made at run time.
  std::string Name;

  int ComponentCount() const { return int(components_.size()); }
  TComponent* Components(int index) const { return components_.at(index); }

  // What the layer keeps of every component behind it: whether it is being freed, the Weak
  // references to it, its place among its owner's, how deep the deliveries of its events nest.
  detail::Impl<TComponent>& Impl() const { return *d_; }

 protected:
  // Where freeing begins, in the first of the layer's destructors to run: from here on no event
  // reaches a handler of the component or of anything it owns, since the handlers' object may
  // already be gone, and every Weak reference to them is empty.
  void BeginFree();
  void DestroyComponents();

 private:
  OrderedList<TComponent> components_;
  int created_ = 0;
  const std::unique_ptr<detail::Impl<TComponent>> d_;
};

}  // namespace forms
