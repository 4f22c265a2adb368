// The user's own team flies a flag of its own: a field, a band and a star,
// laid out from the hoist like a flag, not a round sign in the middle.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <tuple>

#include "match/Flags.h"

namespace game {
namespace {

using Rgb = std::tuple<int, int, int>;

Rgb At(const engine::Texture& t, int x, int y) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width()) + static_cast<std::size_t>(x)) * 4u;
  return {t.pixels()[i], t.pixels()[i + 1], t.pixels()[i + 2]};
}

TEST(OwnTeamFlag, HasAFieldABandAndAStarAtTheHoist) {
  const auto flag = FlagTexture(National::MyTeam);
  ASSERT_TRUE(flag && flag->hasPixels());
  std::set<Rgb> colours;
  int mirrored = 0, turned = 0, pixels = 0;
  for (int y = 0; y < kFlagHeight; ++y)
    for (int x = 0; x < kFlagWidth; ++x) {
      const Rgb c = At(*flag, x, y);
      colours.insert(c);
      mirrored += c == At(*flag, kFlagWidth - 1 - x, y);
      turned += c == At(*flag, kFlagWidth - 1 - x, kFlagHeight - 1 - y);
      ++pixels;
    }
  EXPECT_GE(colours.size(), 3u) << "a field, a band and a star";
  // A sign in the middle looks the same mirrored or turned; a flag's hoist differs from its fly.
  EXPECT_LT(mirrored, pixels * 9 / 10);
  EXPECT_LT(turned, pixels * 97 / 100);
  // The star sits in the upper hoist, the band crosses the centre, the field fills the corners.
  const Rgb star = At(*flag, kFlagWidth * 24 / 100, kFlagHeight * 32 / 100);
  const Rgb centre = At(*flag, kFlagWidth / 2, kFlagHeight / 2);
  const Rgb corner = At(*flag, kFlagWidth - 2, kFlagHeight - 2);
  EXPECT_EQ(centre, Rgb(255, 255, 255));
  EXPECT_NE(star, centre);
  EXPECT_NE(star, corner);
  EXPECT_EQ(corner, At(*flag, 1, 1)) << "the field in two corners";
}

}  // namespace
}  // namespace game
