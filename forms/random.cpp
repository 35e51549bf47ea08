/*
 * A process-wide linear congruential generator: every Random call advances the shared seed, even
 * when n ≤ 0, and Randomize reseeds it from the clock.
 */
#include "forms/random.h"

#include <chrono>
#include <cstdint>

namespace forms {

namespace {

std::uint32_t seed = 0;

}  // namespace

int Random(int n) {
  seed = seed * 134775813u + 1u;
  if (n <= 0) return 0;
  return int((std::uint64_t(seed) * std::uint64_t(n)) >> 32);
}

void Randomize() {
  seed = std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace forms
