#pragma once

namespace forms {

// The process's one pseudo-random generator: seed' = seed × 134775813 + 1 (mod 2^32), from
// seed 0, so that an unseeded program draws the same sequence on every run.

// The next number from 0 to n − 1: (seed' × n) >> 32; 0 when n is not above 0.
int Random(int n);

// Seeds the generator from the clock.
void Randomize();

}  // namespace forms
