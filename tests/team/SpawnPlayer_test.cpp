/*
 * Checks how the spawner turns team rosters into player bodies, lines them up or shows them in the
 * menu, and rebuilds the user's team after a load. The fixture fills a world with teams, player
 * records, a switched-off save manager and a spawner that has a working template. Bodies and their
 * movement components sit in parallel lists per side, where the index is the roster place and an
 * empty reference means no body stands there. Coroutines go on and destroyed bodies vanish as the
 * tests run frames, so frame counts are part of what is checked.
 */
#include "team/SpawnPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "match/GameTags.h"
#include "save/SaveManager.h"
#include "team/ActionBase.h"
#include "team/PlayerTemplate.h"
#include "team/RoleColors.h"

namespace game {
namespace {

// Also the highest team index that SetUp creates, because its loop runs up to and including this
// value.
constexpr int kAway = 3;  // a computer team with a roster of 12

// The world is a member, so it exists before SetUp creates the first object in it. The raw
// pointers below are plain shortcuts to objects made there.
class SpawnPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = engine::GameObject::Create("data")->AddComponent<DataList>();
    data->gameData = std::make_shared<GameData>();
    // Makes teams 0 to 3 with the ID equal to the index. Team 2 keeps an empty roster until the
    // roster length test fills it.
    for (int t = 0; t <= kAway; ++t) {
      auto team = std::make_shared<TeamData>();
      team->ID = t;
      team->TeamName = "Team " + std::to_string(t);
      team->TeamMates = std::vector<int>{};
      data->TeamData.push_back(team);
    }
    // Team 0 has 8 places; team 1 has 10; team 3 has 12.
    for (int i = 0; i < 8; ++i) data->TeamData[0]->TeamMates->push_back(i);
    // The three rosters use separate ID ranges (0 to 7, 20 to 29, 40 to 51), so a body's ID tells
    // which roster it came from.
    for (int i = 0; i < 10; ++i) data->TeamData[1]->TeamMates->push_back(20 + i);
    for (int i = 0; i < 12; ++i) data->TeamData[kAway]->TeamMates->push_back(40 + i);
    // Records are stored at the index equal to their ID. Roles repeat after five IDs, so each
    // roster filled above has all five roles, and the six -1 entries are empty item slots.
    for (int id = 0; id < 60; ++id) {
      auto p = std::make_shared<PlayerData>();
      p->ID = id;
      p->Surname = "S" + std::to_string(id);
      p->Number = id % 20;
      p->Role = static_cast<RolePos>(id % 5);
      p->DefaultItems = std::vector<int>(6, -1);
      data->PlayerData.push_back(p);
    }
    data->PlayerData[41]->Qualified_LV_MyTeam = 3;  // a star

    // The save manager stays switched off (no start-up load in a unit test), so
    // it is registered by hand where the team reads the progress.
    saveObject = engine::GameObject::Create("save");
    // Must come before AddComponent, so that the component is added to an object that is already
    // inactive.
    saveObject->SetActive(false);
    save = saveObject->AddComponent<SaveManager>();
    ProgressService::Ins = save;
    // Indexed by player ID. The text differs from the surname "S" plus ID, so a test can tell
    // which of the two names a body shows.
    for (int i = 0; i < 60; ++i) save->state->edit_name.push_back("Shown" + std::to_string(i));
    // The user's roster, in her own order.
    for (int id : {7, 6, 5, 4, 3, 2, 1, 0, 9})
      save->state->MyTeam.push_back(std::make_shared<MYT_PlayerData>(id));

    auto* spawnerObject = engine::GameObject::Create("spawner");
    // New bodies appear at this point. The odd height of 3 lets later tests see that the line-up
    // keeps it while changing x and z.
    spawnerObject->transform().SetPosition(glm::vec3(5, 3, 5));
    spawner = spawnerObject->AddComponent<SpawnPlayer>();
    spawner->playerTemplate = [](const glm::vec3& p, const glm::quat& r, engine::Transform* parent) {
      return PlayerTemplate(p, r, parent);
    };
  }
  // The pointer is static and would outlive this test's world, so it is cleared before the next
  // test starts.
  void TearDown() override { ProgressService::Ins = nullptr; }

