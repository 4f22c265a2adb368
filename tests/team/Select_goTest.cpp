/*
 * Tests the coordinator's decisions during play: who goes for the ball, whether a computer side
 * lets an out ball drop, how court indexes move at a side-out, and when a libero comes on or makes
 * way. The base fixture puts the coordinator beside the ball's BallEvent and links it to the
 * substitution board, and AddPlayer fills the player records and the side's list together. Court
 * indexes 0 to 5 are on court and 6 upward is the bench, so most outcomes are read from posNo. No
 * frames are run: each test sets the state by hand, calls the method and looks at the result.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallEvent.h"
#include "match/GameTags.h"
#include "team/ActionBase.h"
#include "team/Select_go.h"
#include "team/SpawnPlayer.h"
#include "team/rotation_position.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace game {
namespace {

using engine::GameObject;

class SelectGoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.AddSystem(&physics);
    GameObject* dataObject = GameObject::Create("Data");
    data = dataObject->AddComponent<DataList>();
    data->gameData = std::make_shared<GameData>();
    // Both sides start as computer sides; the out-ball cases switch side 1 to human where they
    // need it.
    data->gameData->P1Control = false;
    data->gameData->P2Control = false;
    // Off by default so that a side-out rotates the players instead of sending them back to their
    // roster places.
    data->gameData->LineUps_Reset = false;

    GameObject* rpObject = GameObject::Create("rotation_position");
    positions = rpObject->AddComponent<rotation_position>();

    GameObject* ballObject = GameObject::Create("Ball");
    ballObject->SetTag(Tags::kBall);
    ballObject->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    ball = ballObject->AddComponent<BallEvent>();
    select = ballObject->AddComponent<Select_go>();
    board = GameObject::Create("Board")->AddComponent<SpawnCardsForSubs>();
    select->spawnCardsForSubs = board;
  }
  // The world holds only a pointer to physics. Members are destroyed in reverse order, so physics
  // goes before world and has to be unregistered first.
  void TearDown() override { world.RemoveSystem(&physics); }

  // Adds one player to the data and to the side's list. The ID is the current record count, so for
  // a single side filled from empty, the ID, the record's place and the index in the list are the
  // same number. Later assertions rely on this when they use an ID as a list index. An index of 6
  // or more switches both the object and its component off, as for a bench player.
  ActionBase* AddPlayer(bool p1, int lineUp, RolePos role, int posNo, glm::vec3 at) {
    const int id = static_cast<int>(data->PlayerData.size());
    auto record = std::make_shared<PlayerData>();
    record->ID = id;
    record->Role = role;
    record->Number = id + 1;
    data->PlayerData.push_back(record);
    GameObject* o = GameObject::Create("Player" + std::to_string(id));
    o->transform().SetPosition(at);
    auto* a = o->AddComponent<ActionBase>();
    a->P1_Side = p1;
    a->LineUp_No = lineUp;
    a->ID = id;
    a->posNo = posNo;
    a->role = role;
    select->Moves(p1).emplace_back(a);
    if (posNo >= 6) {
      o->SetActive(false);
      a->SetEnabled(false);
    }
    return a;
  }

  engine::World world;
  engine::PhysicsWorld physics;
  DataList* data = nullptr;
  rotation_position* positions = nullptr;
  BallEvent* ball = nullptr;
  Select_go* select = nullptr;
  SpawnCardsForSubs* board = nullptr;
};

// One situation for ClosestNum. The name doubles as the failure message and, once cleaned up, as
// the test's name.
struct ChaserCase {
  const char* name;
  ActionState state;
  bool block;
  glm::vec3 destination;
  int expected;  // index in the side's list
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChaserCase; without it a failing parameter is printed as raw bytes.
void PrintTo(const ChaserCase& c, std::ostream* os) { *os << c.name; }

// Four side-1 players: 0 a back-row libero nearest the target, 1 a front-row
// setter, 2 a front-row opposite, 3 a back-row outside hitter.
class ChaserTable : public SelectGoTest, public ::testing::WithParamInterface<ChaserCase> {};

TEST_P(ChaserTable, PicksTheRightPlayer) {
  // The row follows from posNo, not from where the player stands: 0 to 2 are the back row, 3 to 5
  // the front.
  AddPlayer(true, 0, RolePos::L, 1, {0, 3, -60});
  AddPlayer(true, 1, RolePos::S, 3, {10, 3, -10});
  AddPlayer(true, 2, RolePos::R, 5, {30, 3, -10});
  AddPlayer(true, 3, RolePos::H, 2, {-30, 3, -60});
  ball->P1_lastTouch_Num = -1;
  const ChaserCase& c = GetParam();
  EXPECT_EQ(select->ClosestNum(select->P1Move, c.destination, -1, c.state, c.block), c.expected) << c.name;
}

// Scores are squared distances less a role bonus, lowest first. For the toss, the libero is barred
// and the outside hitter's 900 beats the setter's 2600 even after her bonus of 50. For the attack
// near the net, player 3 would win with 1600 against the setter's 1700 if the back row were
// allowed. In the last case setter and opposite are both at 100 and a tie would go to the setter,
// so the bonus alone gives index 2.
INSTANTIATE_TEST_SUITE_P(
    Select_go, ChaserTable,
    ::testing::Values(
        ChaserCase{"a libero takes a dig", ActionState::bump, false, {0, 3, -60}, 0},
        ChaserCase{"a libero never sets", ActionState::toss, false, {0, 3, -60}, 3},
        ChaserCase{"the back row never blocks", ActionState::defend, true, {-30, 30, -5}, 1},
        ChaserCase{"no back-row attack near the net", ActionState::attack, false, {-30, 3, -20}, 1},
        ChaserCase{"a back-row attack from deep is fine", ActionState::attack, false, {-30, 3, -55}, 3},
        ChaserCase{"the opposite gets her attack bonus", ActionState::attack, false, {20, 3, -10}, 2}),
    [](const ::testing::TestParamInfo<ChaserCase>& param) {
      // "a libero takes a dig" becomes "a_libero_takes_a_dig".
      std::string name = param.param.name;
      // GoogleTest accepts only letters, digits and underscores in test names. The cast is needed
      // because std::isalnum is undefined for negative char values.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// Player 0 stands exactly on the target, yet the toss goes to player 1 because 0 touched last. For
// a block the same last touch is ignored and 0 is chosen.
TEST_F(SelectGoTest, LastToucherIsExcludedExceptForBlocks) {
  AddPlayer(true, 0, RolePos::H, 3, {0, 3, -10});
  AddPlayer(true, 1, RolePos::M, 4, {20, 3, -10});
  EXPECT_EQ(select->ClosestNum(select->P1Move, {0, 3, -10}, 0, ActionState::toss, false), 1);
  EXPECT_EQ(select->ClosestNum(select->P1Move, {0, 30, -5}, 0, ActionState::defend, true), 0);
}

TEST_F(SelectGoTest, TiesGoToTheEarlierPlayerAndTheSetterBonus) {
  AddPlayer(true, 0, RolePos::H, 3, {-5, 3, -10});
  AddPlayer(true, 1, RolePos::M, 4, {5, 3, -10});
  // Both players are 5 away, so 25 against 25: the comparison has to be strict for the earlier one
  // to keep the place.
  EXPECT_EQ(select->ClosestNum(select->P1Move, {0, 3, -10}, -1, ActionState::bump, false), 0);
  // The setter is further (64 against 25) but 64 - 50 = 14 beats 25.
  AddPlayer(true, 2, RolePos::S, 5, {8, 3, -10});
  select->P1Move[1]->transform()->SetPosition({5, 3, -10});
  select->P1Move[0]->transform()->SetPosition({-20, 3, -10});
  EXPECT_EQ(select->ClosestNum(select->P1Move, {0, 3, -10}, -1, ActionState::toss, false), 2);
  // What is stored is the winning score with the bonus taken off, not the real squared distance of
  // 64.
  EXPECT_FLOAT_EQ(ball->distanceToNext, 14.0f);
}

TEST_F(SelectGoTest, NobodyQualifiesGivesMinusOne) {
  AddPlayer(true, 0, RolePos::L, 1, {0, 3, -60});
  EXPECT_EQ(select->ClosestNum(select->P1Move, {0, 3, -60}, -1, ActionState::toss, false), -1);
  // The search starts from infinity, and the value stays there if no player is accepted. A caller
  // has to test for -1 before using the result as an index.
  EXPECT_TRUE(std::isinf(ball->distanceToNext));
}

struct OutCase {
  bool human;
  bool lastTouchedByOther;
  glm::vec3 destination;
  bool plays;
};

void PrintTo(const OutCase& c, std::ostream* os) {
  *os << (c.human ? "human" : "computer") << (c.lastTouchedByOther ? ", the other side touched last" : "")
      << ", to (" << c.destination.x << ", " << c.destination.z << ")";
}

// The index keeps the names unique: the first two cases are both a computer side letting the ball
// go, and GoogleTest rejects duplicate names.
std::string OutCaseName(const ::testing::TestParamInfo<OutCase>& p) {
  return "Case" + std::to_string(p.index) + (p.param.human ? "_Human" : "_Computer") +
         (p.param.plays ? "_Plays" : "_LetsItGo");
}

class OutDecision : public SelectGoTest, public ::testing::WithParamInterface<OutCase> {};

TEST_P(OutDecision, ComputerLetsAnOutBallGo) {
  const OutCase& c = GetParam();
  data->gameData->P1Control = c.human;
  ActionBase* p = AddPlayer(true, 0, RolePos::H, 1, {0, 3, -50});
  ball->P1LastTouched = !c.lastTouchedByOther;
  // The only player is named as the chosen one beforehand; Move_Now then decides whether she is
  // really sent, which shows in Selected.
  select->P1_goNum = 0;
  select->Move_Now(true, ActionState::bump, false, c.destination);
  EXPECT_EQ(p->Selected, c.plays);
}

// x = 47 and z = -93 are out, x = 40 is in. A human side is always sent. A computer side also
// plays an out ball when its own side touched it last, since letting that one drop would lose the
// rally.
INSTANTIATE_TEST_SUITE_P(Select_go, OutDecision,
                         ::testing::Values(OutCase{false, true, {47, 3, -40}, false},
                                           OutCase{false, true, {0, 3, -93}, false},
                                           OutCase{false, true, {40, 3, -40}, true},
                                           OutCase{true, true, {47, 3, -40}, true},
                                           OutCase{false, false, {47, 3, -40}, true}),
                         OutCaseName);

TEST_F(SelectGoTest, SideOutRotatesCourtIndexesAndResetReturnsToRosterPlaces) {
  for (int i = 0; i < 8; ++i) AddPlayer(true, i, RolePos::H, i, {0, 3, -50});
  select->PlayerPos_Update(true, select->P1Move, true);
  // On court the index becomes (posNo + 1) % 6, so the player at 5 wraps to 0, while 6 and 7 on
  // the bench keep theirs. With the reset flag set, the same call restores each player's LineUp_No
  // instead.
  const int expected[8] = {1, 2, 3, 4, 5, 0, 6, 7};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(select->P1Move[static_cast<std::size_t>(i)]->posNo, expected[i]) << i;
  EXPECT_FALSE(select->P1Move[6]->gameObject()->activeSelf()) << "bench players stay off court";
  data->gameData->LineUps_Reset = true;
  select->PlayerPos_Update(true, select->P1Move, true);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(select->P1Move[static_cast<std::size_t>(i)]->posNo, i);
}

class LiberoRule : public SelectGoTest {
 protected:
  void SetUp() override {
    SelectGoTest::SetUp();
    // Six on court: 0 S, 1 H, 2 M, 3 H, 4 M, 5 R; bench: 6 L (libero), 7 M.
    const RolePos roles[8] = {RolePos::S, RolePos::H, RolePos::M, RolePos::H,
                              RolePos::M, RolePos::R, RolePos::L, RolePos::M};
    for (int i = 0; i < 8; ++i) AddPlayer(true, i, roles[i], i, {0, 3, -50});
    board->P1_1st_Libero_ID = 6;
    data->gameData->P1_LineUps = std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7};
  }
};

// The exchange has to show up everywhere at once: the two posNo values swap, P1_Replacement keeps
// the ID of the player who left, and line-up entries 0 and 6 trade places. Bringing her back later
// depends on that record.
TEST_F(LiberoRule, ReceivingSideBringsTheLiberoOnForCourtIndexZero) {
  ball->P1Turn = false;  // side 2 serves
  select->AUTOSUB_Libero_Rule(true);
  EXPECT_EQ(select->P1Move[6]->posNo, 0);
  EXPECT_EQ(select->P1Move[0]->posNo, 6);
  EXPECT_EQ(board->P1_Replacement, 0);
  EXPECT_EQ((*data->gameData->P1_LineUps)[0], 6);
  EXPECT_EQ((*data->gameData->P1_LineUps)[6], 0);
}

TEST_F(LiberoRule, ServingSideMakesNoChange) {
  ball->P1Turn = true;
  select->AUTOSUB_Libero_Rule(true);
  EXPECT_EQ(select->P1Move[6]->posNo, 6);
  // -1 means that no player is waiting to come back for a libero.
  EXPECT_EQ(board->P1_Replacement, -1);
}

// The first call makes the exchange and its record, the second undoes it. In between, players 6
// and 3 trade indexes by hand so that no court index is held twice.
TEST_F(LiberoRule, LiberoInTheFrontRowMakesWayForTheRecordedPlayer) {
  ball->P1Turn = false;
  select->AUTOSUB_Libero_Rule(true);
  // Rotate the libero from index 0 up to index 3.
  select->P1Move[6]->posNo = 3;
  select->P1Move[3]->posNo = 0;
  select->AUTOSUB_Libero_Rule(true);
  EXPECT_EQ(select->P1Move[0]->posNo, 3) << "the recorded player comes back at the libero's index";
  EXPECT_EQ(select->P1Move[6]->posNo, 6);
  EXPECT_EQ(board->P1_Replacement, -1);
}

// No replacement is recorded here, so the libero at front-row index 4 could only make way for a
// bench middle. Players 7 and 4 each appear in two pairs, which uses them up, and leaving the
// court one short is not an option.
TEST_F(LiberoRule, WithNoAllowedBenchPlayerTheLiberoStays) {
  select->P1Move[6]->posNo = 4;
  select->P1Move[4]->posNo = 6;
  select->P1Move[7]->posNo = 7;
  // Both bench middles have used their substitution pair this set.
  board->P1_SUBS_Lists = {{7, 2}, {2, 7}, {4, 1}, {1, 4}};
  select->P1Move[4]->role = RolePos::M;
  select->AUTOSUB_Libero_Rule(true);
  EXPECT_EQ(select->P1Move[6]->posNo, 4);
}

// The own squad can hold three liberos (a star among them): all three are
// recorded, and the third is a libero in play like the others.
TEST_F(SelectGoTest, AThirdLiberoIsRecordedAndKeptToTheBackRow) {
  // Six on court: 0 S, 1 H, 2 M, 3 H, 4 M, 5 R; bench: 6, 7, 8 liberos, 9 M.
  const RolePos roles[10] = {RolePos::S, RolePos::H, RolePos::M, RolePos::H, RolePos::M,
                             RolePos::R, RolePos::L, RolePos::L, RolePos::L, RolePos::M};
  for (int i = 0; i < 10; ++i) AddPlayer(true, i, roles[i], i, {0, 3, -50});
  data->gameData->P1_LineUps = std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  auto* spawner = GameObject::Create("Spawner")->AddComponent<SpawnPlayer>();
  // AddPlayer filled the coordinator's own list; it is moved to the spawner and cleared, so that
  // TakeOverTeams has to rebuild it.
  spawner->Moves(true).assign(select->P1Move.begin(), select->P1Move.end());
  select->P1Move.clear();
  select->TakeOverTeams();
  select->TakeOverTeams();  // a second take-over records nobody twice
  EXPECT_EQ(board->Liberos(true), (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(board->P1_1st_Libero_ID, 6);
  EXPECT_EQ(board->P1_2nd_Libero_ID, 7);
  EXPECT_TRUE(board->Liberos(false).empty());

  // The third libero stands in at the back for the middle; the side receives
  // and has its libero on court, so nobody else comes on.
  for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
    select->P1Move[static_cast<std::size_t>(id)]->SetEnabled(id < 6);
  select->P1Move[8]->posNo = 1;
  select->P1Move[1]->posNo = 8;
  // Written by hand as an earlier exchange would have left it: libero 8 holds index 1 and player 1
  // sits at bench index 8.
  board->P1_Replacement = 1;
  ball->P1Turn = false;
  select->AUTOSUB_Libero_Rule(true);
  EXPECT_EQ(select->P1Move[8]->posNo, 1);
  EXPECT_EQ(select->P1Move[6]->posNo, 6);
  // Rotated into the front row she makes way for the player she replaced.
  select->P1Move[8]->posNo = 3;
  select->P1Move[3]->posNo = 1;
  select->AUTOSUB_Libero_Rule(true);
  EXPECT_EQ(select->P1Move[1]->posNo, 3);
  // Only being off the court matters here, so the exact bench index is left open.
  EXPECT_GE(select->P1Move[8]->posNo, 6);
  EXPECT_EQ(board->P1_Replacement, -1);
  EXPECT_EQ(board->P1_SUBS_Lists.size(), 0u) << "a libero exchange is no substitution";
}

// The same amount of 10 gives 10 on court and 15 on the bench, a factor of 1.5 chosen by posNo.
TEST_F(SelectGoTest, LifeRecoversMoreOnTheBench) {
  ActionBase* onCourt = AddPlayer(true, 0, RolePos::H, 0, {0, 3, -50});
  ActionBase* bench = AddPlayer(true, 1, RolePos::H, 6, {0, 3, -50});
  onCourt->SetLife(50.0f);
  bench->SetLife(50.0f);
  select->Life_Recover(select->P1Move, 10.0f);
  EXPECT_FLOAT_EQ(onCourt->Life(), 60.0f);
  EXPECT_FLOAT_EQ(bench->Life(), 65.0f);
}

TEST(SpawnCardsForSubsTest, OncePerSetRule) {
  engine::World world;
  GameObject* dataObject = GameObject::Create("Data");
  auto* data = dataObject->AddComponent<DataList>();
  for (int id = 0; id < 4; ++id) {
    auto r = std::make_shared<PlayerData>();
    r->ID = id;
    r->Role = id == 3 ? RolePos::L : RolePos::H;
    data->PlayerData.push_back(r);
  }
  auto* board = GameObject::Create("Board")->AddComponent<SpawnCardsForSubs>();
  EXPECT_TRUE(board->CanSub(true, 0));
  EXPECT_FALSE(board->CanSub(true, 3)) << "a libero never counts as a substitute";
  // The first entry takes player 0 off for 1, the second brings 0 back. After that both have gone
  // off and on once and neither may be used again until the reset, which clears the list and the
  // recorded replacement together.
  board->Add_SUBS_Lists(true, 1, 0);
  EXPECT_TRUE(board->CanSub(true, 0)) << "off once, may come back once";
  board->Add_SUBS_Lists(true, 0, 1);
  EXPECT_FALSE(board->CanSub(true, 0));
  EXPECT_FALSE(board->CanSub(true, 1));
  EXPECT_TRUE(board->CanSub(false, 0)) << "the other side keeps its own list";
  board->Update_Replacement(true, 2);
  EXPECT_FALSE(board->CanSub(true, 2)) << "the player the libero replaced";
  board->SubsListsReset(true);
  EXPECT_TRUE(board->CanSub(true, 0));
  EXPECT_EQ(board->P1_Replacement, -1);
}

}  // namespace
}  // namespace game
