#pragma once

#include <cstdint>

namespace forms {

// The process's one pseudo-random generator: seed' = seed × 134775813 + 1 (mod 2^32), from
// seed 0, so that an unseeded program draws the same sequence on every run.

// The next number from 0 to n − 1: (seed' × n) >> 32; 0 when n is not above 0.
int Random(int n);

// Seeds the generator from the clock.
void Randomize();

// The generator's state, to read it or to start a sequence over.
std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);

}  // namespace forms