  // Counts the filled places, not the list size: a list has its full length as soon as spawning
  // starts, and unfilled places hold empty references.
  static int Count(const std::vector<engine::Ref<engine::GameObject>>& bodies) {
    int n = 0;
    for (const auto& b : bodies) n += b ? 1 : 0;
    return n;
  }
  // One step of a sixtieth of a second, so 60 calls make one second of game time.
  void Frame() { world.Frame(1.0f / 60.0f); }

  engine::World world;
  DataList* data = nullptr;
  engine::GameObject* saveObject = nullptr;
  SaveManager* save = nullptr;
  SpawnPlayer* spawner = nullptr;
};

TEST_F(SpawnPlayerTest, RegistersTheFirstSpawnerAndTakesTheDataHolder) {
  EXPECT_EQ(SpawnPlayer::Instance, spawner);
  EXPECT_EQ(spawner->dataList.Get(), data);
  // A later spawner must not take over the static instance, or callers would reach one with empty
  // lists.
  auto* second = engine::GameObject::Create("other")->AddComponent<SpawnPlayer>();
  EXPECT_EQ(SpawnPlayer::Instance, spawner);
  EXPECT_NE(second, spawner);
}

TEST_F(SpawnPlayerTest, BothTeamsSpawnOnePlayerPerFrameAndDoneWaitsForTheLongerRoster) {
  spawner->StartCoroutine(spawner->Spawn_Characters(true, 1));       // 10 players
  spawner->StartCoroutine(spawner->Spawn_Characters(false, kAway));  // 12 players
  ASSERT_EQ(spawner->P1.size(), 10u);
  ASSERT_EQ(spawner->P2.size(), 12u);
  // Sampled before any frame has run. The count is already 1 because starting the coroutine runs
  // it up to its first wait.
  std::vector<int> p1Counts{Count(spawner->P1)};
  std::vector<int> p2Counts{Count(spawner->P2)};
  std::vector<bool> done{spawner->SpawnDone};
  // Thirteen frames plus the sample above give the 14 entries compared below.
  for (int f = 0; f < 13; ++f) {
    Frame();
    p1Counts.push_back(Count(spawner->P1));
    p2Counts.push_back(Count(spawner->P2));
    done.push_back(spawner->SpawnDone);
  }
  // Ten players need the start plus nine frames, twelve need the start plus eleven. The flag goes
  // up one frame after the last body of the longer side, which is frame 12.
  EXPECT_EQ(p1Counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10}));
  EXPECT_EQ(p2Counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12}));
  // Side 1 finishes after frame 10, but side 2's next step clears the flag again.
  EXPECT_EQ(done, (std::vector<bool>{false, false, false, false, false, false, false, false, false, false,
                                     false, false, true, true}));
}

