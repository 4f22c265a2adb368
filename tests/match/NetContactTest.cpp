/*
 * Checks how the rally rules answer when the ball meets the net. Contacts are handed straight to
 * the handlers, with no physics system running, so a test sets the rally's state, reports a
 * contact and reads the results at once. Results show in three places: the referee board's text,
 * the ball record's fields and the fixture's ordered event log. Since reading the log empties it,
 * tests call Take before the contact to drop earlier events. Side 1's half has negative z and side
 * 2's positive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "match/Net_touch.h"
#include "match/RallyFixture.h"
#include "match/popUpTextControl.h"

namespace rally_test {
namespace {

class NetContact : public RallyFixture {
 protected:
  // The base set-up must run first, because it creates the ball record and the net used here. It
  // also steps the world before the board and the net mesh exist, so these get their first step
  // inside a test.
  void SetUp() override {
    RallyFixture::SetUp();
    auto* boardObject = engine::GameObject::Create("RefereeBoard");
    boardObject->AddComponent<engine::Text>();
    boardObject->AddComponent<engine::Animation>();
    board = boardObject->AddComponent<game::popUpTextControl>();
    ev->referee_Board = board;
    auto* shakeObject = engine::GameObject::Create("NetMesh", &net->transform());
    shake = shakeObject->AddComponent<engine::Animation>();
    shake->AddClip(
        engine::AnimationClip{"shake", 0.5f, false, {engine::AnimationKey{0.0f, glm::vec3(1.0f), 1.0f}}});
  }

  // Side 1 has served; the ball is on its way over.
  void AfterSideOneServe() {
    ev->P1State = ActionState::serve;
    ev->P2State = ActionState::bump;
    ev->JustServed = true;
    ev->P1LastTouched = true;
    ev->P1Turn = false;
    ev->P1_touchTime = 1;
    ev->P2_touchTime = 0;
  }

  // The ball is moved to the contact point first, so rules reading either position see the same
  // place.
  void HitNet(const glm::vec3& at) {
    PlaceBall(at);
    listener->OnCollisionEnter(ContactWith(net, at));
  }

  game::popUpTextControl* board = nullptr;
  engine::Animation* shake = nullptr;
};

TEST_F(NetContact, ServeStillInTheServersHalfIsAFault) {
  AfterSideOneServe();
  Take();
  HitNet({4, 22, -1.5f});
  EXPECT_EQ(board->shownText(), "FAULT");
  EXPECT_TRUE(ev->ballgrounded);
  // The exact list also proves that the point goes out once, before both sides are sent to their
  // places.
  EXPECT_EQ(Take(), (std::vector<std::string>{"P2Score", "Nav(P1,4)", "Nav(P2,4)"}));
  EXPECT_EQ(Name(ev->P1State), std::string("bump"));
  EXPECT_EQ(Name(ev->P2State), std::string("defend"));
  EXPECT_EQ(shake->playCount(), 1);
  // The ball drops back on the server's side, and the whistle follows.
  EXPECT_LT(ev->EndPoint.z, 0.0f);
  // 26 steps of 0.02 s make 0.52 s.
  Frames(26);
  EXPECT_EQ(sound->efxSource.clip, "whistle");
}

TEST_F(NetContact, SideTwoServeFaultGivesSideOneThePoint) {
  ev->P1State = ActionState::bump;
  ev->P2State = ActionState::serve;
  ev->JustServed = true;
  ev->P1LastTouched = false;
  ev->P1Turn = true;
  Take();
  HitNet({0, 20, 2});
  EXPECT_EQ(board->shownText(), "FAULT");
  EXPECT_EQ(Take().front(), "P1Score");
}

// Same state as the fault case with only the sign of z changed: at 1.5 the serve has crossed, so
// play goes on.
TEST_F(NetContact, ServeClippingTheNetInTheReceiversHalfPlaysOn) {
  AfterSideOneServe();
  Take();
  HitNet({4, 22, 1.5f});
  EXPECT_EQ(board->shownText(), "NET");
  EXPECT_FALSE(ev->ballgrounded);
  EXPECT_EQ(Take(), (std::vector<std::string>{"SelectGo(P2,bump)", "LightRingOff", "MoveNow(P2,bump)"}));
  EXPECT_EQ(Name(ev->P2State), std::string("bump"));
  EXPECT_EQ(Name(ev->P1State), std::string("defend"));
  EXPECT_FALSE(ev->P1Turn);
  // A short drop just behind the net, within 20 across of where it hit.
  EXPECT_EQ(ev->EndPoint.y, 3.0f);
  EXPECT_GE(ev->EndPoint.z, 8.0f);
  EXPECT_LE(ev->EndPoint.z, 12.0f);
  // From a hit at x = 4 the drop may land anywhere from -16 to 24.
  EXPECT_LE(std::fabs(ev->EndPoint.x - 4.0f), 20.0f);
  EXPECT_FLOAT_EQ(ev->duration, 1.5f);
  EXPECT_FLOAT_EQ(ev->progress, 0.01f);
  EXPECT_EQ(ev->StartPoint, glm::vec3(4, 22, 1.5f));
}

TEST_F(NetContact, ThirdTouchIntoTheNetComesBackForAFourthTouch) {
  // With side 1 under user control the log ends in LightRingOn, with no MoveNow to send a player
  // to the ball.
  settings->P1Control = true;
  ev->P1State = ActionState::defend;
  ev->P2State = ActionState::bump;
  ev->P1LastTouched = true;
  ev->P1Turn = false;
  ev->P1_touchTime = 3;
  Take();
  HitNet({-10, 15, -1});
  EXPECT_EQ(Take(), (std::vector<std::string>{"SelectGo(P1,bump)", "LightRingOn(P1,bump)"}));
  EXPECT_TRUE(ev->P1Turn);
  EXPECT_EQ(Name(ev->P1State), std::string("bump"));
  // The rebound must keep the count at 3; a reset here would make the next touch the first and
  // hide the "4 HITS" call.
  EXPECT_EQ(ev->P1_touchTime, 3);
  EXPECT_LE(ev->EndPoint.z, -8.0f);
  EXPECT_GE(ev->EndPoint.z, -12.0f);
  // Its next touch is the fourth.
  ev->pressDataInputed = true;
  Touch(true);
  EXPECT_EQ(board->shownText(), "4 HITS");
  EXPECT_EQ(ev->P1_touchTime, 4);
}

TEST_F(NetContact, SecondContactWithinHalfASecondIsCalledButNotReplayed) {
  ev->P1State = ActionState::defend;
  ev->P2State = ActionState::bump;
  ev->P1LastTouched = true;
  HitNet({0, 15, 1});
  const glm::vec3 aim = ev->EndPoint;
  Take();
  // Blanking the board makes the later "NET" proof that the second contact was called too.
  board->SetText("");
  Frames(10);  // 0.2 s
  HitNet({0, 14, 1});
  EXPECT_EQ(board->shownText(), "NET");
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(ev->EndPoint, aim);
  EXPECT_EQ(shake->playCount(), 1);
  // 10 + 16 steps put this 0.52 s after the first contact but only 0.32 s after the second, so an
  // ignored contact must not restart the half-second wait.
  Frames(16);  // past 0.5 s
  HitNet({0, 14, 1});
  EXPECT_EQ(Take().size(), 3u);
  EXPECT_EQ(shake->playCount(), 2);
}

TEST_F(NetContact, DeadRallyAndOtherCollidersAreLeftAlone) {
  ev->ballgrounded = true;
  HitNet({0, 15, 1});
  EXPECT_EQ(board->shownText(), "");
  ev->ballgrounded = false;
  listener->OnCollisionEnter(ContactWith(p1Player, {0, 15, 1}));
  EXPECT_EQ(board->shownText(), "");
  // Nothing has emptied the log since set-up, so this covers both contacts.
  EXPECT_TRUE(Take().empty());
}

// The reward game's one serve is over at the net: a landing with no prize,
// so the game shows "Try Again" and goes back to the menu.
TEST_F(NetContact, RewardGameNetEndsTheBallWithNoPrize) {
  ev->IsRewardGame = true;
  // Starts as a non-null object so that the final null check can pass only if the event delivered
  // null.
  engine::GameObject* prize = ballObject;
  int prizes = 0;
  auto sub = ev->GetRewardEvent.Subscribe([&](engine::GameObject* box) {
    prize = box;
    ++prizes;
  });
  Take();
  HitNet({0, 15, 1});
  EXPECT_TRUE(ev->ballgrounded);
  EXPECT_EQ(Take(), (std::vector<std::string>{"GetReward"}));
  EXPECT_EQ(prizes, 1);
  EXPECT_EQ(prize, nullptr);
}

TEST_F(NetContact, RewardGameBallUnderTheNetIsNoPrizeAndNoPoint) {
  auto* under = engine::GameObject::Create("UnderNet");
  under->SetTag(game::Tags::kObstacle);
  auto* volume = under->AddComponent<engine::BoxCollider>();
  volume->SetTrigger(true);
  ev->IsRewardGame = true;
  ev->P1State = ActionState::serve;
  ev->P2State = ActionState::none;
  Take();
  // The space under the net is a trigger, so it reaches the ball record directly rather than
  // through the listener.
  ev->OnTriggerEnter(*volume);
  EXPECT_TRUE(ev->ballgrounded);
  EXPECT_EQ(Take(), (std::vector<std::string>{"GetReward"}));
}

TEST_F(NetContact, NetShakesWhenTheBallTouchesIt) {
  auto* toucher = net->AddComponent<game::Net_touch>();
  Step();  // Start finds the animation among the children
  // Only the ball may start the shake, so a player's contact leaves the count at 0.
  toucher->OnCollisionEnter(ContactWith(p1Player, {0, 0, 0}));
  EXPECT_EQ(shake->playCount(), 0);
  toucher->OnCollisionEnter(ContactWith(ballObject, {0, 0, 0}));
  EXPECT_EQ(shake->playCount(), 1);
}

}  // namespace
}  // namespace rally_test
