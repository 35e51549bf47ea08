#pragma once

#include <cstdint>

namespace forms {

// The process's one pseudo-random generator: seed' = seed × 134775813 + 1 (mod 2^32), starting
// from seed 0, so a program that never calls Randomize draws the same numbers on every run.

// A number from 0 to n − 1, (seed' × n) >> 32; 0 when n ≤ 0, as the range is then empty.
int Random(int n);
// Seeds the generator from the clock.
void Randomize();

std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);

}  // namespace forms
