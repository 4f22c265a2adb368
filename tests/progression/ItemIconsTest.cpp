// Every item's icon is a committed picture the content loader finds, drawn
// in its level's colour, and the pictures are what the icon script draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "data/ContentLoader.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"
#include "team/RoleColors.h"
#include "team/TextureSystem.h"

namespace game {
namespace {

// Checks the item icons in the source tree's own content folder. A fixture points the global
// content path there for each test. One test loads every item, resolves and loads its icon, and
// compares the most frequent opaque colour with the colour of the item's level. The other runs the
// icon script in check mode and expects a zero exit status.
const std::string kContent = std::string(QUENZA_SOURCE_DIR) + "/content";

class ItemIcons : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before it is overwritten: the content path is shared by the whole process, and TearDown
    // puts this value back for later tests.
    previous_ = engine::DataFolder::contentPath();
    engine::DataFolder::SetContentPath(kContent);
  }
  void TearDown() override { engine::DataFolder::SetContentPath(previous_); }
  std::string previous_;
};

// The colour most opaque pixels have: the body of the shape.
glm::ivec3 BodyColour(const engine::Texture& t) {
  std::map<std::tuple<int, int, int>, int> counts;
  const auto& p = t.pixels();
  // Four bytes per pixel with alpha last. Testing i + 3 avoids subtracting from an unsigned size,
  // so an empty buffer runs no pass. Half-transparent edge pixels are left out, as their blended
  // colours are not the body's.
  for (std::size_t i = 0; i + 3 < p.size(); i += 4)
    if (p[i + 3] == 255) ++counts[{p[i], p[i + 1], p[i + 2]}];
  // Stays black when no pixel is fully opaque. On a tie the lower colour in map order wins, since
  // a later one needs a strictly larger count.
  std::tuple<int, int, int> best{};
  int most = 0;
  for (const auto& [colour, n] : counts)
    if (n > most) most = n, best = colour;
  return {std::get<0>(best), std::get<1>(best), std::get<2>(best)};
}

TEST_F(ItemIcons, EveryItemHasAPictureInItsLevelColour) {
  const auto items = LoadAllItems();
  // Without this an empty item list would pass, as the loop would check nothing.
  ASSERT_FALSE(items.empty());
  for (const auto& item : items) {
    SCOPED_TRACE(item->Name);
    const std::string file = engine::Resources::Resolve(item->Icon_Image);
    ASSERT_FALSE(file.empty()) << item->Icon_Image << " is not in content/";
    EXPECT_EQ(file.substr(file.size() - 4), ".png");
    const engine::TexturePtr picture = TextureSystem::LoadPicture(item->Icon_Image);
    ASSERT_TRUE(picture && picture->hasPixels());
    EXPECT_EQ(picture->width(), 128);
    EXPECT_EQ(picture->height(), 128);
    // Rounded rather than cut off: a channel of 0.45 gives 114.75, so 115 is expected, and the
    // tolerance below accepts 114 to 116.
    const glm::ivec3 expected = glm::ivec3(glm::round(glm::vec3(ItemColor(item->Level)) * 255.0f));
    const glm::ivec3 body = BodyColour(*picture);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(body[c], expected[c], 1) << "level " << item->Level;
  }
}

TEST_F(ItemIcons, AreWhatTheScriptDraws) {
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  const std::string command =
      "python3 '" + std::string(QUENZA_SOURCE_DIR) + "/tools/icons/make_item_icons.py' --check";
  EXPECT_EQ(std::system(command.c_str()), 0) << "rerun tools/icons/make_item_icons.py";
}

}  // namespace
}  // namespace game