struct RosterLengths {
  int side1;
  int side2;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a failing parameter, so
// it has to stay in the namespace of the struct.
void PrintTo(const RosterLengths& c, std::ostream* os) { *os << c.side1 << " against " << c.side2; }

class SpawnRosterLengthTest : public SpawnPlayerTest, public ::testing::WithParamInterface<RosterLengths> {};

// Whichever roster is longer, the match start must find both lists full the
// moment the shared flag says the spawning is done.
TEST_P(SpawnRosterLengthTest, DoneOnlyWhenBothListsAreComplete) {
  const RosterLengths lengths = GetParam();
  // Replaces the ten places from SetUp, so that the lengths are exactly those of the parameter.
  data->TeamData[1]->TeamMates = std::vector<int>{};
  data->TeamData[2]->TeamMates = std::vector<int>{};
  // Side 1 gets IDs from 0, which is why place i must hold ID i below. Side 2 starts at 30 and
  // ends at 43 at most, still inside the 60 records.
  for (int i = 0; i < lengths.side1; ++i) data->TeamData[1]->TeamMates->push_back(i);
  for (int i = 0; i < lengths.side2; ++i) data->TeamData[2]->TeamMates->push_back(30 + i);
  spawner->StartCoroutine(spawner->Spawn_Characters(true, 1));
  spawner->StartCoroutine(spawner->Spawn_Characters(false, 2));
  int frames = 0;
  // The cap turns a flag that is never raised into a failed assertion instead of an endless loop.
  // The longest case needs 16 frames.
  while (!spawner->SpawnDone && frames < 40) {
    Frame();
    ++frames;
  }
  ASSERT_TRUE(spawner->SpawnDone);
  // For 14 against 12, the first body comes with the start, 13 more take a frame each, and frame
  // 14 raises the flag.
  EXPECT_EQ(frames, std::max(lengths.side1, lengths.side2));
  ASSERT_EQ(spawner->P1.size(), static_cast<std::size_t>(lengths.side1));
  ASSERT_EQ(spawner->P2.size(), static_cast<std::size_t>(lengths.side2));
  EXPECT_EQ(Count(spawner->P1), lengths.side1);
  EXPECT_EQ(Count(spawner->P2), lengths.side2);
  for (int i = 0; i < lengths.side1; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(spawner->P1Move[i]);
    EXPECT_EQ(spawner->P1Move[i]->ID, i);
  }
  // Nothing clears the flag again afterwards.
  Frame();
  EXPECT_TRUE(spawner->SpawnDone);
}

// Covers side 1 longer, side 2 longer and both equal, since either side may be the last to finish.
// The name function uses underscores because GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Rosters, SpawnRosterLengthTest,
                         ::testing::Values(RosterLengths{14, 12}, RosterLengths{16, 12},
                                           RosterLengths{12, 14}, RosterLengths{12, 12}),
                         [](const ::testing::TestParamInfo<RosterLengths>& param) {
                           return "Side1_" + std::to_string(param.param.side1) + "_Side2_" +
                                  std::to_string(param.param.side2);
                         });

TEST_F(SpawnPlayerTest, EachPlayerCarriesLineUpNumberRoleAndLabels) {
  // This call fills the whole side at once, without a frame in between, unlike the coroutine used
  // above.
  ASSERT_TRUE(spawner->SpawnCharacters(false, spawner->P2, spawner->P2Move, kAway));
  ASSERT_EQ(spawner->P2.size(), 12u);
  ASSERT_EQ(spawner->P2Move.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* body = spawner->P2[i].Get();
    ActionBase* move = spawner->P2Move[i].Get();
    ASSERT_TRUE(body && move);
    EXPECT_EQ(move->gameObject(), body);
    const int id = 40 + i;
    EXPECT_EQ(move->ID, id);
    EXPECT_EQ(move->LineUp_No, i);
    EXPECT_EQ(move->posNo, i) << "roster places 6 and up start on the bench";
    EXPECT_EQ(move->role, static_cast<RolePos>(id % 5));
    EXPECT_FALSE(move->P1_Side);
    EXPECT_EQ(body->tag(), Tags::kP2);
    EXPECT_EQ(body->name(), "Shown" + std::to_string(id));
    // Fresh bodies stay hidden with their movement switched off. PlayerMove_To_PreStartPos turns
    // both on later.
    EXPECT_FALSE(body->activeSelf());
    EXPECT_FALSE(move->enabled());
    EXPECT_EQ(body->transform().position(), glm::vec3(5, 3, 5));
    auto* nameText =
        body->transform().Find(PlayerParts::kNameText)->gameObject()->GetComponent<engine::Text>();
    auto* typeText =
        body->transform().Find(PlayerParts::kTypeText)->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(nameText->text(), "Shown" + std::to_string(id));
    EXPECT_EQ(typeText->text(), SpawnPlayer::RolePos_Identity(move->role));
    EXPECT_EQ(typeText->color(), RoleColor(move->role));
    // The libero's scale sits on the character child and not on the root, so it is read from
    // there.
    const float scale = body->transform().Find(PlayerParts::kCharacter)->localScale().x;
    EXPECT_FLOAT_EQ(scale, move->role == RolePos::L ? SpawnPlayer::kLiberoScale : 1.0f);
    EXPECT_EQ(move->starPlayerIcon->activeSelf(), id == 41);
  }
  EXPECT_EQ(SpawnPlayer::RolePos_Identity(RolePos::M), "MB");
  EXPECT_EQ(SpawnPlayer::RolePos_Identity(RolePos::H), "OH");
  EXPECT_EQ(SpawnPlayer::RolePos_Identity(RolePos::L), "L");
  // A value outside the known roles gives an empty label and not a failure.
  EXPECT_EQ(SpawnPlayer::RolePos_Identity(static_cast<RolePos>(9)), "");
}

