// Every prize the reward overlay names has a committed picture: a round
// medallion the overlay's round frame holds whole, and what the script draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"
#include "progression/RewardCenter.h"
#include "team/TextureSystem.h"

namespace game {
namespace {

class RewardPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::DataFolder::contentPath();
    engine::DataFolder::SetContentPath(std::string(QUENZA_SOURCE_DIR) + "/content");
  }
  void TearDown() override { engine::DataFolder::SetContentPath(previous_); }
  std::string previous_;
};

int Alpha(const engine::Texture& t, int x, int y) {
  return t.pixels()[static_cast<std::size_t>((y * t.width() + x) * 4 + 3)];
}

TEST_F(RewardPictures, EveryPrizeHasARoundPicture) {
  const RewardCenter names;
  for (const std::string& icon : names.icons) {
    SCOPED_TRACE(icon);
    const std::string file = engine::Resources::Resolve(icon);
    ASSERT_FALSE(file.empty()) << icon << " is not in content/";
    EXPECT_EQ(file.substr(file.size() - 4), ".png");
    const engine::TexturePtr picture = TextureSystem::LoadPicture(icon);
    ASSERT_TRUE(picture && picture->hasPixels());
    ASSERT_EQ(picture->width(), 128);
    ASSERT_EQ(picture->height(), 128);
    // Solid in the middle and along the disc, clear in the corners the
    // overlay's round frame cuts away.
    for (const auto& [x, y] : {std::pair{64, 64}, {64, 12}, {12, 64}, {116, 64}, {64, 116}})
      EXPECT_EQ(Alpha(*picture, x, y), 255) << x << "," << y;
    for (const auto& [x, y] : {std::pair{2, 2}, {125, 2}, {2, 125}, {125, 125}})
      EXPECT_EQ(Alpha(*picture, x, y), 0) << x << "," << y;
  }
}

TEST_F(RewardPictures, AreWhatTheScriptDraws) {
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  const std::string command =
      "python3 '" + std::string(QUENZA_SOURCE_DIR) + "/tools/icons/make_reward_icons.py' --check";
  EXPECT_EQ(std::system(command.c_str()), 0) << "rerun tools/icons/make_reward_icons.py";
}

}  // namespace
}  // namespace game
