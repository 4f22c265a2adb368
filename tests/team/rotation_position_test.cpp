/*
 * Checks where rotation_position places the six players of each side, against tables written in
 * side 1's frame. Pos looks places up by formation, phase and rotation and returns them in a
 * shared scratch list; Nav_Pos takes a phase number, applies the side's own formation and rotation
 * and leaves the result in P1_pos or P2_pos, with x and z negated for side 2. A serve may first
 * advance the rotation, depending on who served before, so the order of calls matters. The two
 * Adjustive methods change stored depths that later lookups read.
 */
#include "team/rotation_position.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "match/BallEvent.h"

namespace game {
namespace {

struct XZ {
  float x;
  float z;
};
using Row = std::array<XZ, 6>;

// The position tables as the team's playbook writes them, side 1's frame.
const Row kStartRow{{{30, -70}, {0, -70}, {-30, -70}, {-30, -30}, {0, -30}, {30, -30}}};
// Used for all formations and rotations. Index 0 is the server, far behind the others at z = -120.
const Row kServeRow{{{31, -120}, {12, -55}, {-12, -65}, {-30, -20}, {0, -19}, {30, -20}}};
// In rotation r the place (7.5, -20) is at index r - 1. From one rotation to the next within 1 to
// 3, places move up one index inside each group of three; rotations 4 to 6 repeat 1 to 3 with
// (7.5, -20) and (50, -33) swapped.
const std::array<Row, 6> kSetRows{{
    {{{7.5f, -20}, {0, -70}, {-15, -50}, {50, -33}, {15, -50}, {-50, -33}}},
    {{{-15, -50}, {7.5f, -20}, {0, -70}, {-50, -33}, {50, -33}, {15, -50}}},
    {{{0, -70}, {-15, -50}, {7.5f, -20}, {15, -50}, {-50, -33}, {50, -33}}},
    {{{50, -33}, {0, -70}, {-15, -50}, {7.5f, -20}, {15, -50}, {-50, -33}}},
    {{{-15, -50}, {50, -33}, {0, -70}, {-50, -33}, {7.5f, -20}, {15, -50}}},
    {{{0, -70}, {-15, -50}, {50, -33}, {15, -50}, {-50, -33}, {7.5f, -20}}},
}};
// Indexes 0 to 2 receive from the same three places in all six rotations; the front row alone
// changes.
const std::array<Row, 6> kReceive42{{
    {{{35, -65}, {0, -70}, {-35, -65}, {15, -10}, {30, -20}, {40, -30}}},
    {{{35, -65}, {0, -70}, {-35, -65}, {-40, -30}, {10, -10}, {40, -30}}},
    {{{35, -65}, {0, -70}, {-35, -65}, {-40, -20}, {-30, -35}, {10, -10}}},
    {{{35, -65}, {0, -70}, {-35, -65}, {15, -10}, {30, -20}, {40, -30}}},
    {{{35, -65}, {0, -70}, {-35, -65}, {-40, -25}, {5, -10}, {40, -25}}},
    {{{35, -65}, {0, -70}, {-35, -65}, {-40, -25}, {-30, -35}, {20, -15}}},
}};
const std::array<Row, 3> kReceiveShared{{
    {{{38, -65}, {0, -70}, {-35, -60}, {-35, -35}, {10, -20}, {23, -55}}},
    {{{28, -62}, {12, -25}, {0, -70}, {-30, -60}, {22, -10}, {35, -40}}},
    {{{25, -60}, {0, -70}, {-18, -25}, {-30, -15}, {-25, -60}, {30, -30}}},
}};
// Rotation 6 index 2 is the house choice (-20, -70); see below.
const std::array<Row, 3> kReceive62Late{{
    {{{40, -75}, {0, -70}, {-35, -72}, {-40, -30}, {0, -10}, {35, -60}}},
    {{{35, -65}, {5, -25}, {0, -70}, {-40, -60}, {5, -10}, {40, -30}}},
    {{{35, -70}, {0, -70}, {-20, -70}, {-40, -15}, {-35, -60}, {-35, -30}}},
}};
const std::array<Row, 3> kReceive51Late{{
    {{{35, -75}, {20, -50}, {0, -50}, {-35, -12}, {-28, -30}, {-25, -50}}},
    {{{32, -50}, {20, -70}, {-10, -60}, {-35, -40}, {10, -10}, {32, -25}}},
    {{{-34, -28}, {2, -50}, {-10, -80}, {28, -45}, {-20, -42}, {20, -15}}},
}};

// d holds one depth per lane: d[0] at x = 30, d[1] at x = 0 and d[2] at x = -30. Index i + 3
// stands in front of index i in the same lane, at a fixed z of -28. The pattern repeats after
// three rotations, so rotation 5 gives (5 - 1) % 3 = 1, the same as rotation 2.
Row DefendRow(int rotation, const std::array<float, 3>& d) {
  switch ((rotation - 1) % 3) {
    case 0:
      return {{{30, d[0]}, {0, d[1]}, {-30, d[2]}, {30, -28}, {0, -28}, {-30, -28}}};
    case 1:
      return {{{-30, d[2]}, {30, d[0]}, {0, d[1]}, {-30, -28}, {30, -28}, {0, -28}}};
    default:
      return {{{0, d[1]}, {-30, d[2]}, {30, d[0]}, {0, -28}, {-30, -28}, {30, -28}}};
  }
}

// The late tables start at rotation 4, hence the - 4: ForM_6_2 in rotation 6 reads
// kReceive62Late[2].
Row ReceiveRow(Formation_State f, int rotation) {
  if (f == Formation_State::ForM_4_2) return kReceive42[rotation - 1];
  if (rotation <= 3) return kReceiveShared[rotation - 1];
  return f == Formation_State::ForM_6_2 ? kReceive62Late[rotation - 4] : kReceive51Late[rotation - 4];
}

constexpr std::array<Formation_State, 3> kFormations{Formation_State::ForM_4_2, Formation_State::ForM_6_2,
                                                     Formation_State::ForM_5_1};
constexpr std::array<Pos_State, 7> kPhases{
    Pos_State::Receive,        Pos_State::Serve, Pos_State::Opposite_RecPos,
    Pos_State::Outside_RecPos, Pos_State::Set,   Pos_State::Block,
    Pos_State::start};

// Block and the two RecPos phases fall to the default branch, which uses the starting depths. The
// result holds only while the manager's learned depths and receive offsets are still untouched.
Row Expected(Formation_State f, Pos_State phase, int rotation) {
  switch (phase) {
    case Pos_State::start:
      return kStartRow;
    case Pos_State::Serve:
      return kServeRow;
    case Pos_State::Set:
      return kSetRows[rotation - 1];
    case Pos_State::Receive:
      return ReceiveRow(f, rotation);
    default:
      return DefendRow(rotation, {-65, -80, -65});
  }
}

class RotationPositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* holder = engine::GameObject::Create("data");
    data = holder->AddComponent<DataList>();
    data->gameData = std::make_shared<GameData>();
    data->gameData->LineUps_Reset = false;
    manager = engine::GameObject::Create("positions")->AddComponent<rotation_position>();
  }

