/*
 * Checks the random reaction times, aim offsets and misses of a simulated hand by drawing large
 * samples and comparing their limits and averages with the expected spread. Every hand gets a
 * fixed seed, so a result repeats from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>

#include "control/AutoTouchPlayer.h"

namespace game {
namespace {

// With this many draws a share near one half has a standard error of about 0.0035, so a tolerance
// of 0.02 is more than five of them.
constexpr int kDraws = 20000;

PersonHand Seeded(unsigned seed) {
  PersonHand hand;
  hand.rng.seed(seed);
  return hand;
}

TEST(PersonHand, ReactionsSpreadOverTheirWholeBandAndNoFurther) {
  PersonHand hand = Seeded(1);
  double lo = 1e9, hi = -1e9, sum = 0.0;
  for (int i = 0; i < kDraws; ++i) {
    const double r = hand.Reaction();
    lo = std::min(lo, r), hi = std::max(hi, r), sum += r;
  }
  EXPECT_GE(lo, 0.25);
  EXPECT_LE(hi, 0.45);
  // Both ends are met, not a narrower band.
  EXPECT_LT(lo, 0.26);
  EXPECT_GT(hi, 0.44);
  EXPECT_NEAR(sum / kDraws, 0.35, 0.005);
}

TEST(PersonHand, AimLandsEvenlyInsideTheDisc) {
  PersonHand hand = Seeded(2);
  int inner = 0, rightHalf = 0, upperHalf = 0;
  float longest = 0.0f;
  for (int i = 0; i < kDraws; ++i) {
    const glm::vec2 off = hand.AimOffset();
    const float d = glm::length(off);
    longest = std::max(longest, d);
    inner += d < 15.0f;
    rightHalf += off.x > 0.0f;
    upperHalf += off.y > 0.0f;
  }
  // The small allowance covers float rounding at the rim of the disc.
  EXPECT_LE(longest, 30.0f + 1e-3f);
  EXPECT_GT(longest, 29.0f);
  // Uniform over the area: a quarter of the landings inside half the radius.
  EXPECT_NEAR(static_cast<double>(inner) / kDraws, 0.25, 0.02);
  EXPECT_NEAR(static_cast<double>(rightHalf) / kDraws, 0.5, 0.02);
  EXPECT_NEAR(static_cast<double>(upperHalf) / kDraws, 0.5, 0.02);
}

TEST(PersonHand, MissesAboutOneShowingInTen) {
  // A rate of 0 is included because it must give no misses at all.
  struct Case {
    double rate;
  } cases[] = {{0.1}, {0.0}, {0.5}};
  for (const Case& c : cases) {
    PersonHand hand = Seeded(3);
    hand.missRate = c.rate;
    int missed = 0;
    for (int i = 0; i < kDraws; ++i) missed += hand.Misses();
    EXPECT_NEAR(static_cast<double>(missed) / kDraws, c.rate, 0.01) << "rate " << c.rate;
  }
}

TEST(PersonHand, TheSameSeedDrawsTheSameHand) {
  PersonHand a = Seeded(7), b = Seeded(7), other = Seeded(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const double ra = a.Reaction(), rb = b.Reaction(), ro = other.Reaction();
    const glm::vec2 oa = a.AimOffset(), ob = b.AimOffset(), oo = other.AimOffset();
    const bool ma = a.Misses(), mb = b.Misses();
    // This result is dropped; the call keeps the third hand drawing in step with the other two.
    other.Misses();
    EXPECT_EQ(ra, rb);
    EXPECT_EQ(oa, ob);
    EXPECT_EQ(ma, mb);
    // One difference in a hundred rounds is enough, since single draws from different seeds might
    // coincide.
    differs = differs || ra != ro || oa != oo;
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace game