TEST_F(SpawnPlayerTest, UsersTeamComesFromTheSavedRosterCutToTheTeamsSize) {
  // The saved roster has nine entries but team 0 has eight places, so the last one, ID 9, is
  // dropped and the saved order is kept.
  EXPECT_EQ(spawner->RosterIDs(0), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(spawner->RosterIDs(1).size(), 10u);
  // A team index outside the data gives an empty roster.
  EXPECT_TRUE(spawner->RosterIDs(17).empty());
  spawner->SpawnCharacters(true, spawner->P1, spawner->P1Move, 0);
  ASSERT_EQ(spawner->P1Move.size(), 8u);
  EXPECT_EQ(spawner->P1Move[0]->ID, 7);
  EXPECT_EQ(spawner->P1Move[7]->ID, 0);
  EXPECT_EQ(spawner->P1[0]->tag(), Tags::kP1);
}

// Each team in a row across its half, side by side, so no name over them
// hides another's.
TEST_F(SpawnPlayerTest, LineUpStandsInARowPerSideAcrossTheCourt) {
  spawner->SpawnCharacters(true, spawner->P1, spawner->P1Move, 1);
  spawner->SpawnCharacters(false, spawner->P2, spawner->P2Move, kAway);
  engine::GameObject* holder = engine::GameObject::Create("holder");
  // One body is given a foreign parent first, to show that the line-up detaches it before placing
  // it in world space.
  spawner->P1[3]->transform().SetParent(&holder->transform());
  spawner->PlayerMove_To_PreStartPos(true);
  spawner->PlayerMove_To_PreStartPos(false);
  EXPECT_EQ(spawner->P1[3]->transform().parent(), nullptr);
  for (bool p1 : {true, false}) {
    const auto& bodies = p1 ? spawner->P1 : spawner->P2;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const glm::vec3 at = bodies[i]->transform().position();
      EXPECT_EQ(at.z, p1 ? -SpawnPlayer::kLineUpRowZ : SpawnPlayer::kLineUpRowZ);
      EXPECT_EQ(at.y, 3.0f);
      if (i > 0) {
        EXPECT_FLOAT_EQ(at.x - bodies[i - 1]->transform().position().x, SpawnPlayer::kLineUpSpacing);
      }
    }
    // Equal gaps and mirrored ends mean that the row is centred on x = 0: ten players stand from
    // -4.5 to 4.5 spacings, twelve from -5.5 to 5.5.
    EXPECT_FLOAT_EQ(bodies.front()->transform().position().x, -bodies.back()->transform().position().x);
  }
  const glm::vec3 facing = spawner->P1[3]->transform().forward();
  EXPECT_NEAR(facing.z, -1.0f, 1e-4f) << "facing the camera behind side 1";
  for (const auto& move : spawner->P2Move) {
    EXPECT_TRUE(move->gameObject()->activeSelf());
    EXPECT_TRUE(move->enabled());
    EXPECT_TRUE(move->IsLiningUp);
  }
}

TEST_F(SpawnPlayerTest, DestroyedBodiesAreSkippedByTheLineUpAndDestroyEmptiesTheLists) {
  spawner->SpawnCharacters(false, spawner->P2, spawner->P2Move, kAway);
  engine::GameObject::Destroy(spawner->P2[2].Get());
  // Destruction takes effect in the frame, and only then does the reference in the list read as
  // empty.
  Frame();
  EXPECT_FALSE(spawner->P2[2]);
  spawner->PlayerMove_To_PreStartPos(false);
  // The row keeps the missing one's place.
  EXPECT_FLOAT_EQ(spawner->P2[3]->transform().position().x - spawner->P2[1]->transform().position().x,
                  2.0f * SpawnPlayer::kLineUpSpacing);
  EXPECT_EQ(spawner->P2[3]->transform().position().z, SpawnPlayer::kLineUpRowZ);

  // A separate reference, because Destroy_Player empties the lists at once while the bodies still
  // live until the next frame.
  engine::Ref<engine::GameObject> kept = spawner->P2[0];
  EXPECT_TRUE(spawner->Destroy_Player(false));
  EXPECT_TRUE(spawner->P2.empty());
  EXPECT_TRUE(spawner->P2Move.empty());
  Frame();
  EXPECT_FALSE(kept) << "bodies go at the end of the frame";
}

