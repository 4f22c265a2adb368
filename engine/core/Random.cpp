/*
 * Serves the game's random draws from one shared Generator, built on first use with seed 0. Each
 * draw advances the same state, so replaying a seed needs the same calls in the same order. An
 * integer Range may take several draws, or none when it is empty, while the float calls take one
 * each.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

// xoshiro256** seeded through splitmix64: small, fast and identical on every
// platform, unlike the standard distributions.
struct Generator {
  std::uint64_t s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 1};
  std::uint64_t seed = 0;

  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  void Init(std::uint64_t value) {
    seed = value;
    std::uint64_t x = value;
    // SplitMix advances x on each call, so the four words differ and even seed 0 avoids the
    // all-zero state, from which xoshiro would return only zeros.
    for (auto& word : s) word = SplitMix(x);
  }
  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Generator& Gen() {
  static Generator g = [] {
    Generator x;
    x.Init(0);
    return x;
  }();
  return g;
}

}  // namespace

void Random::InitState(std::uint64_t seed) { Gen().Init(seed); }
std::uint64_t Random::Seed() { return Gen().seed; }
std::uint64_t Random::NextBits() { return Gen().Next(); }

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Widened before subtracting, since hi - lo can overflow an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  // Rejection keeps the draw exactly uniform.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  std::uint64_t r;
  do {
    // For a span of 10 the limit ends in 610, so the top six values are redrawn and each remainder
    // is equally likely.
    r = Gen().Next();
  } while (r >= limit);
  return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 so both 0 and 1 can come out.
  const std::uint32_t bits = static_cast<std::uint32_t>(Gen().Next() >> 40);
  return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float Random::Range(float lo, float hi) {
  if (hi < lo) {
    const float t = lo;
    lo = hi;
    hi = t;
  }
  const float r = lo + (hi - lo) * value();
  // Rounding can push the sum just past hi.
  return r > hi ? hi : r;
}

}  // namespace engine
