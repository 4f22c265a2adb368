#pragma once
// One seedable generator for the whole game, so a seed replays a match.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  static std::uint64_t Seed();
  // Uniform over lo..hi-1; returns lo when hi <= lo.
  static int Range(int lo, int hi);
  // Uniform over [lo, hi], both ends included.
  static float Range(float lo, float hi);
  // Uniform over [0, 1].
  static float value();
  static std::uint64_t NextBits();
};

}  // namespace engine
