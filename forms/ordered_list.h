#pragma once

#include <bit>
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace forms {

// The items in the order they were added, for the lists a program may fill with a hundred
// thousand components and empty in any order: adding one, removing any one and reading the
// i-th each cost O(log n), where a vector's erase costs O(n) and emptying it one by one O(n²).
// A removed item leaves a hole, which reading past it skips by a count tree; the holes are
// squeezed out once they outnumber the items.
template <class T>
class OrderedList {
 public:
  std::size_t size() const { return places_.size(); }
  bool empty() const { return places_.empty(); }

  void push_back(T* item) {
    places_.emplace(item, slots_.size());
    slots_.push_back(item);
    // Node n of the count tree (counting from 1) counts the items in slots n - lowbit(n) to n.
    const std::size_t n = slots_.size();
    counts_.push_back(1 + Before(n - 1) - Before(n - (n & -n)));
  }

  void erase(T* item) {
    const auto place = places_.find(item);
    if (place == places_.end()) return;
    const std::size_t slot = place->second;
    places_.erase(place);
    slots_[slot] = nullptr;
    for (std::size_t n = slot + 1; n <= counts_.size(); n += n & -n)
      --counts_[n - 1];
    // No hole at the end, so that the last slot is the newest item.
    while (!slots_.empty() && !slots_.back()) {
      slots_.pop_back();
      counts_.pop_back();
    }
    if (slots_.size() > 2 * places_.size() + 16) Squeeze();
  }

  T* back() const { return slots_.back(); }
  void pop_back() { erase(slots_.back()); }

  T* at(std::size_t index) const {
    if (index >= size()) throw std::out_of_range("OrderedList::at");
    if (slots_.size() == size()) return slots_[index];
    // The last slot with at most `index` items before it holds item `index`.
    std::size_t slot = 0, left = index;
    for (std::size_t step = std::bit_floor(counts_.size()); step > 0; step >>= 1)
      if (slot + step <= counts_.size() && counts_[slot + step - 1] <= left) {
        slot += step;
        left -= counts_[slot - 1];
      }
    return slots_[slot];
  }

  // The items in order, without holes.
  const std::vector<T*>& Items() {
    if (slots_.size() != size()) Squeeze();
    return slots_;
  }
  auto begin() { return Items().begin(); }
  auto end() { return Items().end(); }

 private:
  // The number of items in the first n slots.
  std::size_t Before(std::size_t n) const {
    std::size_t count = 0;
    for (; n > 0; n -= n & -n)
      count += counts_[n - 1];
    return count;
  }

  void Squeeze() {
    std::erase(slots_, nullptr);
    counts_.assign(slots_.size(), 0);
    for (std::size_t n = 1; n <= slots_.size(); ++n) {
      places_[slots_[n - 1]] = n - 1;
      counts_[n - 1] += 1;
      if (const std::size_t up = n + (n & -n); up <= counts_.size())
        counts_[up - 1] += counts_[n - 1];
    }
  }

  std::vector<T*> slots_;
  std::vector<std::size_t> counts_;
  std::unordered_map<T*, std::size_t> places_;
};

}  // namespace forms
