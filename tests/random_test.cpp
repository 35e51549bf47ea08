/*
 * Checks the library's seeded generator: the seed a process starts with, the fixed sequence from
 * seed 0, the range of Random(n) and reseeding from the clock.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <climits>
#include <cstdint>
#include <vector>

#include <forms/random.h>

using namespace forms;

namespace {

// Read before any test draws.
const std::uint32_t SeedAtStart = RandSeed();

}  // namespace

TEST(Random, AProcessStartsFromSeedZero) {
  EXPECT_EQ(SeedAtStart, 0u);
}

TEST(Random, FromSeedZeroDrawsTheClassicSequence) {
  SetRandSeed(0);
  std::vector<int> drawn;
  for (int i = 0; i < 10; ++i)
    drawn.push_back(Random(100));
  EXPECT_EQ(drawn, (std::vector<int>{0, 3, 86, 20, 27, 67, 31, 16, 37, 42}));
  SetRandSeed(0);
  Random(7);
  // From 0, one draw leaves the seed at 1 and the next at 134775814, so each draw steps it as seed
  // × 134775813 + 1.
  EXPECT_EQ(RandSeed(), 1u);
  Random(7);
  EXPECT_EQ(RandSeed(), 134775814u);
}

TEST(Random, StaysInItsRangeAndAnEmptyRangeGivesZero) {
  SetRandSeed(12345);
  for (int n : {1, 2, 3, 6, 1000, INT_MAX}) {
    for (int i = 0; i < 1000; ++i) {
      const int r = Random(n);
      ASSERT_GE(r, 0) << n;
      ASSERT_LT(r, n) << n;
    }
  }
  for (int n : {0, -1, -6, INT_MIN})
    EXPECT_EQ(Random(n), 0) << n;
}

TEST(Random, RandomizeSeedsFromTheClock) {
  Randomize();
  const std::uint32_t first = RandSeed();
  // The short wait lets the clock advance, so the second seed can differ from the first.
  QTest::qWait(2);
  Randomize();
  EXPECT_NE(RandSeed(), first);
}
