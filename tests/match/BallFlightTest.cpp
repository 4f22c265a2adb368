/*
 * Checks the ball's computed arc by driving a small match world frame by frame. The fixture
 * launches a ball by hand, steps the world at sixty frames a second and compares the position with
 * Motion's own formula for the same progress. Other cases cover slow motion, flight past the aim,
 * the held ball, the dead rally and the arc drawn for debugging. The last case builds its own ball
 * with a rigidbody and steps a real physics world beside the arc. Time scale and debug drawing are
 * static engine state, so they are set in the test that needs them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BallTestKit.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DebugDraw.h"
#include "match/Motion.h"

namespace {

using balltest::BallWorld;
using game::BallEvent;
using game::Motion;

constexpr float kFrame = 1.0f / 60.0f;

class BallFlight : public ::testing::Test {
 protected:
  // The one frame lets the ball's components start before a test writes any flight state.
  void SetUp() override {
    b = w.MakeBall();
    w.Frames(1);
  }
  // A launch as the hit listener makes it.
  void Launch(const glm::vec3& from, const glm::vec3& to, float T) {
    // The position has to be set before Launch, because Launch takes StartPoint from where the
    // ball is. Progress and inControl are then set by hand, since no hit listener is present here
    // to do it.
    b->ball->transform().SetPosition(from);
    b->EndPoint = to;
    b->Launch(T);
    b->progress = 0.01f;
    b->inControl = true;
  }
  // Stops on the first frame whose progress is at or past the target, so the result can overshoot
  // by up to one frame. The limit keeps a ball that never advances from hanging the test; in that
  // case the limit itself is returned.
  int FramesUntilProgress(float target, int limit = 10000) {
    int frames = 0;
    while (b->progress < target && frames < limit) {
      w.world.Frame(kFrame);
      ++frames;
    }
    return frames;
  }
  glm::vec3 BallPos() const { return b->ball->transform().position(); }

  BallWorld w;
  BallEvent* b = nullptr;
};

TEST_F(BallFlight, LaunchRecordsStartTimeAndVelocity) {
  Launch({3, 30, -80}, {10, 3, 60}, 1.25f);
  EXPECT_EQ(b->StartPoint, glm::vec3(3, 30, -80));
  EXPECT_FLOAT_EQ(b->duration, 1.25f);
  const glm::vec3 v = Motion::LaunchVelocity({3, 30, -80}, {10, 3, 60}, 1.25f);
  EXPECT_EQ(b->initialVelocity, v);
}

TEST_F(BallFlight, FollowsTheArcFromItsStartEveryFrame) {
  Launch({0, 30, -70}, {20, 3, 50}, 1.0f);
  for (int i = 0; i < 30; ++i) {
    w.world.Frame(kFrame);
    // Progress is read after the frame, so the expected point belongs to the same instant as the
    // ball's position and the two can be compared exactly.
    const glm::vec3 expected = Motion::GetPoint(b->StartPoint, b->initialVelocity, b->progress * b->duration);
    ASSERT_EQ(BallPos(), expected) << "frame " << i;
  }
  // With a duration of 1 s progress grows by the frame time: 0.01 + 30/60 = 0.51.
  EXPECT_NEAR(b->progress, 0.01f + 30.0f * kFrame, 1e-4f);
}

TEST_F(BallFlight, ReachesTheAimWhenProgressReachesOne) {
  const glm::vec3 aim{-15, 25, -40};
  Launch({10, 20, 30}, aim, 0.9f);
  FramesUntilProgress(1.0f);
  // Within one frame of the aim along the arc.
  const glm::vec3 oneFrame = b->initialVelocity * kFrame;
  // The last frame may pass the aim by one frame of travel. Gravity in the arc is 98 units per
  // second squared, so within 0.9 s the velocity changes by at most 88.2, and 98 * kFrame covers
  // that change for one frame.
  EXPECT_LT(glm::length(BallPos() - aim), glm::length(oneFrame) + 98.0f * kFrame);
}

class BallFlightScaled : public BallFlight, public ::testing::WithParamInterface<float> {};

TEST_P(BallFlightScaled, SlowMotionStretchesTheFlightInRealTime) {
  const float scale = GetParam();
  const float T = 1.2f;
  Launch({0, 28, -75}, {5, 3, 70}, T);
  engine::Time::timeScale = scale;
  const double real0 = engine::Time::unscaledTime;
  const int frames = FramesUntilProgress(1.0f);
  const double real = engine::Time::unscaledTime - real0;
  // From progress 0.01 to 1 takes 0.99 of the flight time, divided by the scale.
  const double expected = 0.99 * T / scale;
  // At scale 0.3 this expects 0.99 * 1.2 / 0.3 = 3.96 s, about 238 frames. The slack of one frame
  // is for the flight ending between two frames.
  EXPECT_NEAR(real, expected, kFrame + 1e-6) << frames << " frames";
  EXPECT_NEAR(static_cast<double>(frames), expected * 60.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, BallFlightScaled, ::testing::Values(1.0f, 0.3f, 0.5f, 0.9f),
                         [](const ::testing::TestParamInfo<float>& param) {
                           // Test names may not hold a decimal point, so the scale is written in
                           // tenths. Adding 0.5 before the cast rounds to nearest: 0.3 gives 3 and
                           // the name TimeScale3Tenths.
                           return "TimeScale" + std::to_string(static_cast<int>(param.param * 10.0f + 0.5f)) +
                                  "Tenths";
                         });

TEST_F(BallFlight, ThreeTenthsTimeScaleTakesOneOverPointThreeAsLong) {
  Launch({0, 28, -75}, {5, 3, 70}, 1.0f);
  const int normal = FramesUntilProgress(1.0f);
  // Launching again puts progress back to 0.01, so both flights cover the same stretch and only
  // the time scale differs.
  Launch({0, 28, -75}, {5, 3, 70}, 1.0f);
  engine::Time::timeScale = 0.3f;
  const int slow = FramesUntilProgress(1.0f);
  // The normal count is rounded up to whole frames, and one such frame is worth 1 / 0.3 slow ones;
  // the extra 1 is the slow count's own rounding. About 60 normal frames predict 200, while the
  // slow flight needs about 198.
  EXPECT_NEAR(static_cast<double>(slow), normal / 0.3, 1.0 / 0.3 + 1.0);
  // 0.99 s of flight at 0.3: 3.3 s of real frames.
  EXPECT_NEAR(slow * kFrame, 3.3, 1.5 * kFrame);
}

TEST_F(BallFlight, UntouchedFlightCarriesOnBelowItsAim) {
  const glm::vec3 aim{10, 3, 60};
  Launch({0, 30, -70}, aim, 1.0f);
  FramesUntilProgress(1.0f);
  const glm::vec3 atAim = BallPos();
  FramesUntilProgress(1.3f);
  EXPECT_GT(b->progress, 1.0f) << "progress grows past 1";
  EXPECT_LT(BallPos().y, 3.0f);
  EXPECT_LT(BallPos().y, atAim.y);
  EXPECT_GT(BallPos().z, aim.z) << "still travelling the same way";
  EXPECT_GT(BallPos().x, aim.x);
  EXPECT_TRUE(b->inControl) << "only a contact or a dead rally ends the flight";
}

TEST_F(BallFlight, DrawsItsArcForTheDebugView) {
  engine::DebugDraw::SetEnabled(true);
  engine::DebugDraw::Clear();
  Launch({0, 30, -70}, {10, 3, 60}, 1.0f);
  w.world.Frame(kFrame);
  // The list was cleared just before the launch, so these 99 segments all come from a single
  // frame.
  ASSERT_EQ(engine::DebugDraw::Lines().size(), 99u);
  EXPECT_EQ(engine::DebugDraw::Lines().front().from, b->StartPoint);
  engine::DebugDraw::Clear();
}

TEST_F(BallFlight, HeldBallDoesNotMove) {
  b->ball->transform().SetPosition({0, 10, -80});
  b->initialVelocity = {0, 50, 50};
  b->duration = 1.0f;
  // Velocity and duration are set as for a real flight, so inControl being false is what keeps the
  // ball in place and progress at zero.
  b->inControl = false;
  w.Frames(20);
  EXPECT_EQ(BallPos(), glm::vec3(0, 10, -80));
  EXPECT_EQ(b->progress, 0.0f);
}

TEST_F(BallFlight, DeadRallyEndsTheComputedFlight) {
  Launch({0, 30, -70}, {10, 3, 60}, 1.0f);
  w.Frames(10);
  b->ballgrounded = true;
  const float progressAtEnd = b->progress;
  w.Frames(10);
  EXPECT_FALSE(b->inControl);
  // At most the frame before the first fixed step still moved it.
  EXPECT_LE(b->progress, progressAtEnd + 2.0f * kFrame);
}

}  // namespace

namespace {

// With the real physics world: the body launched by CAL_Motion, the arc
// still placing the ball each frame over the engine's own integration.
TEST(BallFlightWithBody, ArcOverridesTheSimulationWhileInControl) {
  balltest::BallWorld w;
  engine::PhysicsWorld physics;
  w.world.AddSystem(&physics);
  engine::GameObject* go = engine::GameObject::Create("Ball");
  // The object stays inactive until the body is attached, so that BallEvent can find it when it
  // wakes. Nothing here assigns rb, and the check after activation shows that it was found.
  go->SetActive(false);
  go->AddComponent<engine::SphereCollider>()->SetRadius(1.2f);
  auto* body = go->AddComponent<engine::Rigidbody>();
  auto* b = go->AddComponent<game::BallEvent>();
  go->SetActive(true);
  ASSERT_EQ(b->rb.Get(), body);
  w.Frames(1);
  go->transform().SetPosition({0, 30, -70});
  b->EndPoint = {10, 3, 60};
  b->Launch(1.1f);
  EXPECT_EQ(body->velocity(), b->initialVelocity);
  b->progress = 0.01f;
  b->inControl = true;
  for (int i = 0; i < 40; ++i) {
    w.world.Frame(1.0f / 60.0f);
    const glm::vec3 expected = Motion::GetPoint(b->StartPoint, b->initialVelocity, b->progress * b->duration);
    // The body moves under the simulation too, so a position that still matches the arc after each
    // frame shows that the arc has the last word.
    ASSERT_NEAR(glm::length(go->transform().position() - expected), 0.0f, 1e-4f) << "frame " << i;
  }
}

}  // namespace
