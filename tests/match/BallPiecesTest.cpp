/*
 * Steps a rally frame by frame and checks what follows the ball: the blockers' delayed jumps, the
 * trail, the landing mark and the power meter. A test writes the rally record ev by hand, makes a
 * touch or switches an object on, runs frames and then reads the result. BlockTimers stamps block
 * events with game time, so delays can be compared with the draws that caused them. A frame is
 * 0.02 s, which turns the frame counts below into seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "match/RallyFixture.h"
#include "match/ballHitPower.h"
#include "match/contactFloorRingController.h"
#include "support/RunFrames.h"

namespace rally_test {
namespace {

// The game time at which each AI_BlockEvent came.
class BlockTimers : public RallyFixture {
 protected:
  // The base set-up comes first because the subscription needs ev. Side 1 makes the touches in
  // these tests, so a block event must name side 2.
  void SetUp() override {
    RallyFixture::SetUp();
    blockSub = ev->AI_BlockEvent.Subscribe([this](bool p1) {
      EXPECT_FALSE(p1);
      raisedAt.push_back(engine::Time::time);
    });
  }
  engine::Subscription blockSub;
  std::vector<double> raisedAt;
};

TEST_F(BlockTimers, ComputerBlockersJumpWaitingTimeAfterTheLastSecondOfTheSet) {
  // The set's own draws, in order: the spin, then one wait per blocker.
  const std::uint64_t seed = 99;
  engine::Random::InitState(seed);
  engine::Random::Range(-360.0f, 360.0f);
  const float w1 = engine::Random::Range(0.0f, 0.6f);
  const float w2 = engine::Random::Range(0.0f, 0.6f);
  // Seeding again rewinds the generator, so the touch draws the same three values just read. One
  // more draw ahead of the waits would shift w1 and w2 and fail the test.
  engine::Random::InitState(seed);

  ev->P1State = ActionState::setterToss;
  ev->P1_touchTime = 1;
  ev->TempEndPoint = {10, 30, -6};
  ev->distanceToNext = 1000.0f;  // a 2 s set
  PlaceBall({0, 12, -40});
  Touch(true);
  ASSERT_FLOAT_EQ(ev->duration, 2.0f);

  // When the flight first has 1.1 s or less to go.
  double crossing = -1.0;
  // 150 steps are 3 s. The jumps are due by about 0.9 + 0.02 + 0.6 = 1.52 s, so the limit only
  // ends a run in which they never come.
  for (int i = 0; i < 150 && raisedAt.size() < 2; ++i) {
    Step();
    // Progress is the flown share of the flight: of 2 s, 1.1 s are left at progress 0.45, about
    // 0.9 s after the touch.
    if (crossing < 0.0 && ev->duration * (1.0f - ev->progress) <= 1.1f) crossing = engine::Time::time;
  }
  ASSERT_GT(crossing, 0.0);
  ASSERT_EQ(raisedAt.size(), 2u);
  const double frame = engine::Time::fixedDeltaTime;
  std::vector<double> expected{crossing + frame + w1, crossing + frame + w2};
  // The shorter wait fires first whichever blocker drew it, so both lists are sorted before they
  // are compared.
  std::sort(expected.begin(), expected.end());
  std::sort(raisedAt.begin(), raisedAt.end());
  for (int i = 0; i < 2; ++i) {
    // A wait can only end on a frame, so the jump comes at the due time or less than one frame
    // later; 1e-6 absorbs rounding.
    EXPECT_GE(raisedAt[i], expected[i] - 1e-6) << i;
    EXPECT_LT(raisedAt[i], expected[i] + frame + 1e-6) << i;
  }
}

TEST_F(BlockTimers, ShortAttackFlightStillWaitsOneFrameThenTheWaitingTime) {
  ev->P1State = ActionState::QuickSpike;
  ev->P1_touchTime = 1;
  ev->TempEndPoint = {3, 25, -2};
  const double start = engine::Time::time;
  Touch(true);  // a 0.7 s quick attack: below 1.1 s at once
  Frames(40);
  ASSERT_EQ(raisedAt.size(), 2u);
  for (double t : raisedAt) {
    // One frame is the least delay. The most is that frame, the longest wait of 0.6 s and two
    // frames of slack, 0.66 s in all, and the 40 frames run cover 0.8 s.
    EXPECT_GE(t - start, 0.02 - 1e-6);
    EXPECT_LE(t - start, 0.02 + 0.6 + 0.04 + 1e-6);
  }
}

TEST_F(BlockTimers, TheAttackTouchCancelsThePendingBlocks) {
  ev->P1State = ActionState::setterToss;
  ev->P1_touchTime = 1;
  ev->TempEndPoint = {10, 30, -6};
  ev->distanceToNext = 1000.0f;
  Touch(true);
  // After 0.4 s the 2 s set still has 1.6 s to go, so no jump can be due yet.
  Frames(20);
  // The attacker hits before the blockers go up.
  Touch(true);
  Frames(150);
  EXPECT_TRUE(raisedAt.empty());
}

TEST_F(BlockTimers, SlowMotionStretchesTheWait) {
  ev->P1State = ActionState::QuickSpike;
  ev->P1_touchTime = 1;
  ev->TempEndPoint = {3, 25, -2};
  Touch(true);
  engine::Time::timeScale = 0.25f;
  const double realStart = engine::Time::unscaledTime;
  // 400 frames are 8 s of real time but only 2 s of game time at this scale, still well beyond the
  // longest wait.
  testkit::RunUntil(
      world, [&] { return raisedAt.size() >= 2; }, 400, 0.02f);
  ASSERT_EQ(raisedAt.size(), 2u);
  // Game time runs at a quarter: the waits take up to four times longer in real time.
  EXPECT_LE(engine::Time::unscaledTime - realStart, 4 * (0.6 + 0.06) + 1e-6);
}

TEST_F(RallyFixture, TrailShowsOnlyOnTheLiveFlightPastItsStart) {
  auto* trail = ballObject->AddComponent<engine::TrailRenderer>();
  listener->trail = trail;
  ev->progress = 0.2f;
  Step();
  EXPECT_FALSE(trail->emitting());
  // The trail's threshold lies between 0.2 and 0.31. Landing must switch it off even though
  // progress stays past that point.
  ev->progress = 0.31f;
  Step();
  EXPECT_TRUE(trail->emitting());
  ev->ballgrounded = true;
  Step();
  EXPECT_FALSE(trail->emitting());
}

TEST_F(RallyFixture, LandingMarkLiesAtTheLandingPointAndFades) {
  auto* markObject = engine::GameObject::Create("floorRing");
  auto* sprite = markObject->AddComponent<engine::SpriteRenderer>();
  auto* sparkObject = engine::GameObject::Create("spark", &markObject->transform());
  auto* spark = sparkObject->AddComponent<engine::ParticleSystem>();
  auto* mark = markObject->AddComponent<game::contactFloorRingController>();
  EXPECT_FALSE(markObject->activeSelf()) << "hidden from the start";
  mark->ballEvent = ev;
  ev->groundPoint = {5, 1.5f, -30};
  // Switching the object on is what places the mark, so the landing point has to be set before.
  // The height of 1.5 is dropped and the mark lies at y 0.
  markObject->SetActive(true);
  EXPECT_EQ(markObject->transform().position(), glm::vec3(5, 0, -30));
  EXPECT_EQ(spark->playCount(), 1);
  EXPECT_FLOAT_EQ(mark->speed, 1.0f);
  const glm::vec3 up = markObject->transform().rotation() * glm::vec3(0, 0, 1);
  EXPECT_NEAR(up.y, -1.0f, 1e-5f) << "turned a quarter about x to lie flat";
  // 25 frames are 0.5 s, half of the fade at speed 1. The colour darkens while alpha stays 1, and
  // 30 more frames pass the end, where red must stop at 0.
  Frames(25);
  EXPECT_NEAR(sprite->color().r, 0.5f, 1e-3f);
  EXPECT_EQ(sprite->color().a, 1.0f);
  Frames(30);
  EXPECT_NEAR(sprite->color().r, 0.0f, 1e-6f);
}

TEST_F(RallyFixture, PowerMeterRunsAndItsValueAtSwitchOffIsTheHitPower) {
  auto* meterObject = engine::GameObject::Create("powerMeter");
  // Built switched off, so that its slider, image and record are wired before the first switch-on
  // starts the meter.
  meterObject->SetActive(false);
  auto* slider = meterObject->AddComponent<engine::Slider>();
  auto* fill = meterObject->AddComponent<engine::Image>();
  auto* meter = meterObject->AddComponent<game::ballHitPower>();
  meter->slider = slider;
  meter->FillImage = fill;
  meter->ballEvent = ev;
  meterObject->SetActive(true);
  EXPECT_TRUE(meter->hitPowerOn);
  Frames(15);  // 0.3 s of game time at 200 a second
  meterObject->SetActive(false);
  EXPECT_FALSE(meter->hitPowerOn);
  // 200 a second for 0.3 s gives 60, and the fill's green is that value over 100.
  EXPECT_NEAR(ev->hitPower, 60.0f, 1e-3f);
  EXPECT_NEAR(fill->color().g, 0.6f, 1e-3f);
  // A moment after the wrap the hit is weak.
  slider->SetValue(0.0f);
  meterObject->SetActive(true);
  // 0.6 s would reach 120; the meter wraps at 100 and stands at 20.
  Frames(30);
  meterObject->SetActive(false);
  EXPECT_NEAR(ev->hitPower, 20.0f, 1e-3f);
}

}  // namespace
}  // namespace rally_test