  engine::World world;
  DataList* data = nullptr;
  rotation_position* manager = nullptr;
};

TEST_F(RotationPositionTest, RegistersItselfAndStartsAsDesigned) {
  EXPECT_EQ(rotation_position::Instance, manager);
  EXPECT_EQ(manager->P1_rotationTime, 1);
  EXPECT_EQ(manager->P2_rotationTime, 1);
  // Side 1 counts as the last server from the start, so its first serve does not rotate it, while
  // a first serve by side 2 does.
  EXPECT_TRUE(manager->P1_isServed);
  EXPECT_EQ(manager->P1_AI_Defend_posZ, (std::array<float, 3>{-65, -80, -65}));
  EXPECT_EQ(manager->P2_AI_Defend_posZ, (std::array<float, 3>{65, 80, 65}));
  EXPECT_EQ(manager->P1_Formation, Formation_State::ForM_4_2);
}

TEST_F(RotationPositionTest, EveryFormationPhaseAndRotationGivesTheTablePlaces) {
  int checked = 0;
  for (Formation_State f : kFormations) {
    for (Pos_State phase : kPhases) {
      for (int rotation = 1; rotation <= 6; ++rotation) {
        const CourtPlaces& got = manager->Pos(f, phase, true, rotation);
        const Row want = Expected(f, phase, rotation);
        for (int i = 0; i < 6; ++i) {
          SCOPED_TRACE(std::string(EnumName(f)) + " " + std::string(EnumName(phase)) + " rotation " +
                       std::to_string(rotation) + " index " + std::to_string(i));
          EXPECT_FLOAT_EQ(got[i].x, want[i].x);
          EXPECT_FLOAT_EQ(got[i].y, 3.0f);
          EXPECT_FLOAT_EQ(got[i].z, want[i].z);
          ++checked;
        }
      }
    }
  }
  EXPECT_EQ(checked, 3 * 7 * 6 * 6);
}

