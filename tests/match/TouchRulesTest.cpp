/*
 * Pins down what a single touch does to a rally: the next state of both sides, whose turn it is,
 * the touch counters, the new aim and the order of the events raised. The table test sends its
 * rows through one body written from the toucher's view, so a rule can be tried from either side.
 * The tests after it repeat touches to check random choices, or cover special cases such as the
 * chase ring and the reward game. Side 1 plays at negative z and side 2 at positive z, with the
 * net at 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/RallyFixture.h"
#include "team/rotation_position.h"

namespace rally_test {
namespace {

// A closed interval: both ends pass, since the checks use >= and <=. Equal ends, as Exactly makes
// them, demand that very value.
struct Range {
  float lo;
  float hi;
};

// Far wider than the court, so an axis that a row leaves at this default is in effect not checked.
constexpr Range kAny{-1e9f, 1e9f};

// One accepted touch by a player of side A; a row names what differs from
// a computer on side 1 against a computer, on its first touch.
struct TouchCase {
  // Also becomes the test's name, so it must be unique among the rows and made of letters, digits
  // and underscores.
  const char* name;
  // A is the side that touches and B the other one. The row's states and counter speak of A and B,
  // but its event texts and p1TurnAfter name the real sides.
  bool aIsP1 = true;
  bool aHuman = false;
  bool bHuman = false;
  ActionState aBefore;
  ActionState bBefore;
  int touchesBefore = 0;  // A's counter before the touch
  bool goodSave = false;
  glm::vec3 temp{0.0f};  // TempEndPoint entered for a human or by the setter options
  glm::vec3 ball;        // where the ball is met
  ActionState aAfter;
  ActionState bAfter;
  bool p1TurnAfter;
  // The whole list is compared in order, so an extra, missing or moved event fails the row. An
  // empty list claims that the touch raises none.
  std::vector<std::string> events;
  // Signed z means that a row played by side 2 needs mirrored bounds: a third touch sent over is
  // expected at 35 to 90 from side 1, at -90 to -35 from side 2.
  Range x = kAny, y = kAny, z = kAny;  // where the new aim must lie (z signed, court frame)
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

Range Exactly(float v) { return {v, v}; }

// RallyFixture is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second testing::Test base.
class TouchTable : public RallyFixture, public ::testing::WithParamInterface<TouchCase> {};

// Follow SideTwoSetTowardNegativeX: aIsP1 is false, so setterToss goes to P2State and defend to
// P1State, and side 2 touches. Its entered aim of (-12, 30, 6) becomes EndPoint, P2State becomes
// attack, and side 1's defence gets Nav(P1,5). The number depends on the side as well as on the
// sign of x: the same x of -12 set by side 1 gives Nav(P2,6).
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
  ev->P1LastTouched = !c.aIsP1;
  ev->goodSave = c.goodSave;
  ev->TempEndPoint = c.temp;
  // A human's touch is ignored without entered input; the flag has to be down again after the
  // touch, so that the next one needs its own input.
  ev->pressDataInputed = c.aHuman;
  ev->indiPower = 60;
  ev->distanceToNext = 1000.0f;
  // Raised beforehand so that the later check on JustBlocked can show the touch clearing it.
  ev->JustServed = ev->JustBlocked = true;
  PlaceBall(c.ball);
  Take();

  Touch(c.aIsP1);

  EXPECT_EQ(Take(), c.events);
  const ActionState a = c.aIsP1 ? ev->P1State : ev->P2State;
  const ActionState b = c.aIsP1 ? ev->P2State : ev->P1State;
  EXPECT_EQ(Name(a), std::string(Name(c.aAfter)));
  EXPECT_EQ(Name(b), std::string(Name(c.bAfter)));
  EXPECT_EQ(ev->P1Turn, c.p1TurnAfter);
  EXPECT_EQ(ev->P1LastTouched, c.aIsP1);
  EXPECT_FALSE(ev->pressDataInputed);
  EXPECT_FALSE(ev->JustBlocked);
  EXPECT_EQ(c.aIsP1 ? ev->P1_touchTime : ev->P2_touchTime, c.touchesBefore + 1);
  // B entered with 2 touches and player 7 as its last toucher. A touch by A ends B's run, also in
  // the rows where the touch merely counts, hence 0 and -1.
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
// A high contact lets an attack come down closer to the net: from y 35 the rows accept a landing
// from 20 beyond it, from y 20 one from 25.
const glm::vec3 kHigh{0.0f, 35.0f, -5.0f};  // near the net, high up
const glm::vec3 kDeep{5.0f, 12.0f, -60.0f};

// A row's lines: the sides, the touch before, what follows it, the calls, the
// aim. Laid out by hand, so that one row reads as one case.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, TouchTable,
    ::testing::Values(
        TouchCase{.name = "ServeToComputer",
                  .aBefore = S::serve, .bBefore = S::bump, .ball = {0, 28, -95},
                  .aAfter = S::serve, .bAfter = S::bump, .p1TurnAfter = false,
                  .events = {"LightRingOff", "HitBall(60,serve)", "Nav(P1,4)", "Nav(P2,3)",
                             "SelectGo(P2,bump)", "LightRingOff", "MoveNow(P2,bump)"},
                  .x = {-47.5f, 47.5f}, .y = Exactly(3), .z = {35, 90}},
        TouchCase{.name = "ServeToHuman", .bHuman = true,
                  .aBefore = S::serve, .bBefore = S::bump, .ball = {0, 28, -95},
                  .aAfter = S::serve, .bAfter = S::bump, .p1TurnAfter = false,
                  .events = {"LightRingOff", "HitBall(60,serve)", "Nav(P1,4)", "Nav(P2,3)",
                             "SelectGo(P2,bump)", "LightRingOn(P2,bump)"},
                  .x = {-47.5f, 47.5f}, .y = Exactly(3), .z = {35, 90}},
        TouchCase{.name = "HumanServeGoesToItsAim", .aIsP1 = false, .aHuman = true,
                  .aBefore = S::serve, .bBefore = S::bump, .temp = {20, 3, -70}, .ball = {0, 28, 95},
                  .aAfter = S::serve, .bAfter = S::bump, .p1TurnAfter = true,
                  .events = {"LightRingOff", "HitBall(60,serve)", "Nav(P1,3)", "Nav(P2,4)",
                             "SelectGo(P1,bump)", "LightRingOff", "MoveNow(P1,bump)"},
                  .x = Exactly(20), .y = Exactly(3), .z = Exactly(-70)},
        TouchCase{.name = "AttackFromHighNearTheNet",
                  .aBefore = S::attack, .bBefore = S::defend, .touchesBefore = 2, .ball = kHigh,
                  .aAfter = S::defend, .bAfter = S::bump, .p1TurnAfter = false,
                  .events = {"LightRingOff", "HitBall(60,attack)", "Nav(P1,4)", "Nav(P2,3)",
                             "SelectGo(P2,bump)", "LightRingOff", "MoveNow(P2,bump)"},
                  .x = {-47.5f, 47.5f}, .y = Exactly(3), .z = {20, 90}},
        TouchCase{.name = "AttackFromLowNearTheNet", .aIsP1 = false,
                  .aBefore = S::attack, .bBefore = S::defend, .touchesBefore = 1, .ball = {0, 20, 5},
                  .aAfter = S::defend, .bAfter = S::bump, .p1TurnAfter = true,
                  .events = {"LightRingOff", "HitBall(60,attack)", "Nav(P1,3)", "Nav(P2,4)",
                             "SelectGo(P1,bump)", "LightRingOff", "MoveNow(P1,bump)"},
                  .x = {-47.5f, 47.5f}, .y = Exactly(3), .z = {-90, -25}},
        TouchCase{.name = "ComputerDumpGoesShort",
                  .aBefore = S::dump, .bBefore = S::defend, .touchesBefore = 1, .ball = kHigh,
                  .aAfter = S::defend, .bAfter = S::bump, .p1TurnAfter = false,
                  .events = {"LightRingOff", "HitBall(60,dump)", "Nav(P1,4)", "Nav(P2,3)",
                             "SelectGo(P2,bump)", "LightRingOff", "MoveNow(P2,bump)"},
                  .x = {-47.5f, 47.5f}, .y = Exactly(3), .z = {15, 50}},
        TouchCase{.name = "ThirdTouchInBumpGoesOver", .bHuman = true,
                  .aBefore = S::bump, .bBefore = S::defend, .touchesBefore = 2, .ball = kDeep,
                  .aAfter = S::defend, .bAfter = S::bump, .p1TurnAfter = false,
                  .events = {"LightRingOff", "HitBall(60,bump)", "Nav(P1,4)", "Nav(P2,3)",
                             "SelectGo(P2,bump)", "LightRingOn(P2,bump)"},
                  .x = {-47.5f, 47.5f}, .y = Exactly(3), .z = {35, 90}},
        TouchCase{.name = "ThirdTouchInTossGoesOver", .aIsP1 = false,
                  .aBefore = S::toss, .bBefore = S::defend, .touchesBefore = 2, .ball = {0, 12, 40},
                  .aAfter = S::defend, .bAfter = S::bump, .p1TurnAfter = true,
                  .events = {"LightRingOff", "HitBall(60,toss)", "Nav(P1,3)", "Nav(P2,4)",
                             "SelectGo(P1,bump)", "LightRingOff", "MoveNow(P1,bump)"},
                  .x = {-47.5f, 47.5f}, .y = Exactly(3), .z = {-90, -35}},
        TouchCase{.name = "ComputerGoodFirstReception",
                  .aBefore = S::bump, .bBefore = S::serve, .goodSave = true, .ball = kDeep,
                  .aAfter = S::toss, .bAfter = S::defend, .p1TurnAfter = true,
                  .events = {"HitBall(60,bump)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,toss)",
                             "LightRingOff", "MoveNow(P1,toss)"},
                  .x = {-47.5f, 47.5f}, .y = {20, 30}, .z = {-10, -8}},
        TouchCase{.name = "ComputerGoodSecondReceptionIsHigh", .aIsP1 = false,
                  .aBefore = S::bump, .bBefore = S::defend, .touchesBefore = 1, .goodSave = true,
                  .ball = {0, 12, 60},
                  .aAfter = S::toss, .bAfter = S::defend, .p1TurnAfter = false,
                  .events = {"HitBall(60,bump)", "Nav(P1,4)", "Nav(P2,3)", "SelectGo(P2,toss)",
                             "LightRingOff", "MoveNow(P2,toss)"},
                  .x = {-47.5f, 47.5f}, .y = Exactly(30), .z = {8, 10}},
        TouchCase{.name = "HumanGoodReceptionNearTheNetIsHigh", .aHuman = true,
                  .aBefore = S::bump, .bBefore = S::serve, .goodSave = true,
                  .temp = {10, 0, -20}, .ball = kDeep,
                  .aAfter = S::toss, .bAfter = S::defend, .p1TurnAfter = true,
                  .events = {"HitBall(60,bump)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,toss)",
                             "LightRingOn(P1,toss)"},
                  .x = Exactly(10), .y = Exactly(30), .z = Exactly(-20)},
        TouchCase{.name = "HumanGoodReceptionDeepIsLow", .aHuman = true,
                  .aBefore = S::bump, .bBefore = S::serve, .goodSave = true,
                  .temp = {10, 0, -40}, .ball = kDeep,
                  .aAfter = S::toss, .bAfter = S::defend, .p1TurnAfter = true,
                  .events = {"HitBall(60,bump)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,toss)",
                             "LightRingOn(P1,toss)"},
                  .x = Exactly(10), .y = Exactly(20), .z = Exactly(-40)},
        TouchCase{.name = "HumanHighSecondBallIsADumpChance", .aHuman = true,
                  .aBefore = S::bump, .bBefore = S::defend, .touchesBefore = 1, .goodSave = true,
                  .temp = {10, 0, -20}, .ball = kDeep,
                  .aAfter = S::dump, .bAfter = S::defend, .p1TurnAfter = true,
                  .events = {"HitBall(60,bump)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,toss)",
                             "PowerRingOn(P1)", "MoveNow(P1,dump)"},
                  .x = Exactly(10), .y = Exactly(30), .z = Exactly(-20)},
        TouchCase{.name = "HumanLowSecondBallIsNoDumpChance", .aHuman = true,
                  .aBefore = S::bump, .bBefore = S::defend, .touchesBefore = 1, .goodSave = true,
                  .temp = {10, 0, -40}, .ball = kDeep,
                  .aAfter = S::toss, .bAfter = S::defend, .p1TurnAfter = true,
                  .events = {"HitBall(60,bump)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,toss)",
                             "LightRingOn(P1,toss)"},
                  .x = Exactly(10), .y = Exactly(20), .z = Exactly(-40)},
        TouchCase{.name = "SecondTouchPoorReceptionIsAFreeBall",
                  .aBefore = S::bump, .bBefore = S::defend, .touchesBefore = 1, .ball = kDeep,
                  .aAfter = S::defend, .bAfter = S::attack, .p1TurnAfter = false,
                  .events = {"HitBall(60,toss)", "SelectGo(P2,attack)", "LightRingOff", "MoveNow(P2,attack)"},
                  .x = {-50, 50}, .y = Exactly(30), .z = {5, 15}},
        TouchCase{.name = "FreeBallToAHuman", .aIsP1 = false, .aHuman = true, .bHuman = true,
                  .aBefore = S::bump, .bBefore = S::defend, .touchesBefore = 1,
                  .temp = {0, 0, 0}, .ball = {0, 12, 60},
                  .aAfter = S::defend, .bAfter = S::attack, .p1TurnAfter = true,
                  .events = {"HitBall(60,toss)", "SelectGo(P1,attack)", "LightRingOn(P1,attack)"},
                  .x = {-50, 50}, .y = Exactly(30), .z = {-15, -5}},
        TouchCase{.name = "HumanPoorFirstReceptionStaysLow", .aHuman = true,
                  .aBefore = S::bump, .bBefore = S::serve, .ball = kDeep,
                  .aAfter = S::bump, .bAfter = S::defend, .p1TurnAfter = true,
                  .events = {"HitBall(60,bump)", "SelectGo(P1,bump)", "LightRingOn(P1,bump)"},
                  .x = {-65, 65}, .y = Exactly(3), .z = {-110, -10}},
        TouchCase{.name = "ComputerSetterOptionSetToTheRight",
                  .aBefore = S::setterToss, .bBefore = S::defend, .touchesBefore = 1,
                  .temp = {12, 30, -6}, .ball = kDeep,
                  .aAfter = S::attack, .bAfter = S::defend, .p1TurnAfter = true,
                  .events = {"HitBall(60,toss)", "SelectGo(P1,attack)", "MoveNow(P1,attack)", "Attack(P1)",
                             "Nav(P2,5)"},
                  .x = Exactly(12), .y = Exactly(30), .z = Exactly(-6)},
        TouchCase{.name = "HumanSetToTheLeft", .aHuman = true,
                  .aBefore = S::toss, .bBefore = S::defend, .touchesBefore = 1,
                  .temp = {-12, 30, -6}, .ball = kDeep,
                  .aAfter = S::attack, .bAfter = S::defend, .p1TurnAfter = true,
                  .events = {"PowerRingOn(P1)", "HitBall(60,toss)", "SelectGo(P1,attack)",
                             "MoveNow(P1,attack)", "Attack(P1)", "Nav(P2,6)"},
                  .x = Exactly(-12), .y = Exactly(30), .z = Exactly(-6)},
        TouchCase{.name = "SideTwoSetTowardNegativeX", .aIsP1 = false,
                  .aBefore = S::setterToss, .bBefore = S::defend, .touchesBefore = 1,
                  .temp = {-12, 30, 6}, .ball = {0, 12, 60},
                  .aAfter = S::attack, .bAfter = S::defend, .p1TurnAfter = false,
                  .events = {"HitBall(60,toss)", "SelectGo(P2,attack)", "MoveNow(P2,attack)", "Attack(P2)",
                             "Nav(P1,5)"},
                  .x = Exactly(-12), .y = Exactly(30), .z = Exactly(6)},
        TouchCase{.name = "ComputerSetAgainstAHumanShowsTheChaseRing", .bHuman = true,
                  .aBefore = S::setterToss, .bBefore = S::defend, .touchesBefore = 1,
                  .temp = {-12, 30, -6}, .ball = kDeep,
                  .aAfter = S::attack, .bAfter = S::defend, .p1TurnAfter = true,
                  .events = {"HitBall(60,toss)", "SelectGo(P1,attack)", "MoveNow(P1,attack)", "Attack(P1)",
                             "Nav(P2,6)", "LightRingChaseOn(P2,bump)"},
                  .x = Exactly(-12), .y = Exactly(30), .z = Exactly(-6)},
        TouchCase{.name = "HumanSetAgainstAHumanNoChaseRing", .aHuman = true, .bHuman = true,
                  .aBefore = S::toss, .bBefore = S::defend, .touchesBefore = 1,
                  .temp = {12, 30, -6}, .ball = kDeep,
                  .aAfter = S::attack, .bAfter = S::defend, .p1TurnAfter = true,
                  .events = {"PowerRingOn(P1)", "HitBall(60,toss)", "SelectGo(P1,attack)",
                             "MoveNow(P1,attack)", "Attack(P1)", "Nav(P2,5)"},
                  .x = Exactly(12), .y = Exactly(30), .z = Exactly(-6)},
        TouchCase{.name = "ComputerQuickAttack",
                  .aBefore = S::QuickSpike, .bBefore = S::defend, .touchesBefore = 1,
                  .temp = {5, 25, -3}, .ball = kDeep,
                  .aAfter = S::attack, .bAfter = S::defend, .p1TurnAfter = true,
                  .events = {"HitBall(60,QuickSpike)", "Nav(P2,5)"},
                  .x = Exactly(5), .y = Exactly(25), .z = Exactly(-3)},
        TouchCase{.name = "HumanQuickAttack", .aHuman = true,
                  .aBefore = S::QuickSpike, .bBefore = S::defend, .temp = {-5, 25, -3}, .ball = kDeep,
                  .aAfter = S::attack, .bAfter = S::defend, .p1TurnAfter = true,
                  .events = {"PowerRingOn(P1)", "HitBall(60,QuickSpike)", "Nav(P2,6)"},
                  .x = Exactly(-5), .y = Exactly(25), .z = Exactly(-3)},
        TouchCase{.name = "DefendingSideOnlyCounts",
                  .aBefore = S::defend, .bBefore = S::attack, .ball = kDeep,
                  .aAfter = S::defend, .bAfter = S::attack, .p1TurnAfter = true,
                  .events = {}},
        TouchCase{.name = "StartServeOnlyCounts", .aIsP1 = false,
                  .aBefore = S::startServe, .bBefore = S::none, .touchesBefore = 1, .ball = kDeep,
                  .aAfter = S::startServe, .bAfter = S::none, .p1TurnAfter = false,
                  .events = {}},
        TouchCase{.name = "FourthTouchIsCalledButChangesNothing",
                  .aBefore = S::bump, .bBefore = S::defend, .touchesBefore = 3, .goodSave = true,
                  .ball = kDeep,
                  .aAfter = S::bump, .bAfter = S::defend, .p1TurnAfter = true,
                  .events = {}}),
    [](const ::testing::TestParamInfo<TouchCase>& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(RallyFixture, ComputerFirstReceptionThatIsNotGoodIsAFreeBallSevenTimesInTen) {
  // A reception without goodSave has two outcomes on a computer's first touch, drawn at random: a
  // free ball over the net or a poor pass on its own side.
  int free = 0, poor = 0;
  const int kRallies = 400;
  for (int i = 0; i < kRallies; ++i) {
    // A touch changes the states, so they are set anew in each round; with side 2 back in serve,
    // an attack state found afterwards must come from this touch.
    ev->P1State = ActionState::bump;
    ev->P2State = ActionState::serve;
    ev->P1_touchTime = 0;
    ev->goodSave = false;
    ev->ballgrounded = false;
    PlaceBall({0, 10, -60});
    Touch(true);
    // A free ball gives side 2 the attack, high at 30 and 5 to 15 beyond the net. The poor pass is
    // aimed at height 3 and anywhere from 10 to 110 deep on side 1's half, with side 1 still in
    // bump.
    if (ev->P2State == ActionState::attack) {
      ++free;
      EXPECT_EQ(ev->EndPoint.y, 30.0f);
      EXPECT_GE(ev->EndPoint.z, 5.0f);
      EXPECT_LE(ev->EndPoint.z, 15.0f);
    } else {
      ++poor;
      EXPECT_EQ(Name(ev->P1State), std::string("bump"));
      EXPECT_EQ(ev->EndPoint.y, 3.0f);
      EXPECT_GE(ev->EndPoint.z, -110.0f);
      EXPECT_LE(ev->EndPoint.z, -10.0f);
      EXPECT_GE(ev->EndPoint.x, -65.0f);
      EXPECT_LE(ev->EndPoint.x, 65.0f);
    }
  }
  // At 400 draws the share has a standard deviation of sqrt(0.7 * 0.3 / 400), about 0.023, so 0.07
  // leaves three of them on either side: roughly 252 to 308 free balls are accepted.
  EXPECT_NEAR(static_cast<double>(free) / kRallies, 0.7, 0.07);
  EXPECT_EQ(free + poor, kRallies);
}

TEST_F(RallyFixture, ComputerGoodFirstReceptionIsLowThreeTimesInTen) {
  int low = 0;
  const int kRallies = 400;
  for (int i = 0; i < kRallies; ++i) {
    ev->P1State = ActionState::bump;
    ev->P1_touchTime = 0;
    ev->goodSave = true;
    PlaceBall({0, 10, -60});
    Touch(true);
    // The pass has two possible heights, 20 and 30. The assertion stops at the first other value,
    // so whatever is not counted as low is a high ball.
    ASSERT_TRUE(ev->EndPoint.y == 20.0f || ev->EndPoint.y == 30.0f);
    if (ev->EndPoint.y == 20.0f) ++low;
  }
  EXPECT_NEAR(static_cast<double>(low) / kRallies, 0.3, 0.07);
}

TEST_F(RallyFixture, ComputerSetAimsShortOnItsOwnSideAndDefendsToTheSideOfTheAim) {
  for (int i = 0; i < 50; ++i) {
    // The set hands side 1 on to attack, so state and counter go back to a second touch in toss
    // before the next round.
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
    // Must stop the test on failure, since the next check indexes the fifth event.
    ASSERT_EQ(events.size(), 5u);
    // Side 2's defence moves according to the sign of the aim's x: 5 for positive, 6 for negative
    // and for exactly 0.
    EXPECT_EQ(events[4], aim.x > 0.0f ? "Nav(P2,5)" : "Nav(P2,6)");
    // A set leaves block timers running on ev; dropped here, they do not pile up over the 50
    // rounds.
    world.coroutines().StopAll(ev);
  }
}

TEST_F(RallyFixture, ComputerDefenceGetsTwoBlockTimersOrThreeWhenItChoseThreeBlockers) {
  // Side 1 sets; side 2 blocks. Only the blocking side's own flag brings the third blocker.
  struct Case {
    bool attackersFlag;
    bool blockersFlag;
    int timers;
  };
  // The four rows combine both values of both flags; the timer count follows blockersFlag and
  // ignores attackersFlag, so {true, false} still gives 2.
  for (const Case c :
       {Case{false, false, 2}, Case{true, false, 2}, Case{false, true, 3}, Case{true, true, 3}}) {
    SCOPED_TRACE(testing::Message() << "attackers " << c.attackersFlag << " blockers " << c.blockersFlag);
    ev->P1_Is3_Blockers = c.attackersFlag;
    ev->P2_Is3_Blockers = c.blockersFlag;
    ev->P1State = ActionState::setterToss;
    ev->P1_touchTime = 1;
    ev->TempEndPoint = {10, 30, -6};
    Touch(true);
    EXPECT_EQ(world.coroutines().CountFor(ev), c.timers);
    // Ends this row's timers, which would otherwise be counted along with the next row's.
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
  // Plays the part of the setter options stepping in: while the touch is still choosing who goes
  // next, this subscriber moves side 1 to setterToss. The handle is kept in a local so that the
  // subscription lasts through the touch.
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
  // The same reception without a takeover, row ComputerGoodFirstReception, goes on with
  // LightRingOff and MoveNow(P1,toss) and puts side 2 in defend. Here the touch ends after
  // SelectGo, so neither event follows and side 2 keeps serve.
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"HitBall(60,bump)", "Nav(P1,3)", "Nav(P2,4)", "SelectGo(P1,toss)"}));
  EXPECT_EQ(Name(ev->P1State), std::string("setterToss"));
  EXPECT_EQ(Name(ev->P2State), std::string("serve")) << "the setter options set the other side themselves";
}

TEST_F(RallyFixture, ChaseRingCatchesTheComputersNextBallOver) {
  auto* ring = engine::GameObject::Create("ChaseRing");
  // Placed on side 1's half, where side 2's attack goes. The ring supplies x and z; the aim's
  // height is 3 and not the ring's own y of 0.5.
  ring->transform().SetPosition({-20, 0.5f, -44});
  ev->ChaseRing = ring;
  ev->P2State = ActionState::attack;
  ev->P2_touchTime = 2;
  PlaceBall({0, 30, 4});
  Touch(false);
  EXPECT_EQ(ev->EndPoint, glm::vec3(-20, 3, -44));
  EXPECT_FALSE(ring->activeSelf());
  // Hidden, it no longer steers the next one.
  ev->P1State = ActionState::attack;
  ev->P1_touchTime = 2;
  PlaceBall({0, 30, -4});
  Touch(true);
  // The hidden ring still stands at z -44, so an aim that followed it would be negative; a
  // positive one shows that the attack picked its own target.
  EXPECT_GT(ev->EndPoint.z, 0.0f);
}

TEST_F(RallyFixture, ComputerDefendersLearnFromWhereServesAndAttacksAreAimed) {
  auto* placesObject = engine::GameObject::Create("rotation_position");
  auto* places = placesObject->AddComponent<game::rotation_position>();
  auto* ring = engine::GameObject::Create("ChaseRing");
  ev->ChaseRing = ring;
  // Shows the ring again before a serve because a ball that uses it hides it. The ring is there to
  // fix the aim, which is random for a computer, so the learned values can be compared with exact
  // numbers.
  auto serveAt = [&](float z) {
    ring->SetActive(true);
    ring->transform().SetPosition({0, 0, z});
    ev->P1State = ActionState::serve;
    ev->P1_touchTime = 0;
    Touch(true);
  };
  serveAt(40.0f);
  EXPECT_FLOAT_EQ(places->P2_AI_RecServe_posZ, 10.0f);
  ring->SetActive(true);
  ring->transform().SetPosition({0, 0, 60});
  ev->P1State = ActionState::attack;
  ev->P1_touchTime = 2;
  Touch(true);
  // A serve and an attack are learned in separate places: the serve aimed at 40 set the reception
  // depth, the attack aimed at 60 sets the defence entry.
  EXPECT_FLOAT_EQ(places->P2_AI_Defend_posZ[1], 70.0f);

  // A human receiver learns nothing from the computer.
  settings->P2Control = true;
  // Cleared because the same serve at 40 gave 10 above; a value still at 0 proves that nothing was
  // learned.
  places->P2_AI_RecServe_posZ = 0.0f;
  serveAt(40.0f);
  EXPECT_EQ(places->P2_AI_RecServe_posZ, 0.0f);
}

TEST_F(RallyFixture, HumanSideWithoutInputIgnoresTheContact) {
  settings->P1Control = true;
  ev->P1State = ActionState::bump;
  // Counters start at 1 and 2 so that a counted touch would show up as 2 and 0.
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
      ev->P1_touchTime = 0;
      ev->indiPower = 90;
      // Zeroed so that a power left from the previous round cannot pass for a new draw.
      ev->hitPower = 0;
      PlaceBall({0, 20, -10});
      Touch(true);
      EXPECT_GE(ev->hitPower, 90.0f) << Name(s);
      EXPECT_LE(ev->hitPower, 100.0f) << Name(s);
      // The draw yields whole numbers, here within 90 to 100.
      EXPECT_EQ(ev->hitPower, std::floor(ev->hitPower));
    }
  }
  // A human's entered power stands.
  settings->P1Control = true;
  ev->P1State = ActionState::attack;
  ev->P1_touchTime = 0;
  // 12 lies far below indiPower, last set to 90, so a fresh draw could not produce it.
  ev->hitPower = 12;
  ev->pressDataInputed = true;
  Touch(true);
  EXPECT_EQ(ev->hitPower, 12.0f);
}

TEST_F(RallyFixture, TouchFlagsFollowTheKindOfTouch) {
  ev->P1State = ActionState::serve;
  Touch(true);
  EXPECT_TRUE(ev->JustServed);
  EXPECT_FALSE(ev->JustAttacked);
  // The steps build on each other: the attack has to clear JustServed left by the serve, and the
  // reception after it has to clear JustAttacked.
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
  // Three touches are used up, so this one is the fourth. It is counted and whistled, but the aim
  // stays as it was, and the matching table row shows that no event is raised.
  ev->P1_touchTime = 3;
  ev->EndPoint = {1, 2, 3};
  // Compared as a difference, since sounds may have played before the touch.
  const int whistles = sound->efxSource.playCount;
  Touch(true);
  EXPECT_EQ(sound->efxSource.clip, "whistle");
  EXPECT_EQ(sound->efxSource.playCount, whistles + 1);
  EXPECT_EQ(ev->EndPoint, glm::vec3(1, 2, 3));
  EXPECT_EQ(ev->P1_touchTime, 4);
}

TEST_F(RallyFixture, RewardGameSendsSideOnesTouchToItsAim) {
  ev->IsRewardGame = true;
  // The entered aim is used as it stands. No state is set for side 1 here, yet the hit is reported
  // as a serve, with indiPower as its power.
  ev->TempEndPoint = {4, 3, 50};
  ev->indiPower = 70;
  Take();
  Touch(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"HitBall(70,serve)"}));
  EXPECT_EQ(ev->EndPoint, glm::vec3(4, 3, 50));
  EXPECT_EQ(sound->efxSource.clip, "hit1");
  // Side 2 has no part in a reward game: its touch raises nothing.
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
  ev->OnCollisionEnter(ContactWith(box, {0, 1, 40}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"GetReward"}));
  // Lifted from y 1 to y 10, with x and z kept.
  EXPECT_EQ(box->transform().position(), glm::vec3(0, 10, 40));
  EXPECT_TRUE(ev->ballgrounded);
  EXPECT_EQ(sound->efxSource.clip, "r4");
}

}  // namespace
}  // namespace rally_test
