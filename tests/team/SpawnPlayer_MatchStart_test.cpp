// The spawner as the match start uses it: both teams built side by side, the
// line-up lists rebuilt, the players taken over and lined up at the centre.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "match/BallEvent.h"
#include "save/SaveManager.h"
#include "team/ActionBase.h"
#include "team/PlayerTemplate.h"
#include "team/Select_go.h"
#include "team/SpawnPlayer.h"

namespace game {
namespace {

// Builds the data for a full match start. Side 1 gets nine players with IDs 10 to 18, side 2
// twelve with IDs 30 to 41. The different sizes and separate ID ranges make a mix-up between the
// two sides show in the assertions.
class MatchStartSpawnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = engine::GameObject::Create("data")->AddComponent<DataList>();
    data->gameData = std::make_shared<GameData>();
    data->gameData->P1_Team = 1;
    data->gameData->P2_Team = 2;
    // Starts as false so that finding it true afterwards proves the start-up sequence set it.
    data->gameData->LineUps_Reset = false;
    for (int t = 0; t < 3; ++t) {
      auto team = std::make_shared<TeamData>();
      team->ID = t;
      // TeamMates is an optional, so it needs an empty list before the loops below push through
      // the arrow.
      team->TeamMates = std::vector<int>{};
      data->TeamData.push_back(team);
    }
    for (int i = 0; i < 9; ++i) data->TeamData[1]->TeamMates->push_back(10 + i);
    for (int i = 0; i < 12; ++i) data->TeamData[2]->TeamMates->push_back(30 + i);
    // Fifty records with the ID equal to the place in the list cover both ID ranges. ID 36 is the
    // one libero, which puts her at index 6 of side 2.
    for (int id = 0; id < 50; ++id) {
      auto p = std::make_shared<PlayerData>();
      p->ID = id;
      p->Surname = "P" + std::to_string(id);
      p->Role = id == 36 ? RolePos::L : RolePos::H;
      p->DefaultItems = std::vector<int>(6, -1);
      data->PlayerData.push_back(p);
    }
    spawner = engine::GameObject::Create("spawner")->AddComponent<SpawnPlayer>();
    spawner->playerTemplate = [](const glm::vec3& p, const glm::quat& r, engine::Transform* parent) {
      return PlayerTemplate(p, r, parent);
    };
    auto* ballObject = engine::GameObject::Create("Ball");
    ballObject->AddComponent<BallEvent>();
    coordinator = ballObject->AddComponent<Select_go>();
  }

  engine::World world;
  DataList* data = nullptr;
  SpawnPlayer* spawner = nullptr;
  Select_go* coordinator = nullptr;
};