TEST_F(RotationPositionTest, SixTwoRotationSixKeepsTwoReceiversApart) {
  const CourtPlaces& got = manager->Pos(Formation_State::ForM_6_2, Pos_State::Receive, true, 6);
  // Both stand at z = -70, so x alone separates them: 0 against -20.
  EXPECT_NE(got[1], got[2]);
  EXPECT_GE(got[2].x, -35.0f);
  EXPECT_LE(got[2].x, 0.0f);
}

TEST_F(RotationPositionTest, PosReturnsTheScratchListAndLeavesItForUnknownPhases) {
  const CourtPlaces& first = manager->Pos(Formation_State::ForM_5_1, Pos_State::Serve, true, 1);
  EXPECT_EQ(&first, &manager->pos);
  const CourtPlaces before = manager->pos;
  // An unknown phase writes nothing, so the caller gets the places of the previous lookup back.
  manager->Pos(Formation_State::ForM_5_1, static_cast<Pos_State>(7), true, 1);
  EXPECT_EQ(manager->pos, before);
}

TEST_F(RotationPositionTest, DefencePhasesShareOnePlaceTable) {
  for (int rotation = 1; rotation <= 6; ++rotation) {
    // Copied by value on purpose: Pos returns a reference to its scratch list, and with a
    // reference the comparisons below would set that list against itself.
    const CourtPlaces block = manager->Pos(Formation_State::ForM_6_2, Pos_State::Block, false, rotation);
    EXPECT_EQ(manager->Pos(Formation_State::ForM_6_2, Pos_State::Opposite_RecPos, false, rotation), block);
    EXPECT_EQ(manager->Pos(Formation_State::ForM_6_2, Pos_State::Outside_RecPos, false, rotation), block);
  }
}

