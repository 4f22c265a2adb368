/*
 * Checks the limits of Random::Range, whose int form leaves out the upper bound while the float
 * form may return it, and that a seed fixes the sequence. Each test calls InitState first, so its
 * draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace {

TEST(RandomTest, IntegerDrawExcludesUpperBound) {
  engine::Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    const int v = engine::Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  // An empty or reversed range gives back the lower bound.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  EXPECT_EQ(engine::Random::Range(5, 4), 5);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(engine::Random::Range(-2, -1), -2);
}

TEST(RandomTest, RealDrawIncludesBothEnds) {
  engine::Random::InitState(11);
  float lo = 1.0f, hi = 0.0f;
  for (int i = 0; i < 200000; ++i) {
    const float v = engine::Random::Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // With 200000 even draws, about 20 fall within 1e-4 of each end.
  EXPECT_LT(lo, 1e-4f);
  EXPECT_GT(hi, 1.0f - 1e-4f);
  EXPECT_FLOAT_EQ(engine::Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, SameSeedSameSequence) {
  engine::Random::InitState(42);
  std::vector<int> a;
  for (int i = 0; i < 20; ++i) a.push_back(engine::Random::Range(0, 1000));
  engine::Random::InitState(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Random::Range(0, 1000), a[i]);
}

}  // namespace