TEST_F(MatchStartSpawnTest, BothTeamsAreBuiltTakenOverAndLinedUp) {
  int frames = 0;
  // Building and taking over are spread across frames, so the test waits for the coordinator's
  // signal. The limit of 200 turns a start that never finishes into a failed assertion instead of
  // a hang.
  while (!coordinator->teamsReady() && frames < 200) {
    world.Frame(1.0f / 60.0f);
    ++frames;
  }
  ASSERT_TRUE(coordinator->teamsReady());
  EXPECT_TRUE(data->gameData->LineUps_Reset);
  // Both optionals are asserted before they are dereferenced; an EXPECT would carry on and read an
  // empty one.
  ASSERT_TRUE(data->gameData->P1_LineUps.has_value());
  ASSERT_TRUE(data->gameData->P2_LineUps.has_value());
  EXPECT_EQ(data->gameData->P1_LineUps->size(), 9u) << "one entry per roster member";
  EXPECT_EQ(data->gameData->P2_LineUps->size(), 12u);
  ASSERT_EQ(spawner->P1Move.size(), 9u);
  ASSERT_EQ(spawner->P2Move.size(), 12u);
  ASSERT_EQ(coordinator->P2Move.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    ActionBase* move = coordinator->P2Move[i].Get();
    ASSERT_TRUE(move);
    // The coordinator must hold the very same components as the spawner, in the same order, not a
    // second set of players.
    EXPECT_EQ(move, spawner->P2Move[i].Get());
    EXPECT_EQ(move->LineUp_No, static_cast<int>(i));
    EXPECT_EQ(move->posNo, static_cast<int>(i));
    EXPECT_EQ(move->ID, 30 + static_cast<int>(i));
    EXPECT_TRUE(move->enabled());
    EXPECT_TRUE(move->IsLiningUp);
    // One row across side 2's half, each beside the one before.
    const glm::vec3 at = move->transform()->position();
    EXPECT_EQ(at.z, SpawnPlayer::kLineUpRowZ);
    EXPECT_EQ(at.y, 3.0f);
    if (i > 0) {
      EXPECT_FLOAT_EQ(at.x - coordinator->P2Move[i - 1]->transform()->position().x,
                      SpawnPlayer::kLineUpSpacing);
    }
  }
  // Equal spacing together with mirrored ends means the row is centred on x = 0: twelve players
  // stand from -5.5 to +5.5 spacings.
  EXPECT_FLOAT_EQ(coordinator->P2Move[0]->transform()->position().x,
                  -coordinator->P2Move[11]->transform()->position().x)
      << "centred";
  // Side 1 lines up at the same distance on the negative half.
  EXPECT_EQ(coordinator->P1Move[3]->transform()->position().z, -SpawnPlayer::kLineUpRowZ);
  EXPECT_EQ(coordinator->P2Move[6]->role, RolePos::L);
  // The libero's scale is looked up on the character part below the player, not on the player's
  // own root.
  EXPECT_EQ(coordinator->P2Move[6]->gameObject()->transform().Find(PlayerParts::kCharacter)->localScale().x,
            SpawnPlayer::kLiberoScale);
}

// The user's 14 against a nation's 12: the longer roster is side 1's, and
// every one of its players is taken over and lined up.
TEST_F(MatchStartSpawnTest, ALongerSideOneRosterIsTakenOverWhole) {
  // The roster is replaced before the first frame runs, so the spawner builds from the new list.
  // IDs 10 to 23 still stay clear of side 2's 30 to 41.
  data->TeamData[1]->TeamMates = std::vector<int>{};
  for (int i = 0; i < 14; ++i) data->TeamData[1]->TeamMates->push_back(10 + i);
  int frames = 0;
  while (!coordinator->teamsReady() && frames < 200) {
    world.Frame(1.0f / 60.0f);
    ++frames;
  }
  ASSERT_TRUE(coordinator->teamsReady());
  // Using side 2's count of twelve for both lists would lose players 12 and 13 or leave their
  // places empty, which is why the whole list is walked below.
  ASSERT_EQ(coordinator->P1Move.size(), 14u);
  ASSERT_EQ(coordinator->P2Move.size(), 12u);
  for (std::size_t i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    ActionBase* move = coordinator->P1Move[i].Get();
    ASSERT_TRUE(move) << "an empty place in side 1's list";
    EXPECT_EQ(move->ID, 10 + static_cast<int>(i));
    EXPECT_TRUE(move->enabled());
    const glm::vec3 at = move->transform()->position();
    EXPECT_EQ(at.z, -SpawnPlayer::kLineUpRowZ);
    if (i > 0) {
      EXPECT_FLOAT_EQ(at.x - coordinator->P1Move[i - 1]->transform()->position().x,
                      SpawnPlayer::kLineUpSpacing);
    }
  }
  // The longer row still stands centred, within the free zone's width.
  EXPECT_FLOAT_EQ(coordinator->P1Move[0]->transform()->position().x,
                  -coordinator->P1Move[13]->transform()->position().x);
  // Fourteen players reach 6.5 spacings to either side, one more than the row of twelve, so the
  // width is checked as well as the centring.
  EXPECT_LT(coordinator->P1Move[13]->transform()->position().x, 60.0f);
}

}  // namespace
}  // namespace game
