// The rally engine on the real physics step: the ball's sphere meets
// stand-in colliders tagged as players, floor and net, and the contacts the
// physics world reports drive the touch rules and the referee.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "match/Motion.h"
#include "match/RallyFixture.h"
#include "match/popUpTextControl.h"

namespace rally_test {
namespace {

// What a player's own contact handler does when it blocks: records the
// block, sends the ball back and hands it over.
class StandInBlocker : public engine::Component {
 public:
  BallEvent* ev = nullptr;
  int blocks = 0;
  void OnCollisionEnter(const engine::Collision& col) override {
    if (!col.gameObject || !col.gameObject->CompareTag(game::Tags::kBall) || ev->ballgrounded) return;
    ++blocks;
    ev->JustAttacked = false;
    ev->JustBlocked = true;
    ev->P1_touchTime = 0;
    ev->P2_touchTime = 0;
    ev->P1LastTouched = false;
    ev->EndPoint = {0, 3, -40};
    ev->Launch(1.2f);
    ev->progress = 0.01f;
    ev->BlockBack(false);
  }
};

// A side's players reduced to one pair of hands: when the touch rules send
// the side to the ball, the hands go to meet it late in its flight, on the
// side's own half, as a player who has run there would.
class StandInSide : public engine::Component {
 public:
  StandInSide(BallEvent* ball, engine::GameObject* sideHands, bool side)
      : ev(ball), hands(sideHands), p1(side) {}
  BallEvent* ev;
  engine::GameObject* hands;
  bool p1;
  bool pending = false;
  float goodChance = 0.6f;
  float missChance = 0.15f;
  int touches = 0;
  bool placed = false;
  engine::Subscription move;

  void OnEnable() override {
    move = ev->MoveNowEvent.Subscribe([this](bool side, ActionState, bool, glm::vec3) {
      if (side == p1) pending = true;
    });
  }
  void OnDisable() override { move.Reset(); }

  void FixedUpdate() override {
    const glm::vec3 at = ev->ball->transform().position();
    const bool ownHalf = p1 ? at.z < -2.0f : at.z > 2.0f;
    if (pending && !ev->ballgrounded && ev->dampTime <= 0.0f && ownHalf && ev->progress > 0.9f) {
      pending = false;
      if (engine::Random::value() < missChance) return;  // too late: the ball comes down
      ev->goodSave = engine::Random::value() < goodChance;
      ++touches;
      placed = true;
      hands->transform().SetPosition(at);
    } else if (placed) {
      placed = false;
      hands->transform().SetPosition({0, 200, 0});
    }
  }
};

class PhysicsRally : public RallyFixture {
 protected:
  PhysicsRally() { world.AddSystem(&physics); }

  void SetUp() override {
    RallyFixture::SetUp();
    auto* board = engine::GameObject::Create("RefereeBoard");
    board->AddComponent<engine::Text>();
    board->AddComponent<engine::Animation>();
    referee = board->AddComponent<game::popUpTextControl>();
    ev->referee_Board = referee;

    ballBody = ballObject->AddComponent<engine::Rigidbody>();
    ballBody->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    ballObject->AddComponent<engine::SphereCollider>()->SetRadius(1.2f);
    ev->rb = ballBody;
    listener->rb = ballBody;

    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({300, 1, 300});
    // The net's mesh from 12 to 20 high; below it the volume that marks the
    // space under the net.
    net->transform().SetPosition({0, 16, 0});
    net->AddComponent<engine::BoxCollider>()->SetSize({100, 8, 1});
    underNet = engine::GameObject::Create("UnderNet");
    underNet->SetTag(game::Tags::kObstacle);
    underNet->transform().SetPosition({0, 6, 0});
    auto* volume = underNet->AddComponent<engine::BoxCollider>();
    volume->SetSize({100, 12, 1});
    volume->SetTrigger(true);

    for (engine::GameObject* player : {p1Player, p2Player}) {
      player->transform().SetPosition({0, 200, 0});  // out of play
      player->AddComponent<engine::Rigidbody>()->SetKinematic(true);
      player->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 4});
    }
  }

