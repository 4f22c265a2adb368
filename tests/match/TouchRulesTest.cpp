/*
 * Checks what one touch of the ball does to a rally: both sides' states, the touch counters, the
 * turn, the next aim and the events raised. Tests write a situation into the shared ball object
 * ev, call Touch for one side, then read ev and the event log, which Take returns and empties.
 * Fixed outcomes are rows of one table; random ones are repeated and checked by range or share. As
 * ev keeps its values between touches, loops must reset what they depend on. Side 1 plays at
 * negative z, side 2 at positive z, with the net between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/RallyFixture.h"
#include "team/rotation_position.h"

namespace rally_test {
namespace {

// A closed interval: both ends are accepted, so equal ends demand one exact value.
struct Range {
  float lo;
  float hi;
};

// One accepted touch by a player of side A.
struct TouchCase {
  // Also becomes the GoogleTest name of the row, so it must be unique and hold only letters,
  // digits or underscores.
  const char* name;
  // Puts side A on side 1 or side 2. Control flags, states and counters are given relative to A
  // and B, but the turn, the events and the positions are absolute, so a row for side 2 has to
  // spell out P2 and use its own sign of z.
  bool aIsP1;
  bool aHuman;
  bool bHuman;
  // Chooses the kind of touch together with the counter and goodSave. A bump as first touch with a
  // good save leads to toss, while the same bump after two touches has to go over the net.
  ActionState aBefore;
  ActionState bBefore;
  // A value of 2 makes this the third touch, which sends even a bump or a toss over the net. A
  // value of 3 makes it a fourth, which is counted but leaves states and aim alone.
  int touchesBefore;  // A's counter before the touch
  bool goodSave;
  // A human's good reception keeps x and z but takes its height from the depth: {10, 0, -20}
  // becomes {10, 30, -20}, and {10, 0, -40} becomes {10, 20, -40}. A set uses the whole point as
  // it is.
  glm::vec3 temp;  // TempEndPoint entered for a human or by the setter options
  glm::vec3 ball;  // where the ball is met
  ActionState aAfter;
  // Where the touch changes it, this is bump for a ball sent over, attack for a free ball, and
  // defend while A keeps the ball.
  ActionState bAfter;
  bool p1TurnAfter;
  // Must match in full and in order. After a set, the number in the defenders' Nav is 5 or 6 by
  // the side of the aim, mirrored between the teams: x = 12 from side 1 gives Nav(P2,5), and x =
  // -12 from side 2 gives Nav(P1,5).
  std::vector<std::string> events;
  Range x, y, z;  // where the new aim must lie (z signed, court frame)
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

// Wide enough to accept whatever aim is left over, for rows in which the touch chooses no new one.
constexpr Range kAny{-1e9f, 1e9f};
Range Exactly(float v) { return {v, v}; }

// RallyFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TouchTable : public RallyFixture, public ::testing::WithParamInterface<TouchCase> {};

// Translates the row from A and B to sides 1 and 2, makes one touch and compares. The other side's
// counter and last player number start at 2 and 7, so that the checks for 0 and -1 cannot pass on
// untouched fields.
TEST_P(TouchTable, StatesEventsAndAim) {
  const TouchCase& c = GetParam();
  settings->P1Control = c.aIsP1 ? c.aHuman : c.bHuman;
  settings->P2Control = c.aIsP1 ? c.bHuman : c.aHuman;
  ev->P1State = c.aIsP1 ? c.aBefore : c.bBefore;
  ev->P2State = c.aIsP1 ? c.bBefore : c.aBefore;
  (c.aIsP1 ? ev->P1_touchTime : ev->P2_touchTime) = c.touchesBefore;
  (c.aIsP1 ? ev->P2_touchTime : ev->P1_touchTime) = 2;
  (c.aIsP1 ? ev->P2_lastTouch_Num : ev->P1_lastTouch_Num) = 7;
  ev->P1Turn = c.aIsP1;
  // Starts as the opposite of what the check expects, so the touch itself must have changed it.
  ev->P1LastTouched = !c.aIsP1;
  ev->goodSave = c.goodSave;
  ev->TempEndPoint = c.temp;
  // A human side's contact counts only once input has been entered; without it the touch would be
  // ignored and the human rows would fail.
  ev->pressDataInputed = c.aHuman;
  // Comes back as the first argument of HitBall, hence the 60 in the rows' event lists.
  ev->indiPower = 60;
  ev->distanceToNext = 1000.0f;
  ev->JustServed = ev->JustBlocked = true;
  PlaceBall(c.ball);
  // Drops whatever was logged during the setup, so that only the touch's own events are compared.
  Take();

  Touch(c.aIsP1);

  EXPECT_EQ(Take(), c.events);
  const ActionState a = c.aIsP1 ? ev->P1State : ev->P2State;
  const ActionState b = c.aIsP1 ? ev->P2State : ev->P1State;
  // Compared by name, so that a failure prints the state's word and not an enum number.
  EXPECT_EQ(Name(a), std::string(Name(c.aAfter)));
  EXPECT_EQ(Name(b), std::string(Name(c.bAfter)));
  EXPECT_EQ(ev->P1Turn, c.p1TurnAfter);
  EXPECT_EQ(ev->P1LastTouched, c.aIsP1);
  EXPECT_FALSE(ev->pressDataInputed);
  // JustServed was set as well but is not checked here, because a serve leaves it true.
  EXPECT_FALSE(ev->JustBlocked);
  // Holds for each row, even those in which the touch is only counted.
  EXPECT_EQ(c.aIsP1 ? ev->P1_touchTime : ev->P2_touchTime, c.touchesBefore + 1);
  // A's contact ends B's run of touches, so B starts again from 0 with no last player.
  EXPECT_EQ(c.aIsP1 ? ev->P2_touchTime : ev->P1_touchTime, 0);
  EXPECT_EQ(c.aIsP1 ? ev->P2_lastTouch_Num : ev->P1_lastTouch_Num, -1);
  const glm::vec3 aim = ev->EndPoint;
  EXPECT_GE(aim.x, c.x.lo);
  EXPECT_LE(aim.x, c.x.hi);
  EXPECT_GE(aim.y, c.y.lo);
  EXPECT_LE(aim.y, c.y.hi);
  EXPECT_GE(aim.z, c.z.lo);
  EXPECT_LE(aim.z, c.z.hi);
}

using S = ActionState;
const glm::vec3 kHigh{0.0f, 35.0f, -5.0f};  // near the net, high up
// Well back on side 1's half, for touches that are not made at the net.
const glm::vec3 kDeep{5.0f, 12.0f, -60.0f};
const glm::vec3 kNone{0.0f};

// The rows go from balls sent over the net, through receptions, free balls and sets, to quick
// attacks and touches that are only counted. In ServeToComputer side 1 serves from z = -95: the
// aim must fall between 35 and 90 on the far half, P1Turn becomes false, and side 2 is sent to
// bump by MoveNow. ServeToHuman differs only in the receiver, who gets LightRingOn in place of the
// closing LightRingOff and MoveNow. Aims entered beforehand are checked exactly, while those the
// computer draws are checked as ranges.
INSTANTIATE_TEST_SUITE_P(
    Rows, TouchTable,
    ::testing::Values(
        TouchCase{"ServeToComputer",
                  true,
                  false,
                  false,
                  S::serve,
                  S::bump,
                  0,
                  false,
                  kNone,
                  {0, 28, -95},
                  S::serve,
                  S::bump,
                  false,
                  {"LightRingOff", "HitBall(60,serve)", "Nav(P1,4)", "Nav(P2,3)", "SelectGo(P2,bump)",
                   "LightRingOff", "MoveNow(P2,bump)"},
                  {-47.5f, 47.5f},
                  Exactly(3),
                  {35, 90}},
        TouchCase{"ServeToHuman",
                  true,
                  false,
                  true,
                  S::serve,
                  S::bump,
                  0,
                  false,
                  kNone,
                  {0, 28, -95},
                  S::serve,
                  S::bump,
                  false,
                  {"LightRingOff", "HitBall(60,serve)", "Nav(P1,4)", "Nav(P2,3)", "SelectGo(P2,bump)",
                   "LightRingOn(P2,bump)"},
                  {-47.5f, 47.5f},
                  Exactly(3),
                  {35, 90}},
        TouchCase{"HumanServeGoesToItsAim",
                  false,
                  true,
                  false,
                  S::serve,
                  S::bump,
                  0,
                  false,
                  {20, 3, -70},
                  {0, 28, 95},
                  S::serve,
                  S::bump,
                  true,
                  {"LightRingOff", "HitBall(60,serve)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,bump)",
                   "LightRingOff", "MoveNow(P1,bump)"},
                  Exactly(20),
                  Exactly(3),
                  Exactly(-70)},
        TouchCase{"AttackFromHighNearTheNet",
                  true,
                  false,
                  false,
                  S::attack,
                  S::defend,
                  2,
                  false,
                  kNone,
                  kHigh,
                  S::defend,
                  S::bump,
                  false,
                  {"LightRingOff", "HitBall(60,attack)", "Nav(P1,4)", "Nav(P2,3)", "SelectGo(P2,bump)",
                   "LightRingOff", "MoveNow(P2,bump)"},
                  {-47.5f, 47.5f},
                  Exactly(3),
                  {20, 90}},
        TouchCase{"AttackFromLowNearTheNet",
                  false,
                  false,
                  false,
                  S::attack,
                  S::defend,
                  1,
                  false,
                  kNone,
                  {0, 20, 5},
                  S::defend,
                  S::bump,
                  true,
                  {"LightRingOff", "HitBall(60,attack)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,bump)",
                   "LightRingOff", "MoveNow(P1,bump)"},
                  {-47.5f, 47.5f},
                  Exactly(3),
                  {-90, -25}},
        TouchCase{"ComputerDumpGoesShort",
                  true,
                  false,
                  false,
                  S::dump,
                  S::defend,
                  1,
                  false,
                  kNone,
                  kHigh,
                  S::defend,
                  S::bump,
                  false,
                  {"LightRingOff", "HitBall(60,dump)", "Nav(P1,4)", "Nav(P2,3)", "SelectGo(P2,bump)",
                   "LightRingOff", "MoveNow(P2,bump)"},
                  {-47.5f, 47.5f},
                  Exactly(3),
                  {15, 50}},
        TouchCase{"ThirdTouchInBumpGoesOver",
                  true,
                  false,
                  true,
                  S::bump,
                  S::defend,
                  2,
                  false,
                  kNone,
                  kDeep,
                  S::defend,
                  S::bump,
                  false,
                  {"LightRingOff", "HitBall(60,bump)", "Nav(P1,4)", "Nav(P2,3)", "SelectGo(P2,bump)",
                   "LightRingOn(P2,bump)"},
                  {-47.5f, 47.5f},
                  Exactly(3),
                  {35, 90}},
        TouchCase{"ThirdTouchInTossGoesOver",
                  false,
                  false,
                  false,
                  S::toss,
                  S::defend,
                  2,
                  false,
                  kNone,
                  {0, 12, 40},
                  S::defend,
                  S::bump,
                  true,
                  {"LightRingOff", "HitBall(60,toss)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,bump)",
                   "LightRingOff", "MoveNow(P1,bump)"},
                  {-47.5f, 47.5f},
                  Exactly(3),
                  {-90, -35}},
        TouchCase{"ComputerGoodFirstReception",
                  true,
                  false,
                  false,
                  S::bump,
                  S::serve,
                  0,
                  true,
                  kNone,
                  kDeep,
                  S::toss,
                  S::defend,
                  true,
                  {"HitBall(60,bump)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,toss)", "LightRingOff",
                   "MoveNow(P1,toss)"},
                  {-47.5f, 47.5f},
                  {20, 30},
                  {-10, -8}},
        TouchCase{"ComputerGoodSecondReceptionIsHigh",
                  false,
                  false,
                  false,
                  S::bump,
                  S::defend,
                  1,
                  true,
                  kNone,
                  {0, 12, 60},
                  S::toss,
                  S::defend,
                  false,
                  {"HitBall(60,bump)", "Nav(P1,4)", "Nav(P2,3)", "SelectGo(P2,toss)", "LightRingOff",
                   "MoveNow(P2,toss)"},
                  {-47.5f, 47.5f},
                  Exactly(30),
                  {8, 10}},
        TouchCase{"HumanGoodReceptionNearTheNetIsHigh",
                  true,
                  true,
                  false,
                  S::bump,
                  S::serve,
                  0,
                  true,
                  {10, 0, -20},
                  kDeep,
                  S::toss,
                  S::defend,
                  true,
                  {"HitBall(60,bump)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,toss)", "LightRingOn(P1,toss)"},
                  Exactly(10),
                  Exactly(30),
                  Exactly(-20)},
        TouchCase{"HumanGoodReceptionDeepIsLow",
                  true,
                  true,
                  false,
                  S::bump,
                  S::serve,
                  0,
                  true,
                  {10, 0, -40},
                  kDeep,
                  S::toss,
                  S::defend,
                  true,
                  {"HitBall(60,bump)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,toss)", "LightRingOn(P1,toss)"},
                  Exactly(10),
                  Exactly(20),
                  Exactly(-40)},
        TouchCase{"HumanHighSecondBallIsADumpChance",
                  true,
                  true,
                  false,
                  S::bump,
                  S::defend,
                  1,
                  true,
                  {10, 0, -20},
                  kDeep,
                  S::dump,
                  S::defend,
                  true,
                  {"HitBall(60,bump)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,toss)", "PowerRingOn(P1)",
                   "MoveNow(P1,dump)"},
                  Exactly(10),
                  Exactly(30),
                  Exactly(-20)},
        TouchCase{"HumanLowSecondBallIsNoDumpChance",
                  true,
                  true,
                  false,
                  S::bump,
                  S::defend,
                  1,
                  true,
                  {10, 0, -40},
                  kDeep,
                  S::toss,
                  S::defend,
                  true,
                  {"HitBall(60,bump)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,toss)", "LightRingOn(P1,toss)"},
                  Exactly(10),
                  Exactly(20),
                  Exactly(-40)},
        TouchCase{"SecondTouchPoorReceptionIsAFreeBall",
                  true,
                  false,
                  false,
                  S::bump,
                  S::defend,
                  1,
                  false,
                  kNone,
                  kDeep,
                  S::defend,
                  S::attack,
                  false,
                  {"HitBall(60,toss)", "SelectGo(P2,attack)", "LightRingOff", "MoveNow(P2,attack)"},
                  {-50, 50},
                  Exactly(30),
                  {5, 15}},
        TouchCase{"FreeBallToAHuman",
                  false,
                  true,
                  true,
                  S::bump,
                  S::defend,
                  1,
                  false,
                  {0, 0, 0},
                  {0, 12, 60},
                  S::defend,
                  S::attack,
                  true,
                  {"HitBall(60,toss)", "SelectGo(P1,attack)", "LightRingOn(P1,attack)"},
                  {-50, 50},
                  Exactly(30),
                  {-15, -5}},
        TouchCase{"HumanPoorFirstReceptionStaysLow",
                  true,
                  true,
                  false,
                  S::bump,
                  S::serve,
                  0,
                  false,
                  kNone,
                  kDeep,
                  S::bump,
                  S::defend,
                  true,
                  {"HitBall(60,bump)", "SelectGo(P1,bump)", "LightRingOn(P1,bump)"},
                  {-65, 65},
                  Exactly(3),
                  {-110, -10}},
        TouchCase{
            "ComputerSetterOptionSetToTheRight",
            true,
            false,
            false,
            S::setterToss,
            S::defend,
            1,
            false,
            {12, 30, -6},
            kDeep,
            S::attack,
            S::defend,
            true,
            {"HitBall(60,toss)", "SelectGo(P1,attack)", "MoveNow(P1,attack)", "Attack(P1)", "Nav(P2,5)"},
            Exactly(12),
            Exactly(30),
            Exactly(-6)},
        TouchCase{"HumanSetToTheLeft",
                  true,
                  true,
                  false,
                  S::toss,
                  S::defend,
                  1,
                  false,
                  {-12, 30, -6},
                  kDeep,
                  S::attack,
                  S::defend,
                  true,
                  {"PowerRingOn(P1)", "HitBall(60,toss)", "SelectGo(P1,attack)", "MoveNow(P1,attack)",
                   "Attack(P1)", "Nav(P2,6)"},
                  Exactly(-12),
                  Exactly(30),
                  Exactly(-6)},
        TouchCase{
            "SideTwoSetTowardNegativeX",
            false,
            false,
            false,
            S::setterToss,
            S::defend,
            1,
            false,
            {-12, 30, 6},
            {0, 12, 60},
            S::attack,
            S::defend,
            false,
            {"HitBall(60,toss)", "SelectGo(P2,attack)", "MoveNow(P2,attack)", "Attack(P2)", "Nav(P1,5)"},
            Exactly(-12),
            Exactly(30),
            Exactly(6)},
        TouchCase{"ComputerSetAgainstAHumanShowsTheChaseRing",
                  true,
                  false,
                  true,
                  S::setterToss,
                  S::defend,
                  1,
                  false,
                  {-12, 30, -6},
                  kDeep,
                  S::attack,
                  S::defend,
                  true,
                  {"HitBall(60,toss)", "SelectGo(P1,attack)", "MoveNow(P1,attack)", "Attack(P1)", "Nav(P2,6)",
                   "LightRingChaseOn(P2,bump)"},
                  Exactly(-12),
                  Exactly(30),
                  Exactly(-6)},
        TouchCase{"HumanSetAgainstAHumanNoChaseRing",
                  true,
                  true,
                  true,
                  S::toss,
                  S::defend,
                  1,
                  false,
                  {12, 30, -6},
                  kDeep,
                  S::attack,
                  S::defend,
                  true,
                  {"PowerRingOn(P1)", "HitBall(60,toss)", "SelectGo(P1,attack)", "MoveNow(P1,attack)",
                   "Attack(P1)", "Nav(P2,5)"},
                  Exactly(12),
                  Exactly(30),
                  Exactly(-6)},
        TouchCase{"ComputerQuickAttack",
                  true,
                  false,
                  false,
                  S::QuickSpike,
                  S::defend,
                  1,
                  false,
                  {5, 25, -3},
                  kDeep,
                  S::attack,
                  S::defend,
                  true,
                  {"HitBall(60,QuickSpike)", "Nav(P2,5)"},
                  Exactly(5),
                  Exactly(25),
                  Exactly(-3)},
        TouchCase{"HumanQuickAttack",
                  true,
                  true,
                  false,
                  S::QuickSpike,
                  S::defend,
                  0,
                  false,
                  {-5, 25, -3},
                  kDeep,
                  S::attack,
                  S::defend,
                  true,
                  {"PowerRingOn(P1)", "HitBall(60,QuickSpike)", "Nav(P2,6)"},
                  Exactly(-5),
                  Exactly(25),
                  Exactly(-3)},
        TouchCase{"DefendingSideOnlyCounts",
                  true,
                  false,
                  false,
                  S::defend,
                  S::attack,
                  0,
                  false,
                  kNone,
                  kDeep,
                  S::defend,
                  S::attack,
                  true,
                  {},
                  kAny,
                  kAny,
                  kAny},
        TouchCase{"StartServeOnlyCounts",
                  false,
                  false,
                  false,
                  S::startServe,
                  S::none,
                  1,
                  false,
                  kNone,
                  kDeep,
                  S::startServe,
                  S::none,
                  false,
                  {},
                  kAny,
                  kAny,
                  kAny},
        TouchCase{"FourthTouchIsCalledButChangesNothing",
                  true,
                  false,
                  false,
                  S::bump,
                  S::defend,
                  3,
                  true,
                  kNone,
                  kDeep,
                  S::bump,
                  S::defend,
                  true,
                  {},
                  kAny,
                  kAny,
                  kAny}),
    [](const ::testing::TestParamInfo<TouchCase>& row) { return std::string(row.param.name); });

TEST_F(RallyFixture, ComputerFirstReceptionThatIsNotGoodIsAFreeBallSevenTimesInTen) {
  int free = 0, poor = 0;
  const int kRallies = 400;
  for (int i = 0; i < kRallies; ++i) {
    ev->P1State = ActionState::bump;
    // Reset on each pass, because a free ball is recognised below by side 2's attack state, and
    // one left from the pass before would be counted again.
    ev->P2State = ActionState::serve;
    // Keeps each pass a first touch. Left alone, the counter would make the next one a second
    // touch, which has its own row in the table.
    ev->P1_touchTime = 0;
    ev->goodSave = false;
    ev->ballgrounded = false;
    PlaceBall({0, 10, -60});
    Touch(true);
    if (ev->P2State == ActionState::attack) {
      ++free;
      // A free ball crosses the net high and short, so z is positive and small.
      EXPECT_EQ(ev->EndPoint.y, 30.0f);
      EXPECT_GE(ev->EndPoint.z, 5.0f);
      EXPECT_LE(ev->EndPoint.z, 15.0f);
    } else {
      ++poor;
      // Otherwise side 1 keeps the ball and has to bump again. The aim is low and on its own half,
      // and may lie up to 65 to the side, further out than the 47.5 that bounds the computer's
      // serves and attacks.
      EXPECT_EQ(Name(ev->P1State), std::string("bump"));
      EXPECT_EQ(ev->EndPoint.y, 3.0f);
      EXPECT_GE(ev->EndPoint.z, -110.0f);
      EXPECT_LE(ev->EndPoint.z, -10.0f);
      EXPECT_GE(ev->EndPoint.x, -65.0f);
      EXPECT_LE(ev->EndPoint.x, 65.0f);
    }
  }
  EXPECT_NEAR(static_cast<double>(free) / kRallies, 0.7, 0.07);
  EXPECT_EQ(free + poor, kRallies);
}

TEST_F(RallyFixture, ComputerGoodFirstReceptionIsLowThreeTimesInTen) {
  int low = 0;
  const int kRallies = 400;
  for (int i = 0; i < kRallies; ++i) {
    ev->P1State = ActionState::bump;
    // Without this reset the later passes would no longer be first receptions, and the measured
    // share would belong to another case.
    ev->P1_touchTime = 0;
    ev->goodSave = true;
    PlaceBall({0, 10, -60});
    Touch(true);
    // The height is one of two plain constants, so an exact comparison works. Any third value ends
    // the test at once, since the share would then mean nothing.
    ASSERT_TRUE(ev->EndPoint.y == 20.0f || ev->EndPoint.y == 30.0f);
    if (ev->EndPoint.y == 20.0f) ++low;
  }
  // Accepts 92 to 148 low balls around the expected 120.
  EXPECT_NEAR(static_cast<double>(low) / kRallies, 0.3, 0.07);
}

TEST_F(RallyFixture, ComputerSetAimsShortOnItsOwnSideAndDefendsToTheSideOfTheAim) {
  for (int i = 0; i < 50; ++i) {
    // In toss the computer picks its own aim, unlike setterToss, where the aim is taken from
    // TempEndPoint. That is why this test checks ranges over many passes.
    ev->P1State = ActionState::toss;
    ev->P1_touchTime = 1;
    PlaceBall({0, 20, -10});
    Take();
    Touch(true);
    const glm::vec3 aim = ev->EndPoint;
    EXPECT_GE(aim.x, -50.0f);
    EXPECT_LE(aim.x, 50.0f);
    EXPECT_EQ(aim.y, 30.0f);
    EXPECT_GE(aim.z, -8.0f);
    EXPECT_LE(aim.z, -5.0f);
    const std::vector<std::string> events = Take();
    // Stops the test before the index below could run past a shorter list. The five are those of
    // the table's computer set rows: HitBall, SelectGo, MoveNow, Attack and Nav.
    ASSERT_EQ(events.size(), 5u);
    // An x of exactly 0 belongs with the negative side and expects 6.
    EXPECT_EQ(events[4], aim.x > 0.0f ? "Nav(P2,5)" : "Nav(P2,6)");
    // A set against a computer defence leaves block timers running on ev. Stopping them keeps them
    // from piling up over the 50 passes.
    world.coroutines().StopAll(ev);
  }
}

TEST_F(RallyFixture, ComputerDefenceGetsTwoBlockTimersOrThreeWhenItChoseThreeBlockers) {
  // Side 1 sets; side 2 blocks. Only the blocking side's own flag brings the third blocker.
  struct Case {
    // Varied only to show that it has no influence: {true, false} still expects 2 timers.
    bool attackersFlag;
    bool blockersFlag;
    int timers;
  };
  for (const Case c :
       {Case{false, false, 2}, Case{true, false, 2}, Case{false, true, 3}, Case{true, true, 3}}) {
    SCOPED_TRACE(testing::Message() << "attackers " << c.attackersFlag << " blockers " << c.blockersFlag);
    ev->P1_Is3_Blockers = c.attackersFlag;
    ev->P2_Is3_Blockers = c.blockersFlag;
    ev->P1State = ActionState::setterToss;
    ev->P1_touchTime = 1;
    // The setter's aim is the same in all four cases, so the flags are the only thing that differs
    // between them.
    ev->TempEndPoint = {10, 30, -6};
    Touch(true);
    // The timers are coroutines of ev. No frame has run since the touch, so all of them are still
    // pending and can be counted.
    EXPECT_EQ(world.coroutines().CountFor(ev), c.timers);
    // Without this the next case would count its own timers on top of these.
    world.coroutines().StopAll(ev);
  }
  ev->P1_Is3_Blockers = ev->P2_Is3_Blockers = false;
  // A human defender blocks through the block ring: no timers.
  settings->P2Control = true;
  ev->P1State = ActionState::setterToss;
  ev->P1_touchTime = 1;
  Touch(true);
  EXPECT_EQ(world.coroutines().CountFor(ev), 0);
}

TEST_F(RallyFixture, SetterOptionsTakingOverDuringTheChoiceEndTheTouch) {
  // Runs in the middle of Touch, at the moment SelectGo is raised, and changes the very state that
  // Touch is working with. The subscription is kept in a local so that it lasts until the test
  // ends.
  auto takeOver = ev->SelectGoEvent.Subscribe([this](bool p1, ActionState, glm::vec3) {
    if (p1) ev->P1State = ActionState::setterToss;
  });
  ev->P1State = ActionState::bump;
  ev->P2State = ActionState::serve;
  ev->goodSave = true;
  ev->indiPower = 60;
  PlaceBall({0, 10, -60});
  Take();
  Touch(true);
  // An undisturbed good reception goes on with LightRingOff and MoveNow(P1,toss) and puts side 2
  // on defend. Here the list ends at SelectGo, so Touch has to look at the state again after
  // raising the event and stop if it has changed.
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"HitBall(60,bump)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,toss)"}));
  EXPECT_EQ(Name(ev->P1State), std::string("setterToss"));
  EXPECT_EQ(Name(ev->P2State), std::string("serve")) << "the setter options set the other side themselves";
}

TEST_F(RallyFixture, ChaseRingCatchesTheComputersNextBallOver) {
  auto* ring = engine::GameObject::Create("ChaseRing");
  // Stands on side 1's half, where a ball from side 2 comes down.
  ring->transform().SetPosition({-20, 0.5f, -44});
  ev->ChaseRing = ring;
  ev->P2State = ActionState::attack;
  ev->P2_touchTime = 2;
  PlaceBall({0, 30, 4});
  Touch(false);
  // x and z come from the ring, but the height is the 3 used for balls sent over, not the ring's
  // own 0.5.
  EXPECT_EQ(ev->EndPoint, glm::vec3(-20, 3, -44));
  EXPECT_FALSE(ring->activeSelf());
  // Hidden, it no longer steers the next one.
  ev->P1State = ActionState::attack;
  ev->P1_touchTime = 2;
  PlaceBall({0, 30, -4});
  Touch(true);
  // The hidden ring still stands at z = -44, so a positive z proves that it was not used.
  EXPECT_GT(ev->EndPoint.z, 0.0f);
}

TEST_F(RallyFixture, ComputerDefendersLearnFromWhereServesAndAttacksAreAimed) {
  auto* placesObject = engine::GameObject::Create("rotation_position");
  auto* places = placesObject->AddComponent<game::rotation_position>();
  auto* ring = engine::GameObject::Create("ChaseRing");
  // The ring fixes where the computer's ball goes, so the stored positions can be checked as exact
  // numbers although the aim is otherwise drawn at random.
  ev->ChaseRing = ring;
  auto serveAt = [&](float z) {
    // A ball that takes its aim from the ring also hides it, so it has to be shown again before
    // each serve.
    ring->SetActive(true);
    ring->transform().SetPosition({0, 0, z});
    ev->P1State = ActionState::serve;
    ev->P1_touchTime = 0;
    Touch(true);
  };
  serveAt(40.0f);
  // A serve aimed at z = 40 stores 10 and the attack at 60 below stores 70, so the stored value is
  // worked out from the aim and is not a copy of it.
  EXPECT_FLOAT_EQ(places->P2_AI_RecServe_posZ, 10.0f);
  ring->SetActive(true);
  ring->transform().SetPosition({0, 0, 60});
  ev->P1State = ActionState::attack;
  ev->P1_touchTime = 2;
  Touch(true);
  EXPECT_FLOAT_EQ(places->P2_AI_Defend_posZ[1], 70.0f);

  // A human receiver learns nothing from the computer.
  settings->P2Control = true;
  // Cleared because the same serve stored 10 earlier; the 0 afterwards then shows that nothing was
  // written.
  places->P2_AI_RecServe_posZ = 0.0f;
  serveAt(40.0f);
  EXPECT_EQ(places->P2_AI_RecServe_posZ, 0.0f);
}

// An ignored contact must leave no trace at all. It may not use up one of side 1's touches, nor
// clear side 2's counter, nor change who touched the ball last.
TEST_F(RallyFixture, HumanSideWithoutInputIgnoresTheContact) {
  settings->P1Control = true;
  ev->P1State = ActionState::bump;
  ev->P1_touchTime = 1;
  ev->P2_touchTime = 2;
  ev->P1LastTouched = false;
  ev->pressDataInputed = false;
  Take();
  Touch(true);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(ev->P1_touchTime, 1);
  EXPECT_EQ(ev->P2_touchTime, 2);
  EXPECT_FALSE(ev->P1LastTouched);
}

TEST_F(RallyFixture, ComputerPowerIsDrawnFromItsOwnPowerUpToAHundred) {
  for (ActionState s : {ActionState::serve, ActionState::attack, ActionState::dump}) {
    for (int i = 0; i < 30; ++i) {
      ev->P1State = s;
      // Holds each pass at a first touch. Otherwise the counter would soon reach the fourth touch,
      // which does not hit the ball.
      ev->P1_touchTime = 0;
      // The lower end of the draw, so the power must come out between 90 and 100.
      ev->indiPower = 90;
      // Cleared so that a power left from an earlier pass cannot satisfy the range.
      ev->hitPower = 0;
      PlaceBall({0, 20, -10});
      Touch(true);
      EXPECT_GE(ev->hitPower, 90.0f) << Name(s);
      EXPECT_LE(ev->hitPower, 100.0f) << Name(s);
      // Equal to its own floor means a whole number: 93 passes, 93.5 does not.
      EXPECT_EQ(ev->hitPower, std::floor(ev->hitPower));
    }
  }
  // A human's entered power stands.
  settings->P1Control = true;
  ev->P1State = ActionState::attack;
  ev->P1_touchTime = 0;
  // Far below the 90 to 100 drawn for the computer above, so a new draw could not go unnoticed.
  ev->hitPower = 12;
  ev->pressDataInputed = true;
  Touch(true);
  EXPECT_EQ(ev->hitPower, 12.0f);
}

// The three touches build on one another, because each has to clear the flag of the one before:
// the serve sets JustServed, side 2's attack replaces it with JustAttacked, and side 1's reception
// clears that.
TEST_F(RallyFixture, TouchFlagsFollowTheKindOfTouch) {
  ev->P1State = ActionState::serve;
  Touch(true);
  EXPECT_TRUE(ev->JustServed);
  EXPECT_FALSE(ev->JustAttacked);
  ev->P2State = ActionState::attack;
  ev->P2_touchTime = 2;
  Touch(false);
  EXPECT_FALSE(ev->JustServed);
  EXPECT_TRUE(ev->JustAttacked);
  ev->P1State = ActionState::bump;
  ev->P1_touchTime = 0;
  ev->goodSave = true;
  Touch(true);
  EXPECT_FALSE(ev->JustAttacked);
}

TEST_F(RallyFixture, FourthTouchWhistlesAndLeavesTheFlight) {
  ev->P1State = ActionState::bump;
  ev->P1_touchTime = 3;
  // A recognisable aim that the touch must leave alone; choosing a new one would overwrite it.
  ev->EndPoint = {1, 2, 3};
  // Taken just before the touch, so that the check counts this whistle alone.
  const int whistles = sound->efxSource.playCount;
  Touch(true);
  EXPECT_EQ(sound->efxSource.clip, "whistle");
  EXPECT_EQ(sound->efxSource.playCount, whistles + 1);
  EXPECT_EQ(ev->EndPoint, glm::vec3(1, 2, 3));
  EXPECT_EQ(ev->P1_touchTime, 4);
}

// No state is set for either side: the reward game by itself makes side 1's touch a serve hit with
// the given power, aimed at TempEndPoint.
TEST_F(RallyFixture, RewardGameSendsSideOnesTouchToItsAim) {
  ev->IsRewardGame = true;
  ev->TempEndPoint = {4, 3, 50};
  ev->indiPower = 70;
  Take();
  Touch(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"HitBall(70,serve)"}));
  EXPECT_EQ(ev->EndPoint, glm::vec3(4, 3, 50));
  EXPECT_EQ(sound->efxSource.clip, "hit1");
  // Side 2 takes no part in the reward game, so its contact raises no event.
  Touch(false);
  EXPECT_TRUE(Take().empty());
}

TEST_F(RallyFixture, RewardBoxIsKnockedUpAndEndsTheRally) {
  ev->IsRewardGame = true;
  auto* box = engine::GameObject::Create("Box 3");
  box->SetTag(game::Tags::kReward);
  box->transform().SetPosition({0, 1, 40});
  Take();
  ev->dampTime = 0.0f;
  // Goes straight to the collision handler, because the ball meets a tagged object here and not a
  // player.
  ev->OnCollisionEnter(ContactWith(box, {0, 1, 40}));
  // GetReward stands alone in the log: hitting a box does not count as a touch, so there is no
  // HitBall.
  EXPECT_EQ(Take(), (std::vector<std::string>{"GetReward"}));
  // Only the height changes, from 1 to 10; x and z stay as they were.
  EXPECT_EQ(box->transform().position(), glm::vec3(0, 10, 40));
  EXPECT_TRUE(ev->ballgrounded);
  EXPECT_EQ(sound->efxSource.clip, "r4");
}

}  // namespace
}  // namespace rally_test
