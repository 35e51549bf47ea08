#pragma once

namespace forms::detail {

// What a public class T is on the platform. Each class that has such a side holds it as its
// one pointer, d_, and gives it out as Impl(); only the layer's own sources define an Impl, so a
// program sees its name and nothing of it.
template <class T>
struct Impl;

}  // namespace forms::detail
