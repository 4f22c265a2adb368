/*
 * Tests the smaller parts around the ball: the power meter, the random ball texture, the arc
 * indicator and the flight test bench. Each part is wired by hand to a small match world, stepped
 * by whole frames and then read back through its public fields or the engine component it drives.
 * The power meter cases share a fixture, while the others build their objects inside the test.
 * Expected values are worked out from elapsed game time or from the arc formula, so frame counts
 * matter.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <set>

#include "BallTestKit.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "match/Ball_curve.h"
#include "match/Ball_texture_generator.h"
#include "match/Motion.h"
#include "match/ballHitPower.h"
#include "match/quadraticBezierCurve.h"

namespace {

using balltest::BallWorld;
using game::Motion;

// --- the power meter ---

class PowerMeter : public ::testing::Test {
 protected:
  // The meter's object is switched off before its components are added, so the meter does not run
  // until a test activates it. That makes the frames counted in each test the whole running time
  // of the gauge.
  void SetUp() override {
    ballEvent = w.MakeBall();
    meterObject = engine::GameObject::Create("hitPower", &ballEvent->gameObject()->transform());
    meterObject->SetActive(false);
    meter = meterObject->AddComponent<game::ballHitPower>();
    slider = meterObject->AddComponent<engine::Slider>();
    slider->minValue = 0.0f;
    slider->maxValue = 100.0f;
    fill = meterObject->AddComponent<engine::Image>();
    meter->slider = slider;
    meter->FillImage = fill;
    meter->ballEvent = ballEvent;
  }
  BallWorld w;
  game::BallEvent* ballEvent = nullptr;
  engine::GameObject* meterObject = nullptr;
  game::ballHitPower* meter = nullptr;
  engine::Slider* slider = nullptr;
  engine::Image* fill = nullptr;
};

TEST_F(PowerMeter, RunsToAHundredInHalfASecondAndStartsOver) {
  meterObject->SetActive(true);
  EXPECT_TRUE(meter->hitPowerOn);
  w.Frames(15);  // a quarter second
  // The gauge climbs 200 a second: 15 frames are 0.25 s and give 50. At half the range the fill is
  // the plain average of the two end colours.
  EXPECT_NEAR(slider->value(), 50.0f, 0.01f);
  const glm::vec4 halfway = 0.5f * (meter->ZeroPowerColor + meter->FullPowerColor);
  EXPECT_NEAR(glm::length(fill->color() - halfway), 0.0f, 1e-3f);
  w.Frames(20);  // past the top: it wrapped to about 16.7
  // All 35 frames since the start count: 200 * 35 / 60 is 116.7, less 100 leaves 16.7. The part
  // above the top is carried over, not dropped to zero.
  EXPECT_NEAR(slider->value(), 200.0f * 35.0f / 60.0f - 100.0f, 0.01f);
}

TEST_F(PowerMeter, RunsInGameTime) {
  engine::Time::timeScale = 0.5f;
  meterObject->SetActive(true);
  w.Frames(15);
  // A quarter second at half speed is 0.125 s of game time, and 0.125 * 200 = 25.
  EXPECT_NEAR(slider->value(), 25.0f, 0.01f);
}

TEST_F(PowerMeter, ValueAtSwitchOffBecomesTheHitPower) {
  meterObject->SetActive(true);
  w.Frames(21);  // 70
  // Deactivating the object is what hands the gauge value to the ball's hitPower. 21 frames are
  // 0.35 s, which gives 70.
  meterObject->SetActive(false);
  EXPECT_FALSE(meter->hitPowerOn);
  EXPECT_NEAR(ballEvent->hitPower, 70.0f, 0.01f);
  w.Frames(10);
  EXPECT_NEAR(slider->value(), 70.0f, 0.01f) << "the gauge stands while off";
}

TEST_F(PowerMeter, TapJustAfterTheWrapIsAWeakHit) {
  meterObject->SetActive(true);
  w.Frames(31);  // 103.3 -> 3.3
  meterObject->SetActive(false);
  EXPECT_LT(ballEvent->hitPower, 5.0f);
}

TEST_F(PowerMeter, DefaultColoursRunFromRedToGreen) {
  EXPECT_EQ(meter->ZeroPowerColor, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(meter->FullPowerColor, glm::vec4(0, 1, 0, 1));
}

// --- the ball's look ---

TEST(BallTextureGenerator, SetsTheDrawnStyleAsBaseMap) {
  BallWorld w;
  std::set<int> styles;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    engine::Random::InitState(seed);
    engine::GameObject* go = engine::GameObject::Create("Ball");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* looks = go->AddComponent<game::Ball_texture_generator>();
    // The textures are added before the first frame runs, because the style has been drawn by the
    // end of that frame.
    for (int i = 0; i < 3; ++i)
      looks->BallTexture.push_back(std::make_shared<engine::Texture>("Ball/ball_" + std::to_string(i)));
    w.Frames(1);
    ASSERT_EQ(looks->BallRender.Get(), renderer);
    ASSERT_GE(looks->chosenStyle, 0);
    ASSERT_LT(looks->chosenStyle, 3);
    EXPECT_EQ(renderer->material()->GetTexture("_BaseMap"),
              looks->BallTexture[static_cast<std::size_t>(looks->chosenStyle)]);
    styles.insert(looks->chosenStyle);
    // Removing the ball each round leaves one ball at a time in the world.
    engine::GameObject::Destroy(go);
  }
  // Thirty balls give each of the three styles ample chance to turn up, so a missing index points
  // to a draw that cannot reach the whole list.
  EXPECT_EQ(styles, (std::set<int>{0, 1, 2}));
}

TEST(BallTextureGenerator, TheLookTakesNothingFromTheMatchsRandomNumbers) {
  // A drawn match and a headless one of the same seed play the same rallies.
  BallWorld w;
  engine::Random::InitState(7);
  // Reads the first bits that seed 7 yields, then seeds again. If the ball drew even one number
  // from the shared generator while it started, the bits read at the end would differ.
  const std::uint64_t expected = engine::Random::NextBits();
  engine::Random::InitState(7);
  engine::GameObject* go = engine::GameObject::Create("Ball");
  go->AddComponent<engine::MeshRenderer>();
  auto* looks = go->AddComponent<game::Ball_texture_generator>();
  w.Frames(1);
  // Without this check the test would also pass if no style had been chosen at all.
  ASSERT_GE(looks->chosenStyle, 0);
  EXPECT_EQ(engine::Random::NextBits(), expected);
}

TEST(BallTextureGenerator, MissingTexturesLeaveTheBallAsItIs) {
  BallWorld w;
  engine::GameObject* go = engine::GameObject::Create("Ball");
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  // The ball gets a texture of its own first, so an empty texture list can be seen to leave it in
  // place.
  renderer->material()->SetMainTexture(std::make_shared<engine::Texture>("Ball/own"));
  go->AddComponent<game::Ball_texture_generator>();  // no textures wired
  w.Frames(1);
  ASSERT_TRUE(renderer->material()->mainTexture());
  EXPECT_EQ(renderer->material()->mainTexture()->path(), "Ball/own");
}

// --- the arc indicator ---

TEST(QuadraticBezierCurve, RaisesTheControlPointOverANewDestination) {
  BallWorld w;
  engine::GameObject* go = engine::GameObject::Create("arc");
  // The offset of 10 along z separates local from world coordinates: the points and marks are
  // local to this object, while the drawn lines are in world space.
  go->transform().SetPosition({0, 0, 10});
  auto* arc = go->AddComponent<game::quadraticBezierCurve>();
  arc->upHeight = 12.0f;
  std::array<engine::GameObject*, 3> marks{};
  for (int i = 0; i < 3; ++i) {
    marks[static_cast<std::size_t>(i)] = engine::GameObject::Create("mark", &go->transform());
    arc->Indication_Point[static_cast<std::size_t>(i)] = marks[static_cast<std::size_t>(i)];
  }
  arc->points = {glm::vec3(0, 3, 0), glm::vec3(0), glm::vec3(20, 7, 40)};
  engine::DebugDraw::SetEnabled(true);
  engine::DebugDraw::Clear();
  w.Frames(2);  // at least one physics step
  // The control point is the midpoint of start and destination, raised by upHeight. In y that is
  // (3 + 7) / 2 + 12 = 17; x and z are the plain halves, 10 and 20.
  EXPECT_EQ(arc->points[1], glm::vec3(10, 17, 20));
  EXPECT_EQ(arc->destinationPoint, glm::vec3(20, 7, 40));
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(marks[i]->transform().localPosition(), arc->points[i]);
  ASSERT_FALSE(engine::DebugDraw::Lines().empty());
  const engine::DebugLine& line = engine::DebugDraw::Lines().back();
  EXPECT_EQ(line.color, glm::vec4(0, 0, 1, 1));
  // The last line drawn runs straight from start to destination. Both ends carry the object's
  // offset, so z goes from 0 to 10 and from 40 to 50.
  EXPECT_EQ(line.from, glm::vec3(0, 3, 10));
  EXPECT_EQ(line.to, glm::vec3(20, 7, 50));
  engine::DebugDraw::Clear();

  // The same destination keeps a control point that was moved by hand.
  arc->points[1] = glm::vec3(1, 2, 3);
  w.Frames(3);
  EXPECT_EQ(arc->points[1], glm::vec3(1, 2, 3));
  arc->points[2] = glm::vec3(-20, 3, 40);
  w.Frames(3);
  // A new destination replaces the control point placed by hand: the midpoint (-10, 3, 20) raised
  // by 12.
  EXPECT_EQ(arc->points[1], glm::vec3(-10, 15, 20));
}

}  // namespace

namespace {

// --- the flight test bench ---

TEST(BallCurve, LaunchesOnTheKeyAndFollowsTheArc) {
  balltest::BallWorld w;
  engine::PhysicsWorld physics;
  w.world.AddSystem(&physics);
  engine::GameObject* from = engine::GameObject::Create("StartPoint");
  from->transform().SetPosition({0, 25, -60});
  engine::GameObject* to = engine::GameObject::Create("Endpoint");
  to->transform().SetPosition({15, 3, 55});
  engine::GameObject* ballObject = engine::GameObject::Create("TestBall");
  // The ball begins far from the bench's start point, so finding it on the arc proves that the
  // bench put it there.
  ballObject->transform().SetPosition({40, 40, 40});
  auto* body = ballObject->AddComponent<engine::Rigidbody>();
  auto* bench = engine::GameObject::Create("Bench")->AddComponent<game::Ball_curve>();
  bench->ball = body;
  bench->StartPoint = from;
  bench->Endpoint = to;
  bench->T = 1.5f;
  bool keyDown = false;
  // The bench asks this function for the key, and the lambda reads keyDown by reference, so the
  // test can press and release it between frames.
  bench->launchKeyDown = [&] { return keyDown; };

  w.Frames(10);
  EXPECT_FALSE(body->useGravity());
  // Before any launch the bench still runs its clock: the ball drops from the
  // start point along the arc of no velocity.
  const glm::vec3 dropped = Motion::GetPoint({0, 25, -60}, glm::vec3(0.0f), bench->process);
  EXPECT_NEAR(glm::length(body->position() - dropped), 0.0f, 1e-4f);
  EXPECT_LT(dropped.y, 25.0f);
  EXPECT_EQ(bench->initialVelocity, glm::vec3(0.0f));

  keyDown = true;
  w.Frames(1);
  keyDown = false;
  EXPECT_TRUE(body->useGravity());
  const glm::vec3 v = Motion::LaunchVelocity({0, 25, -60}, {15, 3, 55}, 1.5f);
  EXPECT_NEAR(glm::length(bench->initialVelocity - v), 0.0f, 1e-4f);
  // The launch restarts the clock and the same frame already advances it, which leaves one frame's
  // time and not zero.
  EXPECT_NEAR(bench->process, 1.0f / 60.0f, 1e-6f);
  // With the launch frame these make 90 frames, exactly the flight time T, so the ball should
  // stand at Endpoint.
  w.Frames(89);  // 1.5 s after the launch
  EXPECT_NEAR(bench->process, 1.5f, 1e-4f);
  EXPECT_NEAR(glm::length(body->position() - glm::vec3(15, 3, 55)), 0.0f, 1e-2f);
}

}  // namespace