  // A player's hands come to where the ball is.
  void MeetBall(engine::GameObject* player) { player->transform().SetPosition(BallPos()); }
  void Away(engine::GameObject* player) { player->transform().SetPosition({0, 200, 0}); }

  // A flight in progress from `start`, once the body has taken the place.
  void FlyFrom(const glm::vec3& start, const glm::vec3& aim, float T) {
    PlaceBall(start);
    Step();
    ev->EndPoint = aim;
    ev->Launch(T);
    ev->progress = 0.01f;
    ev->inControl = true;
  }

  // Steps until the rally is over or `maxFrames` have run.
  void PlayOn(int maxFrames) {
    for (int i = 0; i < maxFrames && !ev->ballgrounded; ++i) Step();
  }

  void HoldForServe(const glm::vec3& at) {
    ev->P1State = ActionState::serve;
    ev->P2State = ActionState::bump;
    ev->P1Turn = true;
    ev->P1LastTouched = true;
    BallEvent::GameStartEvent.Raise();  // held still, no gravity
    PlaceBall(at);
    Step();
    // The toss: a short rise that the serve control timed.
    ev->EndPoint = at + glm::vec3(0, 4, 0);
    ev->duration = 0.4f;
    ev->HitBallEvent.Raise(1.5f, ActionState::startServe);
    Step();
  }

  engine::PhysicsWorld physics;
  engine::Rigidbody* ballBody = nullptr;
  engine::GameObject* underNet = nullptr;
  game::popUpTextControl* referee = nullptr;
};

TEST_F(PhysicsRally, ServeIsHeldStillUntilTheToss) {
  ev->inControl = true;
  BallEvent::GameStartEvent.Raise();
  EXPECT_FALSE(ev->inControl);
  EXPECT_TRUE(ballBody->isKinematic());
  EXPECT_FALSE(ballBody->useGravity());
  PlaceBall({0, 12, -85});
  Frames(10);
  EXPECT_EQ(BallPos(), glm::vec3(0, 12, -85));
  ev->EndPoint = {0, 30, -85};
  ev->duration = 0.6f;
  ev->HitBallEvent.Raise(1.5f, ActionState::startServe);
  EXPECT_FALSE(ballBody->isKinematic());
  EXPECT_TRUE(ballBody->useGravity());
  Frames(30);
  EXPECT_NEAR(BallPos().y, 30.0f, 0.5f);
}

TEST_F(PhysicsRally, TossCarriedSinceTheLastStepStartsFromTheHand) {
  BallEvent::GameStartEvent.Raise();
  PlaceBall({0, 12, -85});
  Step();
  // The hand moves the ball, and the toss comes before the next physics step.
  PlaceBall({3, 14, -88});
  ev->EndPoint = {3, 30, -88};
  ev->duration = 0.6f;
  ev->HitBallEvent.Raise(1.5f, ActionState::startServe);
  EXPECT_EQ(ev->StartPoint, glm::vec3(3, 14, -88));
  const glm::vec3 top = game::Motion::GetPoint(ev->StartPoint, ev->initialVelocity, 0.6f);
  EXPECT_NEAR(top.x, 3.0f, 1e-3f);
  EXPECT_NEAR(top.y, 30.0f, 1e-3f);
  EXPECT_NEAR(top.z, -88.0f, 1e-3f);
  EXPECT_EQ(ballBody->velocity(), ev->initialVelocity);
}

