/*
 * Checks the ball's flight arithmetic: a launch velocity is worked out from a start, an aim and a
 * flight time, and points read back from it must lie on the expected arc. The expected values rest
 * on height = start + v.y * t - 49 * t * t, with x and z moving at constant speed. One test goes
 * through a world and a rigid body, and the last reads the shared debug line list, which it clears
 * before use.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DebugDraw.h"
#include "match/Motion.h"

namespace {

using game::Motion;

// One flight to check: leave start and be at aim after T seconds.
struct FlightCase {
  glm::vec3 start;
  glm::vec3 aim;
  float T;
};

// GoogleTest finds this overload through the argument's namespace and prints the flight readably
// when a case fails, instead of dumping its bytes.
void PrintTo(const FlightCase& c, std::ostream* os) {
  *os << "(" << c.start.x << ", " << c.start.y << ", " << c.start.z << ") to (" << c.aim.x << ", " << c.aim.y
      << ", " << c.aim.z << ") in " << c.T << " s";
}

// Test names may not hold a dot, so the time is given in whole milliseconds: the first case
// becomes Flight0_1000ms. The index keeps names unique when two flights share a time.
std::string FlightCaseName(const ::testing::TestParamInfo<FlightCase>& p) {
  return "Flight" + std::to_string(p.index) + "_" + std::to_string(static_cast<int>(p.param.T * 1000.0f)) +
         "ms";
}

class MotionFlightTest : public ::testing::TestWithParam<FlightCase> {};

TEST_P(MotionFlightTest, StartsExactlyAtStartAndReachesAimAtT) {
  const FlightCase& c = GetParam();
  const glm::vec3 v = Motion::LaunchVelocity(c.start, c.aim, c.T);
  const glm::vec3 at0 = Motion::GetPoint(c.start, v, 0.0f);
  // Exact comparison is fair here: at time 0 the velocity and gravity terms vanish and leave the
  // start untouched.
  EXPECT_EQ(at0.x, c.start.x);
  EXPECT_EQ(at0.y, c.start.y);
  EXPECT_EQ(at0.z, c.start.z);
  const glm::vec3 atT = Motion::GetPoint(c.start, v, c.T);
  // Float error grows with the size of the terms that cancel, so the tolerance scales with the
  // distance and with the 49 * T * T drop. For the 2.8 s set that drop is about 384 and the
  // tolerance about 0.042.
  const float tol = 1e-4f * (1.0f + glm::length(c.aim - c.start) + 49.0f * c.T * c.T);
  EXPECT_NEAR(atT.x, c.aim.x, tol);
  EXPECT_NEAR(atT.y, c.aim.y, tol);
  EXPECT_NEAR(atT.z, c.aim.z, tol);
}

INSTANTIATE_TEST_SUITE_P(Flights, MotionFlightTest,
                         ::testing::Values(FlightCase{{0, 30, -80}, {10, 3, 60}, 1.0f},    // serve
                                           FlightCase{{5, 25, 10}, {-40, 3, -85}, 0.55f},  // fast attack
                                           FlightCase{{-20, 12, -30}, {0, 30, -5}, 2.8f},  // long set
                                           FlightCase{{1, 3, 1}, {1, 3, 1}, 0.2f},  // straight up and down
                                           FlightCase{{46.4f, 40, 91}, {-46.4f, 3, -91}, 1.5f}),
                         FlightCaseName);

TEST(Motion, CalMotionLaunchesTheBodyFromWhereItIs) {
  engine::World world;
  engine::GameObject* ball = engine::GameObject::Create("Ball");
  ball->transform().SetPosition({4, 28, -82});
  auto* body = ball->AddComponent<engine::Rigidbody>();
  const glm::vec3 aim{-12, 3, 64};
  const Motion::MotionData data = Motion::CAL_Motion(*body, aim, 1.1f);
  EXPECT_EQ(data.startPoint, glm::vec3(4, 28, -82));
  // The height term adds back the 49 * T * T lost to gravity: (3 - 28 + 59.29) / 1.1 is about 31.2
  // upward, though the aim lies 25 below the start.
  const glm::vec3 expected((aim.x - 4) / 1.1f, (aim.y - 28 + 49.0f * 1.1f * 1.1f) / 1.1f,
                           (aim.z + 82) / 1.1f);
  EXPECT_NEAR(glm::length(data.initialVelocity - expected), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(body->velocity() - expected), 0.0f, 1e-4f);
}

// With no height difference, (0 + 49 * T * T) / T leaves 49 * T, whatever the horizontal distance.
TEST(Motion, LevelAimStartsUpwardAtFortyNineTimesT) {
  for (float T : {0.5f, 1.0f, 2.0f, 3.0f}) {
    const glm::vec3 v = Motion::LaunchVelocity({0, 20, 0}, {30, 20, 40}, T);
    EXPECT_NEAR(v.y, 49.0f * T, 1e-4f) << "T = " << T;
  }
}

TEST(Motion, TwoSecondFlightRisesFortyNineAboveTheChordAtItsMiddle) {
  const glm::vec3 start{-10, 5, -60};
  const glm::vec3 aim{20, 25, 70};
  const float T = 2.0f;
  const glm::vec3 v = Motion::LaunchVelocity(start, aim, T);
  const glm::vec3 mid = Motion::GetPoint(start, v, T / 2.0f);
  const glm::vec3 chordMid = (start + aim) * 0.5f;
  EXPECT_NEAR(mid.x, chordMid.x, 1e-4f);
  EXPECT_NEAR(mid.z, chordMid.z, 1e-4f);
  // Halfway, at 1 s, the climb is half the height difference plus 98, less 49 for gravity, which
  // leaves 49 above the chord.
  EXPECT_NEAR(mid.y - chordMid.y, 49.0f, 1e-3f);
}

TEST(Motion, ArcGoesOnBelowTheAimAndBackBeforeTheStart) {
  const glm::vec3 start{0, 30, -70};
  const glm::vec3 aim{0, 3, 50};
  const float T = 1.0f;
  const glm::vec3 v = Motion::LaunchVelocity(start, aim, T);
  // The upward speed is 3 - 30 + 49 = 22, so at 1.3 s the height is 30 + 28.6 - 82.81, about -24:
  // the arc is not cut off at the aim or at the floor.
  const glm::vec3 later = Motion::GetPoint(start, v, 1.3f * T);
  EXPECT_LT(later.y, 3.0f);
  EXPECT_GT(later.z, aim.z);  // still moving the same way along the court
  // Before 0 the arc runs backwards: behind the start along z.
  const glm::vec3 before = Motion::GetPoint(start, v, -0.1f);
  EXPECT_LT(before.z, start.z);
}

TEST(Motion, CurveLineIsNinetyNineGreenSegmentsAlongTheArc) {
  engine::DebugDraw::SetEnabled(true);
  engine::DebugDraw::Clear();
  const glm::vec3 start{0, 30, -70};
  const float T = 1.2f;
  const glm::vec3 v = Motion::LaunchVelocity(start, {10, 3, 60}, T);
  Motion::DrawCurveLine(start, T, v);
  const auto& lines = engine::DebugDraw::Lines();
  ASSERT_EQ(lines.size(), 99u);
  EXPECT_EQ(lines.front().from, start);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].color, glm::vec4(0, 1, 0, 1));
    // Segment i ends at (i + 1) hundredths of the flight, so the 99th stops at 0.99 * T, just
    // short of the aim.
    const glm::vec3 expected = Motion::GetPoint(start, v, static_cast<float>(i + 1) / 100.0f * T);
    EXPECT_NEAR(glm::length(lines[i].to - expected), 0.0f, 1e-4f) << i;
    if (i > 0) {
      EXPECT_EQ(lines[i].from, lines[i - 1].to);
    }
  }
  // The switch and the line list outlive this test, so the switch is turned on again at the end.
  engine::DebugDraw::SetEnabled(false);
  engine::DebugDraw::Clear();
  Motion::DrawCurveLine(start, T, v);
  EXPECT_TRUE(engine::DebugDraw::Lines().empty()) << "development views off: no lines";
  engine::DebugDraw::SetEnabled(true);
}

}  // namespace