TEST_F(RotationPositionTest, LearnedDepthsShapeDefenceAndReceivePlaces) {
  manager->P1_AI_Defend_posZ = {-50, -60, -70};
  manager->P2_AI_Defend_posZ = {55, 75, 85};
  const Row want = DefendRow(2, {-50, -60, -70});
  const CourtPlaces& got = manager->Pos(Formation_State::ForM_4_2, Pos_State::Block, true, 2);
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(got[i].z, want[i].z) << i;
  // Side 2: negated in its own frame so that, mirrored, the stored world depth comes back.
  manager->Nav_Pos(false, 4);
  // Index 0 has x = 30 and depth -55 in side 2's own frame; mirroring turns that into -30 and 55,
  // the stored value.
  EXPECT_FLOAT_EQ(manager->P2_pos[0].z, 55.0f);
  EXPECT_FLOAT_EQ(manager->P2_pos[0].x, -30.0f);
  EXPECT_FLOAT_EQ(manager->P2_pos[1].z, 75.0f);

  manager->P1_AI_RecServe_posZ = -15;
  manager->P2_AI_RecServe_posZ = 10;
  // p1 refers to the scratch list, so its checks have to come before the next Pos call overwrites
  // it. The receiver at -65 moves to -65 - 15 = -80.
  const CourtPlaces& p1 = manager->Pos(Formation_State::ForM_4_2, Pos_State::Receive, true, 1);
  EXPECT_FLOAT_EQ(p1[0].z, -80.0f);
  EXPECT_FLOAT_EQ(p1[2].z, -80.0f);
  EXPECT_FLOAT_EQ(p1[3].z, -10.0f) << "front row is not a receiver";
  // Pos does not mirror, so side 2's place is still in side 1's frame: -70 + 10 = -60. Nav_Pos
  // does the mirroring, and a negative offset thus means deeper for both sides.
  const CourtPlaces& p2 = manager->Pos(Formation_State::ForM_4_2, Pos_State::Receive, false, 1);
  EXPECT_FLOAT_EQ(p2[1].z, -60.0f) << "offset added in side 1's frame for either side";
}

struct NavCase {
  int index;
  Pos_State phase;
};

TEST_F(RotationPositionTest, NavPosMapsNumbersToPhasesAndMirrorsSideTwo) {
  // Number 1, the serve, is left out because it can change the rotation. Numbers outside 1 to 6
  // fall back to the start places.
  const std::vector<NavCase> cases{{2, Pos_State::Receive},        {3, Pos_State::Set},
                                   {4, Pos_State::Block},          {5, Pos_State::Opposite_RecPos},
                                   {6, Pos_State::Outside_RecPos}, {0, Pos_State::start},
                                   {7, Pos_State::start},          {-3, Pos_State::start}};
  // The sides differ in both formation and rotation, so reading the other side's settings would
  // show up as wrong places.
  manager->P1_Formation = Formation_State::ForM_5_1;
  manager->P2_Formation = Formation_State::ForM_6_2;
  manager->P1_rotationTime = 4;
  manager->P2_rotationTime = 5;
  for (const NavCase& c : cases) {
    SCOPED_TRACE(c.index);
    manager->Nav_Pos(true, c.index);
    const Row want1 = Expected(Formation_State::ForM_5_1, c.phase, 4);
    for (int i = 0; i < 6; ++i) {
      EXPECT_FLOAT_EQ(manager->P1_pos[i].x, want1[i].x);
      EXPECT_FLOAT_EQ(manager->P1_pos[i].z, want1[i].z);
    }
    manager->Nav_Pos(false, c.index);
    Row want2 = Expected(Formation_State::ForM_6_2, c.phase, 5);
    if (c.phase == Pos_State::Block || c.phase == Pos_State::Opposite_RecPos ||
        c.phase == Pos_State::Outside_RecPos) {
      want2 = DefendRow(5, {-65, -80, -65});
    }
    for (int i = 0; i < 6; ++i) {
      EXPECT_FLOAT_EQ(manager->P2_pos[i].x, -want2[i].x);
      EXPECT_FLOAT_EQ(manager->P2_pos[i].y, 3.0f);
      EXPECT_FLOAT_EQ(manager->P2_pos[i].z, -want2[i].z);
    }
  }
  EXPECT_EQ(manager->P1_rotationTime, 4) << "only a serve can rotate";
  EXPECT_EQ(manager->P2_rotationTime, 5);
}

TEST_F(RotationPositionTest, SideTwoStartPlaceIsTheMirror) {
  manager->Nav_Pos(false, 99);
  EXPECT_EQ(manager->P2_pos[0], glm::vec3(-30, 3, 70));
}