TEST_F(PhysicsRally, UnreturnedServeLandsForAnAce) {
  ev->indiPower = 50;
  HoldForServe({0, 30, -85});
  ev->dampTime = 0.0f;
  MeetBall(p1Player);
  Step();
  Away(p1Player);
  EXPECT_EQ(ev->P1_touchTime, 1);
  EXPECT_TRUE(ev->inControl);
  EXPECT_FLOAT_EQ(ev->duration, 1.1f) << "struck above 28 at power 50";
  EXPECT_GE(ev->EndPoint.z, 35.0f);
  PlayOn(200);
  ASSERT_TRUE(ev->ballgrounded);
  EXPECT_EQ(referee->shownText(), "ACE");
  EXPECT_GT(ev->groundPoint.z, 30.0f);
  EXPECT_NEAR(ev->groundPoint.y, 0.0f, 1.0f);
  const std::vector<std::string> events = Take();
  EXPECT_NE(std::find(events.begin(), events.end(), "P1Score"), events.end());
  EXPECT_EQ(std::find(events.begin(), events.end(), "P2Score"), events.end());
}

TEST_F(PhysicsRally, ReceptionSetAndAttackFollowTheBall) {
  ev->indiPower = 50;
  HoldForServe({0, 30, -85});
  ev->dampTime = 0.0f;
  MeetBall(p1Player);
  Step();
  Away(p1Player);
  // Side 2 meets the serve halfway down its flight.
  for (int i = 0; i < 200 && ev->progress < 0.85f; ++i) Step();
  ev->goodSave = true;
  MeetBall(p2Player);
  Step();
  Away(p2Player);
  EXPECT_EQ(Name(ev->P2State), std::string("toss"));
  EXPECT_EQ(ev->P2_touchTime, 1);
  EXPECT_EQ(ev->P1_touchTime, 0);
  // The pass goes up to the setter near the net on side 2's half.
  EXPECT_GE(ev->EndPoint.z, 8.0f);
  EXPECT_LE(ev->EndPoint.z, 10.0f);
  for (int i = 0; i < 300 && ev->progress < 0.95f; ++i) Step();
  MeetBall(p2Player);
  Step();
  Away(p2Player);
  EXPECT_EQ(Name(ev->P2State), std::string("attack"));
  EXPECT_EQ(world.coroutines().CountFor(ev), 2) << "side 1's computer blockers wait for the attack";
}

TEST_F(PhysicsRally, FastBallPutBelowAThinFloorBetweenStepsStillLands) {
  // A floor much thinner than the ball's drop per frame.
  auto* thin = engine::GameObject::Create("ThinFloor");
  thin->SetTag(game::Tags::kFloor);
  thin->transform().SetPosition({0, 40, 60});
  thin->AddComponent<engine::BoxCollider>()->SetSize({60, 0.2f, 60});
  ev->P1State = ActionState::defend;
  ev->P2State = ActionState::bump;
  ev->P1LastTouched = true;
  // Straight down onto it at well over 300 units a second.
  FlyFrom({10, 100, 60}, {10, 30, 60}, 0.25f);
  PlayOn(30);
  ASSERT_TRUE(ev->ballgrounded);
  EXPECT_NEAR(ev->groundPoint.x, 10.0f, 0.5f);
  EXPECT_NEAR(ev->groundPoint.z, 60.0f, 0.5f);
  EXPECT_NEAR(ev->groundPoint.y, 40.1f, 1.5f);
  EXPECT_EQ(Take().front(), "P1Score");
}

// A second net, far thinner than a fast ball's travel per frame.
engine::GameObject* ThinNet(const char* name, const glm::vec3& at, const glm::vec3& size, bool trigger) {
  auto* o = engine::GameObject::Create(name);
  o->SetTag(game::Tags::kObstacle);
  o->transform().SetPosition(at);
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetTrigger(trigger);
  return o;
}

TEST_F(PhysicsRally, FastBallPutThroughAThinNetBetweenStepsStillMeetsIt) {
  ThinNet("ThinNet", {60, 20, 0}, {20, 10, 0.1f}, false);
  ev->P1State = ActionState::defend;
  ev->P2State = ActionState::bump;
  ev->P1LastTouched = true;
  ev->P1Turn = false;
  FlyFrom({60, 20, -30}, {60, 20, 40}, 0.15f);  // over 450 units a second
  for (int i = 0; i < 20 && ev->EndPoint.z > 0.0f; ++i) Step();
  EXPECT_EQ(referee->shownText(), "NET");
  EXPECT_LE(ev->EndPoint.z, -8.0f) << "back into the half it came from";
  EXPECT_TRUE(ev->P1Turn);
  EXPECT_FALSE(ev->ballgrounded);
}

