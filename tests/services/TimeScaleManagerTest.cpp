/*
 * Checks the manager that slows the game clock, fades it back to normal and lets a pause or a tip
 * hold it still. A slow motion request sets Time::timeScale and scales Time::fixedDeltaTime with
 * it, so physics keeps stepping 50 times a real second; those steps count the three-second hold
 * and then drive the fade. Holds stop the clock on top of this, and the speed asked for last comes
 * back when the last hold is released. The tests run real seconds of headless frames and compare
 * both clock values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  // Set to a value other than zero so that the last check proves the request restarts the hold's
  // count.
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
                           // Test names may hold only letters, digits and underscores, so the
                           // factor goes in as a whole percentage. Adding 0.5 rounds it instead of
                           // cutting it off. Difficulty and factor are both needed, since 0.3
                           // occurs at three difficulties.
                           return "Difficulty" + std::to_string(p.param.difficulty) + "Factor" +
                                  std::to_string(static_cast<int>(p.param.factor * 100.0f + 0.5f));
                         });

TEST(TimeScaleManager, DifficultyTableLeavesOtherLevelsAlone) {
  SlowMotionWorld w;
  EXPECT_FLOAT_EQ(w.slow->slowDownRate, 1.0f);
  w.slow->SlowMotionTimeSetUp(0);
  EXPECT_FLOAT_EQ(w.slow->slowDownRate, 0.5f);
  // 3 and -1 are outside the table, so the 0.5 set by difficulty 0 has to survive both calls.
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

// The fade adds 0.02 / 3 to the scale on each physics step. From 0.3 to 1 that takes 105 steps, or
// 2.1 s at 50 steps a real second, so normal speed is back after about 5.1 s; the last check comes
// at 5.7 s.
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

// Calls the fade step directly, without frames, so each call is exactly one step. At 0.02 / 3 a
// step, the whole way from 0 to 1 takes 150 steps, which is 3 s.
TEST(TimeScaleManager, FadeFromStillTakesTheHoldLength) {
  SlowMotionWorld w;
  Time::timeScale = 0.1f;
  for (int step = 1; step <= 3; ++step) {
    w.slow->BackToNormalTime();
    EXPECT_NEAR(Time::timeScale, 0.1f + step * 0.02f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, Time::timeScale * 0.02f);
  }
  // One full step from here would reach 1.0057, so the result must be cut to exactly 1.
  Time::timeScale = 0.999f;
  w.slow->BackToNormalTime();
  EXPECT_EQ(Time::timeScale, 1.0f) << "never past normal speed";
}

TEST(TimeScaleManager, ARenewedRequestRestartsTheHold) {
  SlowMotionWorld w;
  w.slow->DoSlowMotion(0.3f);
  w.Seconds(2.0f);
  w.slow->DoSlowMotion(0.3f);
  // 4.9 s after the first request but only 2.9 s after the second, so the clock is still slow only
  // if the second one started the three seconds again.
  w.Seconds(2.9f);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.3f) << "slow for 5 s of real time in all";
  w.Seconds(0.3f);
  EXPECT_GT(Time::timeScale, 0.3f);
}

TEST(TimeScaleManager, NormalSpeedSetElsewhereRestoresTheStepNextStep) {
  SlowMotionWorld w;
  w.slow->DoSlowMotion(0.3f);
  w.Seconds(0.5f);
  // Writes the clock directly, so fixedDeltaTime still has its slow value of 0.006 until the
  // manager's next physics step puts it right.
  Time::timeScale = 1.0f;  // a tap on the power ring
  w.Seconds(0.1f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
}

// At a scale of 0 game time would not advance, no physics step would come and nothing would end
// the slow motion. The manager therefore keeps a scale above 0 even for a factor of 0. Eight
// seconds cover the 3 s hold and a fade of at most 3 s.
TEST(TimeScaleManager, ARequestForStillnessCannotStopTheMatch) {
  SlowMotionWorld w;
  w.slow->DoSlowMotion(0.0f);
  EXPECT_GT(Time::timeScale, 0.0f);
  EXPECT_GT(Time::fixedDeltaTime, 0.0f);
  w.Seconds(8.0f);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f) << "the physics steps that end slow motion kept coming";
}

// The clock's holders. Each step of a row is one thing that happens; after
// it the clock runs at `scale` and the game would run at `running`.
namespace holds {

enum class Do { Pause, Resume, TipOn, TipOff, Slow3, Slow7, Normal };

struct Step {
  Do what;
  float scale, running;
};

struct HoldCase {
  const char* name;
  std::vector<Step> steps;
};

// Turns a row's step into the real call. The world is new and no difficulty is set, so the rate is
// 1 and the slow motion factors are also the resulting scales. Holds and SetTimeScale are static
// calls; only slow motion needs the manager object.
void Apply(SlowMotionWorld& w, Do what) {
  switch (what) {
    case Do::Pause:
      TimeScaleManager::HoldTime(TimeScaleManager::kPauseHold);
      break;
    case Do::Resume:
      TimeScaleManager::ReleaseTime(TimeScaleManager::kPauseHold);
      break;
    case Do::TipOn:
      TimeScaleManager::HoldTime(TimeScaleManager::kTipHold);
      break;
    case Do::TipOff:
      TimeScaleManager::ReleaseTime(TimeScaleManager::kTipHold);
      break;
    case Do::Slow3:
      w.slow->DoSlowMotion(0.3f);  // the power ring after the toss's real-time wait
      break;
    case Do::Slow7:
      w.slow->DoSlowMotion(0.7f);  // the setter's options
      break;
    case Do::Normal:
      TimeScaleManager::SetTimeScale(1.0f);  // the setter count-down's end, a landing
      break;
  }
}

class TimeScaleHolds : public ::testing::TestWithParam<HoldCase> {};

// Checks the clock after every step, not just at the end, so a speed that slips through under a
// hold is caught where it happens.
TEST_P(TimeScaleHolds, OnlyTheHolderLetsGoAndTheAskedSpeedComesBack) {
  SlowMotionWorld w;
  int n = 0;
  for (const Step& s : GetParam().steps) {
    Apply(w, s.what);
    ++n;
    EXPECT_FLOAT_EQ(Time::timeScale, s.scale) << "after step " << n;
    EXPECT_FLOAT_EQ(TimeScaleManager::RunningTimeScale(), s.running) << "after step " << n;
    // The physics step is compared only while the clock runs, since under a hold the product would
    // be 0.
    if (s.scale > 0.0f) {
      EXPECT_FLOAT_EQ(Time::fixedDeltaTime, s.scale * 0.02f)
          << "after step " << n << ": the physics step follows";
    }
    EXPECT_EQ(TimeScaleManager::Held(), s.scale == 0.0f) << "after step " << n;
  }
  // No hold outlives its row.
  TimeScaleManager::ReleaseTime(TimeScaleManager::kPauseHold | TimeScaleManager::kTipHold);
}

// The rows mix holds with speed requests. In APauseOverATipEndsWithTheTip the speed is 0.7, the
// tip stops it, the pause adds a second hold, Resume removes only the pause and the clock stays at
// 0, and TipOff brings 0.7 back. The running value stays at 0.7 throughout.
INSTANTIATE_TEST_SUITE_P(
    Rules, TimeScaleHolds,
    ::testing::Values(
        HoldCase{"PauseAndResume", {{Do::Pause, 0, 1}, {Do::Resume, 1, 1}}},
        HoldCase{"ResumeGivesBackTheSlowMotion",
                 {{Do::Slow3, 0.3f, 0.3f}, {Do::Pause, 0, 0.3f}, {Do::Resume, 0.3f, 0.3f}}},
        HoldCase{"SlowMotionAskedUnderAPauseWaits",
                 {{Do::Pause, 0, 1}, {Do::Slow3, 0, 0.3f}, {Do::Resume, 0.3f, 0.3f}}},
        HoldCase{"NormalSpeedAskedUnderAPauseWaits",
                 {{Do::Slow7, 0.7f, 0.7f}, {Do::Pause, 0, 0.7f}, {Do::Normal, 0, 1}, {Do::Resume, 1, 1}}},
        HoldCase{"APauseOverATipEndsWithTheTip",
                 {{Do::Slow7, 0.7f, 0.7f},
                  {Do::TipOn, 0, 0.7f},
                  {Do::Pause, 0, 0.7f},
                  {Do::Resume, 0, 0.7f},
                  {Do::TipOff, 0.7f, 0.7f}}},
        HoldCase{"ATipClosedUnderThePauseLeavesItHeld",
                 {{Do::Pause, 0, 1},
                  {Do::TipOn, 0, 1},
                  {Do::TipOff, 0, 1},
                  {Do::Slow3, 0, 0.3f},
                  {Do::Resume, 0.3f, 0.3f}}},
        HoldCase{"ReleasingANotHeldHoldDoesNothing",
                 {{Do::TipOn, 0, 1}, {Do::Resume, 0, 1}, {Do::TipOff, 1, 1}, {Do::Resume, 1, 1}}},
        HoldCase{
            "HoldingTwiceNeedsOneRelease",
            {{Do::Slow3, 0.3f, 0.3f}, {Do::Pause, 0, 0.3f}, {Do::Pause, 0, 0.3f}, {Do::Resume, 0.3f, 0.3f}}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace holds

TEST(TimeScaleManager, AHeldClockStepsNoPhysicsAndHoldsTheSlowMotionsLength) {
  SlowMotionWorld w;
  w.slow->DoSlowMotion(0.3f);
  w.Seconds(1.0f);
  const double gameTime = Time::time;
  const double fixedTime = Time::fixedTime;
  TimeScaleManager::HoldTime(TimeScaleManager::kPauseHold);
  w.Seconds(10.0f);
  EXPECT_EQ(Time::time, gameTime) << "game time runs under the pause";
  EXPECT_EQ(Time::fixedTime, fixedTime) << "physics stepped under the pause";
  TimeScaleManager::ReleaseTime(TimeScaleManager::kPauseHold);
  // 1 s before the pause and 1.9 s after it make 2.9 s of the hold. The 10 s in between must not
  // count, or the fade would already have begun.
  w.Seconds(1.9f);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.3f) << "the pause ate into the 3 s of slow motion";
  w.Seconds(0.3f);
  EXPECT_GT(Time::timeScale, 0.3f);
}

// RealDeltaTime returns the frame's real time, or 0 while a hold other than the one passed in is
// in force. A tip passes its own hold so that it can animate while it stops the game, yet it still
// freezes when a pause is added.
TEST(TimeScaleManager, RealTimeStandsStillUnderAnotherHolder) {
  SlowMotionWorld w;
  w.Seconds(0.1f);  // a frame's real time to read
  const float frame = Time::unscaledDeltaTime;
  ASSERT_GT(frame, 0.0f);
  EXPECT_FLOAT_EQ(TimeScaleManager::RealDeltaTime(), frame);
  TimeScaleManager::HoldTime(TimeScaleManager::kTipHold);
  EXPECT_EQ(TimeScaleManager::RealDeltaTime(), 0.0f) << "a count-down runs on under a tip";
  EXPECT_FLOAT_EQ(TimeScaleManager::RealDeltaTime(TimeScaleManager::kTipHold), frame)
      << "the tip's own animation plays in real time";
  TimeScaleManager::HoldTime(TimeScaleManager::kPauseHold);
  EXPECT_EQ(TimeScaleManager::RealDeltaTime(TimeScaleManager::kTipHold), 0.0f)
      << "the tip's animation plays on under the pause";
  // Holds are bits, so one call can release both.
  TimeScaleManager::ReleaseTime(TimeScaleManager::kPauseHold | TimeScaleManager::kTipHold);
  EXPECT_FLOAT_EQ(TimeScaleManager::RealDeltaTime(), frame);
}

}  // namespace
