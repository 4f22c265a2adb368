/*
 * Tests how long a ball flies and how much it spins for each kind of touch. A table feeds
 * FlightFor directly with the state, powers, height and distance and compares the time and spin it
 * returns. The fixture tests then raise HitBallEvent and GameStartEvent and check what the
 * listener writes into the rally record. Together they cover the calculation alone and its use in
 * a launch.
 */
#include <gtest/gtest.h>

#include <string>

#include "match/Motion.h"
#include "match/RallyFixture.h"

namespace rally_test {
namespace {

using game::HitBallEventListener;

struct FlightCase {
  const char* name;
  ActionState state;
  float P;  // hitPower
  float I;  // indiPower
  float height;
  // Matters in the bump and set rows, where the time grows with it between two bounds. A bump at
  // 1100 takes 1100 / 400 = 2.75 s within 2.5 to 3; a toss at 1200 takes 1200 / 500 = 2.4 s within
  // 1.8 to 2.8.
  float distance;
  float T;
  // Serves and dumps expect 30 times indiPower, so 40 gives 1200. Attacks expect 50 times, so 80
  // gives 4000. The remaining rows expect a flat 50 whatever the power.
  float spin;
};

// GoogleTest finds this overload by argument lookup and prints the row's name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class FlightTimes : public ::testing::TestWithParam<FlightCase> {};

TEST_P(FlightTimes, ByKindOfTouchAndPower) {
  const FlightCase& c = GetParam();
  const HitBallEventListener::Flight f =
      HitBallEventListener::FlightFor(c.state, c.P, c.I, c.height, c.distance);
  EXPECT_FALSE(f.keepDuration);
  EXPECT_NEAR(f.T, c.T, 1e-5f);
  EXPECT_NEAR(f.spin, c.spin, 1e-3f);
}

using S = ActionState;
// In the serve rows the time is 2 s, or 1.6 s above height 28, less a hundredth of a second per
// point of the smaller power. Entered 90 with own 40 counts as 40, so 2 - 0.4 = 1.6. Attacks use
// the entered power alone, 1.2 - P / 100 but at least 0.55, so 64 gives 0.56 and 65 already meets
// the minimum.
INSTANTIATE_TEST_SUITE_P(Table, FlightTimes,
                         ::testing::Values(
                             // A computer server draws its power from its own up to 100.
                             FlightCase{"ServePower100Low", S::serve, 100, 100, 20, 0, 1.0f, 3000},
                             FlightCase{"ServePower100High", S::serve, 100, 100, 30, 0, 0.6f, 3000},
                             FlightCase{"ServePower50Low", S::serve, 77, 50, 20, 0, 1.5f, 1500},
                             FlightCase{"ServePower50High", S::serve, 50, 50, 30, 0, 1.1f, 1500},
                             FlightCase{"ServeExactly28IsLow", S::serve, 100, 100, 28, 0, 1.0f, 3000},
                             // A human's entered power cannot beat the player's own.
                             FlightCase{"HumanServeAboveOwnPower", S::serve, 90, 40, 20, 0, 1.6f, 1200},
                             FlightCase{"HumanServeZeroPower", S::serve, 0, 40, 20, 0, 2.0f, 1200},
                             FlightCase{"HumanServeZeroPowerHigh", S::serve, 0, 40, 30, 0, 1.6f, 1200},
                             FlightCase{"Bump", S::bump, 50, 50, 10, 1100, 2.75f, 50},
                             FlightCase{"BumpShortIsAtLeast2_5", S::bump, 50, 50, 10, 100, 2.5f, 50},
                             FlightCase{"SetterTossLongIsAtMost3", S::setterToss, 50, 50, 10, 5000, 3.0f, 50},
                             FlightCase{"Set400IsTheMinimum", S::toss, 50, 50, 10, 400, 1.8f, 50},
                             FlightCase{"Set900StillTheMinimum", S::toss, 50, 50, 10, 900, 1.8f, 50},
                             FlightCase{"Set1200GrowsWithTheMeasure", S::toss, 50, 50, 10, 1200, 2.4f, 50},
                             FlightCase{"Set5000IsCapped", S::toss, 50, 50, 10, 5000, 2.8f, 50},
                             FlightCase{"AttackPower65IsTheMinimum", S::attack, 65, 80, 30, 0, 0.55f, 4000},
                             FlightCase{"AttackPower100IsTheMinimum", S::attack, 100, 80, 30, 0, 0.55f, 4000},
                             FlightCase{"AttackPower64", S::attack, 64, 80, 30, 0, 0.56f, 4000},
                             FlightCase{"AttackPower0", S::attack, 0, 80, 30, 0, 1.2f, 4000},
                             FlightCase{"DumpHighPower0", S::dump, 0, 70, 30, 0, 1.5f, 2100},
                             FlightCase{"DumpHighFullPower", S::dump, 100, 70, 30, 0, 0.8f, 2100},
                             FlightCase{"DumpHighWeakPlayer", S::dump, 100, 20, 30, 0, 1.3f, 600},
                             FlightCase{"DumpLowPower0", S::dump, 0, 70, 25, 0, 2.0f, 2100},
                             FlightCase{"DumpLowFullPower", S::dump, 100, 100, 20, 0, 1.6f, 3000},
                             FlightCase{"DumpLowWeakPlayer", S::dump, 100, 10, 20, 0, 1.9f, 300},
                             FlightCase{"QuickSpike", S::QuickSpike, 100, 100, 25, 0, 0.7f, 50},
                             FlightCase{"DefendPower0", S::defend, 0, 60, 10, 0, 1.5f, 50},
                             FlightCase{"DefendCappedByOwnPower", S::defend, 100, 60, 10, 0, 0.9f, 50},
                             FlightCase{"NoneState", S::none, 30, 60, 10, 0, 1.2f, 50}),
                         [](const ::testing::TestParamInfo<FlightCase>& row) {
                           // The row name becomes part of the test name, so it may hold only
                           // letters, digits and underscores and must be unique in the table.
                           return std::string(row.param.name);
                         });

TEST(FlightTimes, DumpBelow25AlwaysTakesBetween1_6And2Seconds) {
  for (float P = 0; P <= 100; P += 10) {
    for (float I = 0; I <= 100; I += 10) {
      // Height 25 itself still counts as low. The time is 2 s less the smaller power over 100,
      // held at 1.6 or more: powers of 10 give 1.9, while 100 would give 1.0 and is raised to 1.6.
      const float T = HitBallEventListener::FlightFor(ActionState::dump, P, I, 25.0f, 0).T;
      EXPECT_GE(T, 1.6f) << P << " " << I;
      EXPECT_LE(T, 2.0f) << P << " " << I;
    }
  }
}

TEST(FlightTimes, ServeTossKeepsTheTimeTheServeControlSet) {
  const auto f = HitBallEventListener::FlightFor(ActionState::startServe, 50, 50, 10, 0);
  // When keepDuration is set the listener leaves the duration in the rally record alone, so T is
  // not checked here.
  EXPECT_TRUE(f.keepDuration);
  EXPECT_EQ(f.spin, 80.0f);
}

TEST_F(RallyFixture, HitBallEventLaunchesTheBallToItsAimInTheFlightTime) {
  PlaceBall({0, 30, -85});
  ev->EndPoint = {10, 3, 60};
  ev->hitPower = 100;
  ev->HitBallEvent.Raise(100.0f, ActionState::serve);
  EXPECT_FLOAT_EQ(ev->duration, 0.6f);
  EXPECT_EQ(ev->StartPoint, glm::vec3(0, 30, -85));
  // The listener starts the flight slightly past zero, the same state that the hand-made launches
  // in the ball flight tests copy.
  EXPECT_FLOAT_EQ(ev->progress, 0.01f);
  EXPECT_TRUE(ev->inControl);
  // Evaluating the arc at the full duration must return EndPoint, which ties the launch velocity
  // to the chosen time.
  const glm::vec3 atAim = game::Motion::GetPoint(ev->StartPoint, ev->initialVelocity, ev->duration);
  EXPECT_NEAR(atAim.x, 10.0f, 1e-3f);
  EXPECT_NEAR(atAim.y, 3.0f, 1e-3f);
  EXPECT_NEAR(atAim.z, 60.0f, 1e-3f);
}

TEST_F(RallyFixture, ServeTossFliesInTheTimeAlreadySet) {
  PlaceBall({0, 10, -85});
  ev->EndPoint = {0, 40, -85};
  ev->duration = 1.25f;
  ev->HitBallEvent.Raise(1.5f, ActionState::startServe);
  EXPECT_FLOAT_EQ(ev->duration, 1.25f);
  EXPECT_TRUE(ev->inControl);
  // The toss rises 30 units, from 10 to 40, and 49 * T * T makes up for what gravity takes back in
  // that time. For 1.25 s this is (30 + 76.5625) / 1.25 = 85.25.
  EXPECT_NEAR(ev->initialVelocity.y, (30.0f + 49.0f * 1.25f * 1.25f) / 1.25f, 1e-3f);
}

TEST_F(RallyFixture, GameStartHoldsTheBallForTheServe) {
  ev->inControl = true;
  // GameStartEvent is static, so it is raised on the class and not on this ball.
  BallEvent::GameStartEvent.Raise();
  EXPECT_FALSE(ev->inControl);
  // Once the listener is off it no longer hears the events.
  listener->SetEnabled(false);
  ev->inControl = true;
  BallEvent::GameStartEvent.Raise();
  EXPECT_TRUE(ev->inControl);
  ev->EndPoint = {0, 3, 50};
  // Zero serves as a marker: an attack handled by the listener would have written at least 0.55,
  // so a duration still at zero shows that nobody heard the hit.
  ev->duration = 0.0f;
  ev->HitBallEvent.Raise(50.0f, ActionState::attack);
  EXPECT_EQ(ev->duration, 0.0f);
}

}  // namespace
}  // namespace rally_test
