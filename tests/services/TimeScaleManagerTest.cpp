#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "services/TimeScaleManager.h"
#include "support/RunFrames.h"

namespace {

using engine::Time;
using game::TimeScaleManager;

class SlowMotionWorld {
 public:
  SlowMotionWorld() {
    slow = engine::GameObject::Create("TimeScaleManager")->AddComponent<TimeScaleManager>();
  }
  // Real seconds of headless frames.
  void Seconds(float s) { testkit::RunSeconds(world, s); }
  engine::World world;
  TimeScaleManager* slow = nullptr;
};

struct RateCase {
  int difficulty;
  float factor, scale;
};

class TimeScaleManagerRates : public ::testing::TestWithParam<RateCase> {};

TEST_P(TimeScaleManagerRates, ScaleIsRateTimesFactorAndThePhysicsStepFollows) {
  const RateCase& c = GetParam();
  SlowMotionWorld w;
  w.slow->SlowMotionTimeSetUp(c.difficulty);
  w.slow->resetTime = 1.0f;
  w.slow->DoSlowMotion(c.factor);
  EXPECT_FLOAT_EQ(Time::timeScale, c.scale);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, c.scale * 0.02f);
  EXPECT_EQ(w.slow->resetTime, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, TimeScaleManagerRates,
                         ::testing::Values(RateCase{1, 0.3f, 0.3f}, RateCase{0, 0.3f, 0.15f},
                                           RateCase{2, 0.3f, 0.45f}, RateCase{2, 0.9f, 1.0f},
                                           RateCase{2, 0.7f, 1.0f}, RateCase{1, 0.9f, 0.9f},
                                           RateCase{0, 0.8f, 0.4f}),
                         [](const auto& p) {
                           return "Difficulty" + std::to_string(p.param.difficulty) + "Factor" +
                                  std::to_string(static_cast<int>(p.param.factor * 100.0f + 0.5f));
                         });

TEST(TimeScaleManager, DifficultyTableLeavesOtherLevelsAlone) {
  SlowMotionWorld w;
  EXPECT_FLOAT_EQ(w.slow->slowDownRate, 1.0f);
  w.slow->SlowMotionTimeSetUp(0);
  EXPECT_FLOAT_EQ(w.slow->slowDownRate, 0.5f);
  w.slow->SlowMotionTimeSetUp(3);
  w.slow->SlowMotionTimeSetUp(-1);
  EXPECT_FLOAT_EQ(w.slow->slowDownRate, 0.5f);
  w.slow->SlowMotionTimeSetUp(2);
  EXPECT_FLOAT_EQ(w.slow->slowDownRate, 1.5f);
}

TEST(TimeScaleManager, FirstOneRegisters) {
  SlowMotionWorld w;
  EXPECT_EQ(TimeScaleManager::Instance, w.slow);
  auto* second = engine::GameObject::Create("Second")->AddComponent<TimeScaleManager>();
  EXPECT_EQ(TimeScaleManager::Instance, w.slow);
  engine::GameObject::Destroy(second->gameObject());
  w.Seconds(0.1f);
  EXPECT_EQ(TimeScaleManager::Instance, w.slow);
}

TEST(TimeScaleManager, HoldsThreeRealSecondsThenFadesBackToNormal) {
  SlowMotionWorld w;
  w.slow->DoSlowMotion(0.3f);
  w.Seconds(2.9f);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.3f) << "physics still steps 50 times a real second";
  w.Seconds(0.3f);
  EXPECT_GT(Time::timeScale, 0.3f);
  EXPECT_LT(Time::timeScale, 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, Time::timeScale * 0.02f);
  w.Seconds(2.5f);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
}

TEST(TimeScaleManager, FadeFromStillTakesTheHoldLength) {
  SlowMotionWorld w;
  Time::timeScale = 0.1f;
  for (int step = 1; step <= 3; ++step) {
    w.slow->BackToNormalTime();
    EXPECT_NEAR(Time::timeScale, 0.1f + step * 0.02f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, Time::timeScale * 0.02f);
  }
  Time::timeScale = 0.999f;
  w.slow->BackToNormalTime();
  EXPECT_EQ(Time::timeScale, 1.0f) << "never past normal speed";
}

TEST(TimeScaleManager, ARenewedRequestRestartsTheHold) {
  SlowMotionWorld w;
  w.slow->DoSlowMotion(0.3f);
  w.Seconds(2.0f);
  w.slow->DoSlowMotion(0.3f);
  w.Seconds(2.9f);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.3f) << "slow for 5 s of real time in all";
  w.Seconds(0.3f);
  EXPECT_GT(Time::timeScale, 0.3f);
}

TEST(TimeScaleManager, NormalSpeedSetElsewhereRestoresTheStepNextStep) {
  SlowMotionWorld w;
  w.slow->DoSlowMotion(0.3f);
  w.Seconds(0.5f);
  Time::timeScale = 1.0f;  // a tap on the power ring
  w.Seconds(0.1f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
}

TEST(TimeScaleManager, ARequestForStillnessCannotStopTheMatch) {
  SlowMotionWorld w;
  w.slow->DoSlowMotion(0.0f);
  EXPECT_GT(Time::timeScale, 0.0f);
  EXPECT_GT(Time::fixedDeltaTime, 0.0f);
  w.Seconds(8.0f);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f) << "the physics steps that end slow motion kept coming";
}

}  // namespace