TEST_F(RotationPositionTest, MarkersFollowTheirSidesPlaces) {
  std::array<engine::GameObject*, 6> markers{};
  for (int i = 0; i < 6; ++i) {
    markers[i] = engine::GameObject::Create("P2_marker");
    manager->P2_posIndicator[i] = markers[i];
  }
  manager->Nav_Pos(false, 1);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(markers[i]->transform().position(), manager->P2_pos[i]);
  // The table's (31, -120) mirrored. This first serve by side 2 also rotates it, which does not
  // matter here because the serve places are the same in all rotations.
  EXPECT_EQ(manager->P2_pos[0], glm::vec3(-31, 3, 120)) << "side 2's server behind its end line";
}

// A side rotates when it serves and the other side served last, as P1_isServed records. The
// Can_rotation flag tells whether the latest serve rotated that side, so it is false after a
// repeated serve.
TEST_F(RotationPositionTest, ServeRotatesOnlyTheSideThatWinsTheServeBack) {
  manager->Nav_Pos(true, 1);
  manager->Nav_Pos(true, 1);
  EXPECT_EQ(manager->P1_rotationTime, 1) << "side 1 serving twice in a row does not rotate";
  EXPECT_FALSE(manager->P1_Can_rotation);

  manager->P2_rotationTime = 6;
  manager->Nav_Pos(false, 1);
  EXPECT_EQ(manager->P2_rotationTime, 1) << "6 wraps to 1";
  EXPECT_TRUE(manager->P2_Can_rotation);
  EXPECT_FALSE(manager->P1_isServed);
  manager->Nav_Pos(false, 1);
  EXPECT_EQ(manager->P2_rotationTime, 1);

  manager->Nav_Pos(true, 1);
  EXPECT_EQ(manager->P1_rotationTime, 2);
  EXPECT_TRUE(manager->P1_Can_rotation);
  EXPECT_TRUE(manager->P1_isServed);
}

TEST_F(RotationPositionTest, RallyStartSendsServerAndReceiverToTheirPlaces) {
  auto* ball = engine::GameObject::Create("Ball")->AddComponent<BallEvent>();
  ball->rotation_position = manager;
  manager->P2_Formation = Formation_State::ForM_5_1;
  ball->P1Turn = false;  // side 2 has won the serve back
  // One call places both sides: with P1Turn false, side 2 gets the serve places and rotates from 1
  // to 2, while side 1 gets the receive places of its unchanged rotation 1.
  ball->GameStartEventCaller();
  EXPECT_EQ(manager->P2_rotationTime, 2);
  EXPECT_TRUE(manager->P2_Can_rotation);
  EXPECT_EQ(manager->P2_pos[0], glm::vec3(-31, 3, 120)) << "side 2's server behind its end line";
  const Row receive = Expected(Formation_State::ForM_4_2, Pos_State::Receive, 1);
  EXPECT_EQ(manager->P1_pos[3], glm::vec3(receive[3].x, 3, receive[3].z));
  ball->GameStartEventCaller();
  EXPECT_EQ(manager->P2_rotationTime, 2) << "the same server again";
}

TEST_F(RotationPositionTest, NoRotationWhileLineUpsAreRebuilt) {
  data->gameData->LineUps_Reset = true;
  manager->Nav_Pos(false, 1);
  EXPECT_FALSE(manager->P1_isServed) << "the server is still recorded";
  EXPECT_EQ(manager->P2_rotationTime, 1);
  EXPECT_FALSE(manager->P2_Can_rotation);
}

TEST_F(RotationPositionTest, RotationCounterCyclesThroughSix) {
  std::vector<int> seen;
  for (int i = 0; i < 7; ++i) {
    manager->Rotation(true);
    seen.push_back(manager->P1_rotationTime);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 1, 2}));
  EXPECT_EQ(manager->P2_rotationTime, 1);
}