TEST_F(PhysicsRally, FastBallSkimmingOverAThinNetPlaysOn) {
  // The landing check casts no ray on steps that pass clear of the fixed
  // colliders; a ball just over the net must neither meet it nor land.
  ThinNet("ThinNet", {60, 20, 0}, {20, 10, 0.1f}, false);
  ev->P1State = ActionState::defend;
  ev->P2State = ActionState::bump;
  ev->P1LastTouched = true;
  ev->P1Turn = false;
  FlyFrom({60, 28, -30}, {60, 28, 40}, 0.15f);
  for (int i = 0; i < 6; ++i) Step();
  EXPECT_GT(ballObject->transform().position().z, 5.0f) << "over the net by now";
  EXPECT_NE(referee->shownText(), "NET");
  EXPECT_EQ(ev->EndPoint.z, 40.0f);
  EXPECT_FALSE(ev->P1Turn);
  EXPECT_FALSE(ev->ballgrounded);
}

TEST_F(PhysicsRally, FastBallPutThroughAThinSpaceUnderTheNetStillCounts) {
  ThinNet("ThinUnderNet", {60, 8, 0}, {20, 10, 0.1f}, true);
  ev->P1State = ActionState::defend;
  ev->P2State = ActionState::bump;
  ev->P1LastTouched = false;
  FlyFrom({60, 8, -30}, {60, 8, 40}, 0.15f);
  PlayOn(20);
  ASSERT_TRUE(ev->ballgrounded);
  EXPECT_EQ(Take(), std::vector<std::string>{"P1Score"});
}

TEST_F(PhysicsRally, LowBallThroughTheSpaceUnderTheNet) {
  ev->P1State = ActionState::defend;
  ev->P2State = ActionState::bump;
  ev->P1LastTouched = true;
  FlyFrom({0, 5, -10}, {0, 3, 20}, 0.5f);
  PlayOn(60);
  ASSERT_TRUE(ev->ballgrounded);
  EXPECT_FALSE(ev->inControl);
  EXPECT_EQ(Take(), std::vector<std::string>{"P2Score"});
}

TEST_F(PhysicsRally, BallIntoTheNetReboundsIntoItsHalf) {
  ev->P1State = ActionState::defend;
  ev->P2State = ActionState::bump;
  ev->P1LastTouched = true;
  ev->P1Turn = false;
  ev->P1_touchTime = 3;
  FlyFrom({5, 14, -20}, {5, 14, 20}, 0.6f);
  for (int i = 0; i < 40 && ev->EndPoint.z > 0.0f; ++i) Step();
  EXPECT_EQ(referee->shownText(), "NET");
  EXPECT_LE(ev->EndPoint.z, -8.0f);
  EXPECT_GE(ev->EndPoint.z, -12.0f);
  EXPECT_TRUE(ev->P1Turn);
  EXPECT_EQ(Name(ev->P1State), std::string("bump"));
  EXPECT_FALSE(ev->ballgrounded);
}

TEST_F(PhysicsRally, BlockHeardInTheSameStepIsTheOnlyTouch) {
  auto* blocker = p2Player->AddComponent<StandInBlocker>();
  blocker->ev = ev;
  ev->P1State = ActionState::attack;
  ev->P2State = ActionState::defend;
  ev->P1_touchTime = 2;
  PlaceBall({0, 28, 2});
  ev->dampTime = 0.0f;
  Take();
  MeetBall(p2Player);
  Step();
  Away(p2Player);
  EXPECT_EQ(blocker->blocks, 1);
  EXPECT_TRUE(ev->JustBlocked);
  EXPECT_EQ(ev->P2_touchTime, 0);
  EXPECT_EQ(Name(ev->P1State), std::string("bump"));
  EXPECT_EQ(Take(), (std::vector<std::string>{"LightRingOff", "SelectGo(P1,bump)", "MoveNow(P1,bump)"}));
}