TEST_F(SpawnPlayerTest, MenuShowsOnlyTheFirstOwnPlayer) {
  spawner->SpawnCharacters(true, spawner->P1, spawner->P1Move, 0);
  // The line-up activates the bodies and enables their movement, so the checks below prove that
  // the menu call switches them off again.
  spawner->PlayerMove_To_PreStartPos(true);
  spawner->PlayersMoveInventory();
  for (std::size_t i = 0; i < spawner->P1.size(); ++i) {
    EXPECT_EQ(spawner->P1[i]->activeSelf(), i == 0);
    EXPECT_FALSE(spawner->P1Move[i]->enabled());
    EXPECT_EQ(spawner->P1[i]->transform().position(), glm::vec3(0, 3, -100));
  }
  EXPECT_NEAR(spawner->P1[0]->transform().forward().z, -1.0f, 1e-4f);
}

TEST_F(SpawnPlayerTest, SaveManagerHookRebuildsTheOwnTeamThenRaisesOnLoaded) {
  // Starts from a team other than the user's, so that the change to 0 after the request can be
  // seen.
  data->gameData->P1_Team = 5;
  data->gameData->GameSet_Started = true;
  data->gameData->LineUps_Reset = false;
  spawner->SpawnCharacters(false, spawner->P2, spawner->P2Move, kAway);
  spawner->SpawnCharacters(true, spawner->P1, spawner->P1Move, 1);
  engine::Ref<engine::GameObject> oldP1 = spawner->P1[0];
  int loaded = 0;
  engine::Subscription onLoaded = save->OnLoaded.Subscribe([&] { ++loaded; });
  // The clearing happens inside this call: flags, lists and team index are checked before any
  // frame runs. Building the new team follows over later frames.
  save->RespawnMyTeamRequested.Raise();
  EXPECT_FALSE(data->gameData->GameSet_Started);
  EXPECT_TRUE(data->gameData->LineUps_Reset);
  EXPECT_TRUE(spawner->P2.empty());
  EXPECT_TRUE(spawner->P1.empty());
  EXPECT_EQ(data->gameData->P1_Team, 0);
  int frames = 0;
  // The wait of at least 60 frames and the eight spawns fit well below the cap of 200, which stops
  // the loop if the event never comes.
  while (loaded == 0 && frames < 200) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(loaded, 1);
  EXPECT_GE(frames, 60) << "one second before the team is built";
  EXPECT_FALSE(oldP1);
  ASSERT_EQ(spawner->P1.size(), 8u);
  EXPECT_EQ(spawner->P1Move[0]->ID, 7);
  EXPECT_TRUE(spawner->P1[0]->activeSelf());
  EXPECT_FALSE(spawner->P1[1]->activeSelf());
  EXPECT_EQ(spawner->P1[1]->transform().position(), glm::vec3(0, 3, -100));
}