struct RecServeCase {
  bool p1;
  float z;
  float expected;
  bool changed;  // false: the stored value stays
};

TEST_F(RotationPositionTest, ReceiveDepthFollowsTheServeAimWithinTheWindow) {
  // Side 1 stores (z + 60) / 2 for z from -90 to -30: -75 gives -7.5. Side 2 stores (60 - z) / 2
  // for z from 30 to 90: 40 gives 10. Both ends of the window count, and an aim outside it, such
  // as -91 or 29, is ignored.
  const std::vector<RecServeCase> cases{
      {true, -90, -15, true}, {true, -60, 0, true},  {true, -30, 15, true}, {true, -75, -7.5f, true},
      {true, -20, 0, false},  {true, -91, 0, false}, {true, 60, 0, false},  {false, 90, -15, true},
      {false, 30, 15, true},  {false, 40, 10, true}, {false, 29, 0, false}, {false, -60, 0, false},
  };
  for (const RecServeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.p1) + " z " + std::to_string(c.z));
    float& stored = c.p1 ? manager->P1_AI_RecServe_posZ : manager->P2_AI_RecServe_posZ;
    // A value that no case expects, so an untouched field can be told from one set to 0.
    stored = 3.25f;
    manager->AI_RecServe_Adjustive(c.p1, glm::vec3(5, 3, c.z));
    EXPECT_FLOAT_EQ(stored, c.changed ? c.expected : 3.25f);
  }
}

struct DefendCase {
  bool p1;
  float x;
  float z;
  int lane;  // -1: nothing changes
};

TEST_F(RotationPositionTest, DefenceDepthAveragesTheAttackAimPerLane) {
  // For side 1, x = 20 is lane 0, x = 0 lane 1 and x = -30 lane 2; side 2 is mirrored, so x = 20
  // is lane 2. Aims at x = 15, -15 or 45 belong to no lane, and neither do aims too close, like z
  // = -25, or on the other side's half.
  const std::vector<DefendCase> cases{
      {true, 20, -80, 0},   {true, 0, -40, 1},   {true, -30, -90, 2}, {true, 15, -80, -1},
      {true, -15, -80, -1}, {true, 45, -80, -1}, {true, -44, -30, 2}, {true, 20, -25, -1},
      {false, 20, 80, 2},   {false, -20, 60, 0}, {false, 0, 30, 1},   {false, 50, 60, -1},
      {false, 10, -60, -1},
  };
  for (const DefendCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.p1) + " x " + std::to_string(c.x) + " z " + std::to_string(c.z));
    // Each call averages into the stored depths, so they are reset to keep the cases independent.
    manager->P1_AI_Defend_posZ = {-65, -80, -65};
    manager->P2_AI_Defend_posZ = {65, 80, 65};
    const std::array<float, 3> before = c.p1 ? manager->P1_AI_Defend_posZ : manager->P2_AI_Defend_posZ;
    manager->AI_Defend_Adjustive(c.p1, glm::vec3(c.x, 3, c.z));
    const std::array<float, 3>& after = c.p1 ? manager->P1_AI_Defend_posZ : manager->P2_AI_Defend_posZ;
    for (int lane = 0; lane < 3; ++lane) {
      const float want = lane == c.lane ? (c.z + before[lane]) * 0.5f : before[lane];
      EXPECT_FLOAT_EQ(after[lane], want) << "lane " << lane;
    }
  }
  manager->P1_AI_Defend_posZ = {-65, -80, -65};
  // (-80 - 65) / 2 = -72.5. Each aim closes half of the remaining gap, so the same aim again would
  // give -76.25.
  manager->AI_Defend_Adjustive(true, glm::vec3(20, 3, -80));
  EXPECT_FLOAT_EQ(manager->P1_AI_Defend_posZ[0], -72.5f);
}

}  // namespace
}  // namespace game