TEST_F(PhysicsRally, BallLeftOnTheFloorDoesNotEndTheNextRally) {
  // The last rally's ball comes to rest on the floor.
  ev->ballgrounded = true;
  PlaceBall({10, 1.3f, 40});
  Frames(60);
  ASSERT_NEAR(BallPos().y, 1.2f, 0.1f);
  // The next rally starts: the ball is held for the serve where it lies.
  ev->ballgrounded = false;
  ev->P1State = ActionState::startServe;
  ev->P2State = ActionState::none;
  BallEvent::GameStartEvent.Raise();
  Take();
  Frames(10);
  EXPECT_FALSE(ev->ballgrounded);
  EXPECT_TRUE(Take().empty());
  // Still held once the serve has started, until the toss.
  ev->P1State = ActionState::serve;
  ev->P2State = ActionState::bump;
  Frames(10);
  EXPECT_FALSE(ev->ballgrounded);
}

TEST_F(PhysicsRally, ABallStillFallingWhenTheNextRallyStartsScoresNothing) {
  // The last rally ended under the net with the ball in the air; the next
  // one starts before it comes down, and its server has not taken it yet.
  ev->ballgrounded = false;
  ev->P1State = ActionState::none;
  ev->P2State = ActionState::startServe;
  ev->P1LastTouched = true;
  PlaceBall({10, 30, 40});
  Take();
  Frames(60);
  ASSERT_NEAR(BallPos().y, 1.2f, 0.1f) << "the ball came down";
  EXPECT_FALSE(ev->ballgrounded);
  const std::vector<std::string> events = Take();
  EXPECT_EQ(std::count(events.begin(), events.end(), "P1Score"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "P2Score"), 0);
}

TEST_F(PhysicsRally, ComputerRalliesPlayOutToOnePointEach) {
  std::vector<StandInSide*> sides;
  for (engine::GameObject* hands : {p1Player, p2Player}) {
    sides.push_back(
        engine::GameObject::Create("Team")->AddComponent<StandInSide>(ev, hands, hands == p1Player));
  }
  int points = 0, longRallies = 0;
  for (int rally = 0; rally < 20; ++rally) {
    engine::Random::InitState(500 + static_cast<std::uint64_t>(rally));
    ev->ballgrounded = false;
    ev->P1_touchTime = ev->P2_touchTime = 0;
    for (StandInSide* side : sides) side->pending = false;
    ev->indiPower = 70;
    HoldForServe({0, 30, -88});
    ev->dampTime = 0.0f;
    MeetBall(p1Player);
    Step();
    Away(p1Player);
    ASSERT_EQ(ev->P1_touchTime, 1) << "rally " << rally;
    Take();
    int maxTouches = 0;
    for (int i = 0; i < 3000 && !ev->ballgrounded; ++i) {
      Step();
      maxTouches = std::max({maxTouches, ev->P1_touchTime, ev->P2_touchTime});
    }
    ASSERT_TRUE(ev->ballgrounded) << "rally " << rally << " never ended";
    const std::vector<std::string> events = Take();
    const auto scores = std::count(events.begin(), events.end(), "P1Score") +
                        std::count(events.begin(), events.end(), "P2Score");
    EXPECT_EQ(scores, 1) << "rally " << rally;
    EXPECT_LE(maxTouches, 3) << "rally " << rally;
    points += static_cast<int>(scores);
    if (sides[0]->touches + sides[1]->touches > 4) ++longRallies;
    for (StandInSide* side : sides) side->touches = 0;
    Frames(30);  // the whistle, and the dead ball rolls on
  }
  EXPECT_EQ(points, 20);
  EXPECT_GT(longRallies, 3) << "rallies go back and forth over the net";
}

}  // namespace
}  // namespace rally_test
