// What the board's START hands the match: the confirmed places become the
// players' court indexes, and a substitution between rallies puts the one
// who came on on court and the one who went off on the bench.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallEvent.h"
#include "match/GameTags.h"
#include "team/ActionBase.h"
#include "team/Select_go.h"
#include "team/rotation_position.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace game {
namespace {

using engine::GameObject;

// A match cut down to the ball, its listeners, the board and eight players, wired by hand. ID,
// line-up number and court index start out equal, so player n begins in place n and any other
// posNo shows a move.
class BoardToMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    world.AddSystem(&physics);
    data = GameObject::Create("Data")->AddComponent<DataList>();
    data->gameData = std::make_shared<GameData>();
    data->gameData->LineUps_Reset = false;
    GameObject::Create("rotation_position")->AddComponent<rotation_position>();
    GameObject* ballObject = GameObject::Create("Ball");
    ballObject->SetTag(Tags::kBall);
    ballObject->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    ball = ballObject->AddComponent<BallEvent>();
    select = ballObject->AddComponent<Select_go>();
    board = GameObject::Create("Board")->AddComponent<SpawnCardsForSubs>();
    board->dataList = data;
    board->ballEvent = ball;
    board->selectGoEventListener = select;
    select->spawnCardsForSubs = board;
    // Six starters on their court indexes, two reserves (the last a libero).
    std::vector<int> ids;
    for (int id = 0; id < 8; ++id) {
      auto record = std::make_shared<PlayerData>();
      record->ID = id;
      record->Role = id == 7 ? RolePos::L : RolePos::H;
      data->PlayerData.push_back(record);
      GameObject* o = GameObject::Create("Player" + std::to_string(id));
      auto* a = o->AddComponent<ActionBase>();
      a->P1_Side = true;
      a->ID = id;
      a->LineUp_No = id;
      a->posNo = id;
      a->role = record->Role;
      select->Moves(true).emplace_back(a);
      players.push_back(a);
      // Places from 6 up are the bench. A benched player has both her object and her component
      // switched off, and coming on has to switch both back.
      if (id >= 6) {
        o->SetActive(false);
        a->SetEnabled(false);
      }
      ids.push_back(id);
    }
    board->P1_1st_Libero_ID = 7;
    data->gameData->P1_LineUps = ids;
    board->Lay_Out(ids, ids);
  }
  // The physics member is declared after the world and so destroyed before it. It must leave the
  // world here, or the world would be left holding a dead system.
  void TearDown() override { world.RemoveSystem(&physics); }

  // The court index alone proves little: a reserve could be given place 2 while her body stays
  // switched off, so all three conditions count.
  bool OnCourt(int id) const {
    const ActionBase* p = players[static_cast<std::size_t>(id)];
    return p->posNo < 6 && p->gameObject()->activeSelf() && p->enabled();
  }

  engine::World world;
  engine::PhysicsWorld physics;
  DataList* data = nullptr;
  BallEvent* ball = nullptr;
  Select_go* select = nullptr;
  SpawnCardsForSubs* board = nullptr;
  std::vector<ActionBase*> players;
};

TEST_F(BoardToMatch, StartersSwappedBeforeTheSetStartInTheirNewPlaces) {
  ASSERT_TRUE(board->Drop(0, 4).accepted);
  // The drop settles who stands where on the board; the court indexes are checked only after START
  // has handed the places over.
  board->Start_On_Click();
  EXPECT_TRUE(board->lineUpsConfirmed);
  EXPECT_EQ(players[0]->posNo, 4);
  EXPECT_EQ(players[4]->posNo, 0) << "she serves now";
  for (int id : {1, 2, 3, 5}) EXPECT_EQ(players[static_cast<std::size_t>(id)]->posNo, id);
}

TEST_F(BoardToMatch, ASubstitutionBetweenRalliesPutsTheRightBodiesOnCourt) {
  // The flag makes the next drop a substitution. Before the set, a swap costs nothing.
  data->gameData->GameSet_Started = true;
  ASSERT_TRUE(board->Drop(6, 2).accepted);  // the reserve on for the left back
  board->Start_On_Click();
  EXPECT_EQ(players[6]->posNo, 2);
  EXPECT_TRUE(OnCourt(6));
  EXPECT_FALSE(OnCourt(2));
  // Only the bench is required of her, not a particular place on it.
  EXPECT_GE(players[2]->posNo, 6);
  // One regular substitution takes the count from 6 to 5.
  EXPECT_EQ(data->gameData->P1_subsTime, 5);
}

TEST_F(BoardToMatch, ALiberoReplacementBetweenRalliesIsUncountedAndRecorded) {
  data->gameData->GameSet_Started = true;
  ball->P1Turn = true;                      // the side serves: no automatic libero exchange
  ASSERT_TRUE(board->Drop(7, 1).accepted);  // the libero on for the middle back
  board->Start_On_Click();
  EXPECT_EQ(players[7]->posNo, 1);
  EXPECT_TRUE(OnCourt(7));
  EXPECT_FALSE(OnCourt(1));
  // The replacement is kept as a player's ID: 1 is the player the libero stands in for. The count
  // below stays at its full 6.
  EXPECT_EQ(board->P1_Replacement, 1);
  EXPECT_EQ(data->gameData->P1_subsTime, 6);
}

}  // namespace
}  // namespace game
