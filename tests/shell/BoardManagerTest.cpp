// The reward game's prize board: a 6 x 6 grid over one half court, at most
// three big prizes, and no reading past a short list of prizes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "shell/boardManager.h"
#include "support/RunFrames.h"

namespace game {
namespace {

struct Board {
  // The seed is set before the board exists, and the prizes and callbacks are filled in before the
  // one frame that lays the tiles. The same seed therefore gives the same board.
  explicit Board(std::vector<std::string> prizes, std::uint64_t seed) {
    engine::Random::InitState(seed);
    holder = engine::GameObject::Create("boardHolder");
    board = engine::GameObject::Create("boardManager")->AddComponent<boardManager>();
    board->boardHolder = holder;
    board->rewardTextures = std::move(prizes);
    board->courtZonetile = [](const glm::vec3& p, const glm::quat& r, engine::Transform* parent) {
      engine::GameObject* tile = engine::GameObject::Create("tile", parent);
      tile->transform().SetPositionAndRotation(p, r);
      return tile;
    };
    // Captures this, so a Board must stay where it was built and not be copied or moved.
    board->paintTile = [this](engine::GameObject*, const std::string& prize) { painted.push_back(prize); };
    testkit::RunFrames(world, 1);
  }
  // Counts tiles by object name, which the board sets to the prize's name. A prize that was not
  // drawn has no entry.
  std::map<std::string, int> Counts() const {
    std::map<std::string, int> n;
    for (engine::GameObject* t : board->tiles()) ++n[t->name()];
    return n;
  }
  engine::World world;
  engine::GameObject* holder = nullptr;
  boardManager* board = nullptr;
  std::vector<std::string> painted;
};

const std::vector<std::string> kPrizes{"icon_points", "icon_heartx1", "icon_pointsx2"};

TEST(BoardManager, ThirtySixTilesInsideTheHalfCourtAndAtMostThreeBigPrizes) {
  int boardsWithThree = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Board b(kPrizes, seed);
    ASSERT_EQ(b.board->tiles().size(), 36u) << "seed " << seed;
    for (engine::GameObject* t : b.board->tiles()) {
      // Six columns 15 apart run from -37.5 to -37.5 + 5 * 15 = 37.5, and six rows from -82.5 to
      // -7.5. These are local positions; the holder's turn makes z positive in the world.
      const glm::vec3 p = t->transform().localPosition();
      EXPECT_GE(p.x, -37.5f);
      EXPECT_LE(p.x, 37.5f);
      EXPECT_GE(p.z, -82.5f);
      EXPECT_LE(p.z, -7.5f);
      // Turned onto the far half: the served ball flies there.
      EXPECT_GT(t->transform().position().z, 0.0f);
    }
    const auto counts = b.Counts();
    // at throws for a missing key, so a board without a big prize is handled by count first.
    const int big = counts.count("icon_pointsx2") ? counts.at("icon_pointsx2") : 0;
    EXPECT_LE(big, 3) << "seed " << seed;
    boardsWithThree += big == 3;
    EXPECT_EQ(b.painted.size(), 36u);
    int named = 0;
    // The comparison is 1 or 0, so a tile with any other name adds nothing and the sum falls short
    // of 36.
    for (const auto& [name, n] : counts)
      named += n * (name == "icon_points" || name == "icon_heartx1" || name == "icon_pointsx2");
    EXPECT_EQ(named, 36);
  }
  // The quota is reached on most boards: the test sees the limit, not luck.
  EXPECT_GT(boardsWithThree, 20);
}

TEST(BoardManager, GridPointsFollowColumnsAndRows) {
  Board b(kPrizes, 3);
  // Columns -3..8 by rows -4..5 with the defaults.
  EXPECT_EQ(b.board->gridPositions.size(), 12u * 10u);
  // The first point is column -3, row -4: x = -45 - 37.5 = -82.5 and z = -60 - 82.5 = -142.5.
  EXPECT_EQ(b.board->gridPositions.front(), glm::vec3(15.0f * -3 - 37.5f, -7.0f, 15.0f * -4 - 82.5f));
}

// tiles is the number expected: none for an empty list, and a full board of 36 as soon as there is
// one prize, since prizes repeat.
struct ShortList {
  const char* name;
  std::vector<std::string> prizes;
  std::size_t tiles;
};

class BoardManagerShortList : public ::testing::TestWithParam<ShortList> {};

TEST_P(BoardManagerShortList, NeverReadsPastTheList) {
  const ShortList& c = GetParam();
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    Board b(c.prizes, seed);
    EXPECT_EQ(b.board->tiles().size(), c.tiles);
    // With no prizes there are no tiles and the loop does not run, so the size check above carries
    // that case alone.
    for (engine::GameObject* t : b.board->tiles()) {
      bool listed = false;
      for (const auto& p : c.prizes) listed = listed || t->name() == p;
      EXPECT_TRUE(listed) << t->name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BoardManager, BoardManagerShortList,
                         ::testing::Values(ShortList{"NoPrizes", {}, 0u},
                                           ShortList{"OnePrize", {"icon_points"}, 36u},
                                           ShortList{"TwoPrizes", {"icon_points", "icon_heartx2"}, 36u}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace game