TEST_F(SpawnPlayerTest, AfterARewardGameTheOwnBodiesAreKept) {
  spawner->SpawnCharacters(true, spawner->P1, spawner->P1Move, 0);
  std::vector<ActionBase*> before;
  // Raw pointers are kept to compare identity: equal IDs alone would not show that the same
  // components survived.
  for (const auto& m : spawner->P1Move) before.push_back(m.Get());
  spawner->JustRewardGame = true;
  int loaded = 0;
  engine::Subscription onLoaded = save->OnLoaded.Subscribe([&] { ++loaded; });
  // No frame is run in this test, so the event and the finished flag must come from within this
  // call.
  spawner->P1_Respawn_MYTeam();
  EXPECT_EQ(loaded, 1) << "nothing to wait for";
  EXPECT_TRUE(spawner->SpawnDone);
  ASSERT_EQ(spawner->P1Move.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(spawner->P1Move[i].Get(), before[i]);
  EXPECT_TRUE(spawner->P1[0]->activeSelf());
  EXPECT_FALSE(spawner->P1[1]->activeSelf());
}

TEST_F(SpawnPlayerTest, RosterUpdateReordersBodiesAndSpawnsNewcomers) {
  data->gameData->P1_Team = 0;
  spawner->SpawnCharacters(true, spawner->P1, spawner->P1Move, 0);
  // ID 5 stands at place 2 now and must move to place 0 without being rebuilt.
  ActionBase* playerFive = spawner->P1Move[2].Get();  // ID 5
  ASSERT_EQ(playerFive->ID, 5);
  // New order: 5 first, and 9 replaces 0 in the last place.
  auto& mine = save->state->MyTeam;
  // The order goes from 7 6 5 4 3 2 1 0 to 5 7 6 4 3 2 1 9. Seven bodies can be reused, while 9
  // has none yet and must be spawned.
  mine = {std::make_shared<MYT_PlayerData>(5), std::make_shared<MYT_PlayerData>(7),
          std::make_shared<MYT_PlayerData>(6), std::make_shared<MYT_PlayerData>(4),
          std::make_shared<MYT_PlayerData>(3), std::make_shared<MYT_PlayerData>(2),
          std::make_shared<MYT_PlayerData>(1), std::make_shared<MYT_PlayerData>(9)};
  spawner->Update_MyTeam_Rosters();
  ASSERT_EQ(spawner->P1Move.size(), 8u);
  for (std::size_t n = 0; n < 8; ++n) {
    EXPECT_EQ(spawner->P1Move[n]->ID, mine[n]->ID) << n;
    EXPECT_EQ(spawner->P1Move[n]->LineUp_No, static_cast<int>(n));
    // Bodies and movement components must be reordered together, or an index would join one
    // player's body to another's movement.
    EXPECT_EQ(spawner->P1Move[n]->gameObject(), spawner->P1[n].Get());
  }
  EXPECT_EQ(spawner->P1Move[0].Get(), playerFive) << "an existing body is reused";
  EXPECT_EQ(spawner->P1[0]->transform().position(), glm::vec3(0, 3, -100));
  EXPECT_TRUE(spawner->P1[0]->activeSelf());
}

TEST_F(SpawnPlayerTest, SpawnPlayersOnlyRefreshesAnOwnTeamAlreadyStanding) {
  data->gameData->P1_Team = 0;
  EXPECT_TRUE(spawner->Spawn_players(true, 0));
  ASSERT_EQ(spawner->P1.size(), 8u);
  ActionBase* first = spawner->P1Move[0].Get();
  // The second call for the same own team must keep the standing components, which the pointer
  // comparison below proves.
  EXPECT_TRUE(spawner->Spawn_players(true, 0));
  EXPECT_EQ(spawner->P1Move[0].Get(), first);
  EXPECT_TRUE(spawner->Spawn_players(false, kAway));
  EXPECT_EQ(spawner->P2.size(), 12u);
}

TEST_F(SpawnPlayerTest, NoTemplateOrRecordMeansNoBody) {
  spawner->playerTemplate = nullptr;
  engine::Ref<engine::GameObject> body;
  engine::Ref<ActionBase> move;
  // ID 3 has a record, so the missing template alone prevents the body here.
  spawner->Spawn_A_player(true, body, move, 0, 3, 0);
  EXPECT_FALSE(body);
  spawner->playerTemplate = [](const glm::vec3& p, const glm::quat& r, engine::Transform* parent) {
    return PlayerTemplate(p, r, parent);
  };
  // The template is back, and now ID 999 lies beyond the 60 records, so the missing record is the
  // one cause left.
  spawner->Spawn_A_player(true, body, move, 0, 999, 0);
  EXPECT_FALSE(body);
  EXPECT_FALSE(move);
}

}  // namespace
}  // namespace game
