#pragma once

#include "forms/component.h"

namespace forms {

// What the layer keeps of every component behind its one pointer: whether it is being freed
// and the Weak references that empty then; its place, by which the log names one made at run
// time ("TLabel#3"); the depth of its deliveries, by which a handler that keeps raising its own
// event is stopped.
template <>
struct detail::Impl<TComponent> {
  explicit Impl(int place) : creationIndex(place) {}
  Impl(const Impl&) = delete;

  bool freeing = false;
  WeakLink* links = nullptr;
  // The component's place among its owner's components when it was made.
  const int creationIndex;
  // How deep the deliveries of the component's events are nested in one another.
  int delivering = 0;
  // The deepest of them since the log last said, where the log does not show each.
  int deepest = 0;
};

}  // namespace forms
