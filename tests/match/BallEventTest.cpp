/*
 * Checks BallEvent, the component that holds the state of a rally: its defaults and wiring, the
 * start of a rally, serves, pop-up calls and the fixed-step clock. Each test makes its own
 * BallWorld, gets the component from MakeBall or builds it by hand, calls one of its methods or
 * runs frames, and reads the public fields. Events are observed through subscriptions that end
 * when the returned object is destroyed, so they are kept in local variables for as long as they
 * must listen. GameStartEvent belongs to the class rather than to one ball.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

#include "BallTestKit.h"
#include "engine/core/Time.h"
#include "match/ballHitPower.h"

namespace {

using balltest::BallWorld;
using game::ActionState;
using game::BallEvent;

// No frame is run here, so these are the values before the first update. A touch number of -1
// stands for no touch yet, while preStarting turns true only once a frame has passed, as the next
// test shows.
TEST(BallEventRecord, DefaultsAsTheMatchStartsThem) {
  BallWorld w;
  BallEvent* b = w.MakeBall();
  EXPECT_EQ(b->P1State, ActionState::none);
  EXPECT_EQ(b->P2State, ActionState::none);
  EXPECT_TRUE(b->P1Turn);
  EXPECT_EQ(b->P1_lastTouch_Num, -1);
  EXPECT_EQ(b->P2_lastTouch_Num, -1);
  EXPECT_FLOAT_EQ(b->dampTime, 0.5f);
  EXPECT_FLOAT_EQ(b->x_value, 46.4f);
  EXPECT_FLOAT_EQ(b->z_value, 91.0f);
  EXPECT_FALSE(b->inControl);
  EXPECT_FALSE(b->ballgrounded);
  EXPECT_FALSE(b->pressDataInputed);
  EXPECT_FALSE(b->preStarting) << "set only before the first frame";
  EXPECT_EQ(b->P1_touchTime, 0);
  EXPECT_EQ(b->indiPower, 0);
  EXPECT_EQ(b->progress, 0.0f);
  EXPECT_EQ(b->EndPoint, glm::vec3(0.0f));
}

TEST(BallEventRecord, WiresItselfOnCreationAndActivation) {
  BallWorld w;
  engine::GameObject* go = engine::GameObject::Create("Ball");
  // Kept inactive while it is being put together, so that the wiring done on activation already
  // finds the hitPower child.
  go->SetActive(false);
  engine::GameObject* meter = engine::GameObject::Create("hitPower", &go->transform());
  meter->SetActive(false);  // the meter waits switched off until a powerful hit
  auto* power = meter->AddComponent<game::ballHitPower>();
  auto* b = go->AddComponent<BallEvent>();
  go->SetActive(true);
  EXPECT_EQ(b->soundManager.Get(), w.sound);
  EXPECT_EQ(b->ball.Get(), go);
  // The meter is inactive itself, so the lookup has to include inactive children.
  EXPECT_EQ(b->hitpower.Get(), power);
  w.Frames(1);
  EXPECT_TRUE(b->preStarting);
}

// Activation fills in only the references that are still empty; the default would have been the
// component's own object.
TEST(BallEventRecord, KeepsReferencesTheSceneAlreadyWired) {
  BallWorld w;
  engine::GameObject* other = engine::GameObject::Create("OtherBall");
  engine::GameObject* go = engine::GameObject::Create("Ball");
  go->SetActive(false);
  auto* b = go->AddComponent<BallEvent>();
  b->ball = other;
  go->SetActive(true);
  EXPECT_EQ(b->ball.Get(), other);
}

// One expected rally start. Places lists the calls to the position manager in order, as pairs of
// side (true for side 1) and place number: the server gets 1 and the receiver 2, with side 1
// handled first in both cases.
struct ServeCase {
  bool p1Turn;
  ActionState p1, p2;
  std::vector<std::pair<bool, int>> places;
};

// GoogleTest finds this by argument type and uses it to print the parameter in failure messages.
void PrintTo(const ServeCase& c, std::ostream* os) { *os << (c.p1Turn ? "side 1 serves" : "side 2 serves"); }

std::string ServeCaseName(const ::testing::TestParamInfo<ServeCase>& p) {
  return p.param.p1Turn ? "Side1Serves" : "Side2Serves";
}

class BallEventRallyStart : public ::testing::TestWithParam<ServeCase> {};

// The states and P1LastTouched start out with values that differ from the expected ones, so the
// test passes only if the call really sets them.
TEST_P(BallEventRallyStart, SetsStatesAndPlacesForTheServer) {
  const ServeCase& c = GetParam();
  BallWorld w;
  BallEvent* b = w.MakeBall();
  b->P1Turn = c.p1Turn;
  b->P1LastTouched = !c.p1Turn;
  b->P1State = ActionState::defend;
  b->P2State = ActionState::defend;
  b->GameStartEventCaller();
  EXPECT_EQ(b->P1State, c.p1);
  EXPECT_EQ(b->P2State, c.p2);
  EXPECT_EQ(b->P1LastTouched, c.p1Turn);
  EXPECT_EQ(w.places->calls, c.places);
}

// The prefix names this suite Servers/BallEventRallyStart. That keeps it apart from the plain
// tests below, which share the short name but use another fixture.
INSTANTIATE_TEST_SUITE_P(
    Servers, BallEventRallyStart,
    ::testing::Values(ServeCase{true, ActionState::startServe, ActionState::none, {{true, 1}, {false, 2}}},
                      ServeCase{false, ActionState::none, ActionState::startServe, {{true, 2}, {false, 1}}}),
    ServeCaseName);

// The position manager is optional: without it, the setup event is still raised once and side 1
// still gets its serving state.
TEST(BallEventRallyStart, WithoutPositionManagerStillStarts) {
  BallWorld w;
  BallEvent* b = w.MakeBall();
  b->rotation_position = nullptr;
  int setups = 0;
  auto sub = b->PlayerSetup_BeforeStartEvent.Subscribe([&] { ++setups; });
  b->GameStartEventCaller();
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(b->P1State, ActionState::startServe);
}

// The touch counts are reset to -1 only after PlayerSetup_BeforeStartEvent has returned. Since
// GameStartEvent is raised from inside that callback, its listeners also see the old 4 and 2.
TEST(BallEventRallyStart, CallbacksSeeLastRallysTouchesUntilTheCallReturns) {
  BallWorld w;
  BallEvent* b = w.MakeBall();
  b->P1_lastTouch_Num = 4;
  b->P2_lastTouch_Num = 2;
  std::vector<std::string> order;
  // Zero is neither the old count nor the reset value, so a callback that never ran would be
  // noticed.
  int seenP1 = 0, seenP2 = 0, seenInGameStart = 0;
  auto gameStart = BallEvent::GameStartEvent.Subscribe([&] {
    order.push_back("GameStart");
    seenInGameStart = b->P1_lastTouch_Num;
  });
  // The coordinator settles the line-ups and raises the rally from inside.
  auto setup = b->PlayerSetup_BeforeStartEvent.Subscribe([&] {
    order.push_back("Setup");
    seenP1 = b->P1_lastTouch_Num;
    seenP2 = b->P2_lastTouch_Num;
    BallEvent::GameStartEvent.Raise();
  });
  b->GameStartEventCaller();
  EXPECT_EQ(order, (std::vector<std::string>{"Setup", "GameStart"}));
  EXPECT_EQ(seenP1, 4);
  EXPECT_EQ(seenP2, 2);
  EXPECT_EQ(seenInGameStart, 4);
  EXPECT_EQ(b->P1_lastTouch_Num, -1);
  EXPECT_EQ(b->P2_lastTouch_Num, -1);
}

// A normal start clears the flags and raises only the setup event; GameStartEvent is left to a
// subscriber of that event, and there is none here.
TEST(BallEventRallyStart, ClearsTheLastRallysFlagsAndHidesTheLandingMark) {
  BallWorld w;
  BallEvent* b = w.MakeBall();
  // One frame makes preStarting true, so that its clearing can be observed.
  w.Frames(1);
  engine::GameObject* ring = engine::GameObject::Create("floorRing");
  b->floorRing = ring;
  b->JustBlocked = b->JustAttacked = b->JustServed = true;
  b->pressDataInputed = b->ballgrounded = true;
  ASSERT_TRUE(b->preStarting);
  int gameStarts = 0;
  auto sub = BallEvent::GameStartEvent.Subscribe([&] { ++gameStarts; });
  b->GameStartEventCaller();
  EXPECT_FALSE(ring->activeSelf());
  EXPECT_FALSE(b->JustBlocked);
  EXPECT_FALSE(b->JustAttacked);
  EXPECT_FALSE(b->JustServed);
  EXPECT_FALSE(b->pressDataInputed);
  EXPECT_FALSE(b->ballgrounded);
  EXPECT_FALSE(b->preStarting);
  EXPECT_EQ(gameStarts, 0) << "the coordinator raises the rally once the line-ups are settled";
}

// A reward game takes a shorter path: it makes side 1 human, raises GameStartEvent itself and
// skips the setup event. The touch count and the serving state are still set as in a normal start.
TEST(BallEventRallyStart, RewardGameForcesSideOneHumanAndStartsAtOnce) {
  BallWorld w(/*p1Human=*/false, /*p2Human=*/false);
  BallEvent* b = w.MakeBall(/*rewardGame=*/true);
  w.Frames(1);
  engine::GameObject* ring = engine::GameObject::Create("floorRing");
  b->floorRing = ring;
  b->P1_lastTouch_Num = 3;
  b->ballgrounded = b->JustServed = b->JustAttacked = b->JustBlocked = b->pressDataInputed = true;
  int setups = 0, gameStarts = 0;
  bool humanWhenStarted = false;
  auto setup = b->PlayerSetup_BeforeStartEvent.Subscribe([&] { ++setups; });
  auto start = BallEvent::GameStartEvent.Subscribe([&] {
    ++gameStarts;
    // Recorded inside the callback to prove that control was handed over before the event and not
    // after it.
    humanWhenStarted = w.data->gameData->P1Control;
  });
  b->GameStartEventCaller();
  EXPECT_TRUE(w.data->gameData->P1Control);
  EXPECT_TRUE(humanWhenStarted);
  EXPECT_EQ(gameStarts, 1);
  EXPECT_EQ(setups, 0);
  // Unlike a normal start, this path leaves the flags and the landing ring as they were.
  EXPECT_TRUE(b->ballgrounded);
  EXPECT_TRUE(b->JustServed);
  EXPECT_TRUE(b->JustAttacked);
  EXPECT_TRUE(b->JustBlocked);
  EXPECT_TRUE(b->pressDataInputed);
  EXPECT_TRUE(b->preStarting);
  EXPECT_TRUE(ring->activeSelf());
  EXPECT_EQ(b->P1_lastTouch_Num, -1);
  EXPECT_EQ(b->P1State, ActionState::startServe);
}

// StartServeEventCaller changes nothing when nobody is subscribed, so the states from the rally
// start remain: side 1 is still in startServe although its serve was requested.
TEST(BallEventServe, WithoutListenerLeavesStatesAlone) {
  BallWorld w;
  BallEvent* b = w.MakeBall();
  b->GameStartEventCaller();
  b->StartServeEventCaller(true, 2);
  EXPECT_EQ(b->P1State, ActionState::startServe);
  EXPECT_EQ(b->P2State, ActionState::none);
}

class BallEventServeSide : public ::testing::TestWithParam<bool> {};

// Puts the serving side into serve and the other into bump, then passes side and type on
// unchanged. The listener records the server's state to show that it was set first.
TEST_P(BallEventServeSide, SetsServeAndBumpThenRaises) {
  const bool p1 = GetParam();
  BallWorld w;
  BallEvent* b = w.MakeBall();
  std::vector<std::pair<bool, int>> raised;
  ActionState serverSeen = ActionState::none;
  auto sub = b->StartServeEvent.Subscribe([&](bool side, int type) {
    raised.emplace_back(side, type);
    serverSeen = side ? b->P1State : b->P2State;
  });
  b->StartServeEventCaller(p1, 3);
  EXPECT_EQ(p1 ? b->P1State : b->P2State, ActionState::serve);
  EXPECT_EQ(p1 ? b->P2State : b->P1State, ActionState::bump);
  EXPECT_EQ(serverSeen, ActionState::serve) << "states are set before the event";
  EXPECT_EQ(raised, (std::vector<std::pair<bool, int>>{{p1, 3}}));
}

INSTANTIATE_TEST_SUITE_P(Sides, BallEventServeSide, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "Side1" : "Side2"); });

// The subscription ends with the inner block. The call then finds no listener, and side 2 keeps
// its default state instead of going to serve.
TEST(BallEventServe, UnsubscribedListenerIsNotCalledAndServeIsOff) {
  BallWorld w;
  BallEvent* b = w.MakeBall();
  int calls = 0;
  {
    auto sub = b->StartServeEvent.Subscribe([&](bool, int) { ++calls; });
  }
  b->StartServeEventCaller(false, 1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(b->P2State, ActionState::none);
}

// The two display flags are the expected outcome: a side has a display if it is human and the
// match is not a reward game.
struct PopUpCase {
  bool p1Human, p2Human, reward;
  bool p1Display, p2Display;
};

void PrintTo(const PopUpCase& c, std::ostream* os) {
  *os << "side 1 " << (c.p1Human ? "human" : "computer") << ", side 2 " << (c.p2Human ? "human" : "computer")
      << (c.reward ? ", reward game" : "");
}

std::string PopUpCaseName(const ::testing::TestParamInfo<PopUpCase>& p) {
  return std::string(p.param.p1Human ? "P1Human" : "P1Computer") +
         (p.param.p2Human ? "_P2Human" : "_P2Computer") + (p.param.reward ? "_Reward" : "");
}

class BallEventPopUps : public ::testing::TestWithParam<PopUpCase> {};

// The displays are made by the time MakeBall returns. Each side's display has its own layer, 9 for
// side 1 and 10 for side 2.
TEST_P(BallEventPopUps, DisplaysOnlyForHumanSides) {
  const PopUpCase& c = GetParam();
  BallWorld w(c.p1Human, c.p2Human);
  BallEvent* b = w.MakeBall(c.reward);
  // Fatal on a mismatch, because the blocks below dereference the displays that the case promises.
  ASSERT_EQ(static_cast<bool>(b->P1_popUpText), c.p1Display);
  ASSERT_EQ(static_cast<bool>(b->P2_popUpText), c.p2Display);
  if (c.p1Display) {
    engine::GameObject* d = b->P1_popUpText->gameObject();
    EXPECT_EQ(d->name(), "P1_popUpText");
    EXPECT_EQ(d->layer(), 9);
    EXPECT_EQ(d->transform().position(), glm::vec3(0.0f));
    // The constructor takes w first, so this is the identity rotation, and a dot product of 1
    // between unit quaternions means that they are equal.
    EXPECT_NEAR(glm::dot(d->transform().rotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-6f);
  }
  if (c.p2Display) {
    engine::GameObject* d = b->P2_popUpText->gameObject();
    EXPECT_EQ(d->name(), "P2_popUpText");
    EXPECT_EQ(d->layer(), 10);
    // Half a turn about the vertical: it faces -z, towards side 2's camera.
    const glm::vec3 forward = d->transform().forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
  }
  // A call for a side without a display is silent, for either side.
  for (bool side : {true, false}) {
    b->PopUpTextStart(side, {1, 2, 3}, "IN");
    auto& display = side ? b->P1_popUpText : b->P2_popUpText;
    if (display) {
      EXPECT_EQ(display->shownText(), "IN");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sides, BallEventPopUps,
                         ::testing::Values(PopUpCase{true, false, false, true, false},    // single player
                                           PopUpCase{true, true, false, true, true},      // two players
                                           PopUpCase{false, false, false, false, false},  // computer only
                                           PopUpCase{false, true, false, false, true},
                                           PopUpCase{true, true, true, false, false}),
                         PopUpCaseName);  // reward game

// Both sides are human here, so the missing template alone explains the missing displays.
TEST(BallEventPopUps, NoTemplateMakesNoDisplay) {
  BallWorld w(true, true);
  BallEvent* b = w.MakeBall(false, /*withTemplate=*/false);
  EXPECT_FALSE(b->P1_popUpText);
  EXPECT_FALSE(b->P2_popUpText);
  b->PopUpTextStart(true, {0, 0, 0}, "ACE");  // silent, no crash
}

// Activation is also when wiring takes place, so it must not create a second pair. The unchanged
// object count rules out a leftover copy that the pointer comparison alone would miss.
TEST(BallEventPopUps, ReactivationKeepsTheDisplaysItMade) {
  BallWorld w(true, true);
  BallEvent* b = w.MakeBall();
  game::popUpTextControl* first = b->P1_popUpText.Get();
  const int objects = w.world.scenes().GetActiveScene()->objectCount();
  b->gameObject()->SetActive(false);
  b->gameObject()->SetActive(true);
  EXPECT_EQ(b->P1_popUpText.Get(), first);
  EXPECT_EQ(w.world.scenes().GetActiveScene()->objectCount(), objects);
}

TEST(BallEventPopUps, CallMovesShowsReplaysAndSetsText) {
  BallWorld w(true, true);
  BallEvent* b = w.MakeBall();
  game::popUpTextControl* d = b->P2_popUpText.Get();
  // Hidden first, so that the call has to switch the display on as well as move it and set its
  // text.
  d->gameObject()->SetActive(false);
  w.Frames(90);  // an earlier call's animation has run out
  b->PopUpTextStart(false, {5, 20, 30}, "OUT");
  EXPECT_TRUE(d->gameObject()->activeSelf());
  EXPECT_EQ(d->transform()->position(), glm::vec3(5, 20, 30));
  EXPECT_EQ(d->shownText(), "OUT");
  ASSERT_TRUE(d->anim);
  EXPECT_TRUE(d->anim->isPlaying());
  EXPECT_EQ(d->anim->time(), 0.0f);
  // Lets the animation advance, so that a time of zero after the next call means a restart.
  w.Frames(30);
  b->PopUpTextStart(false, {0, 0, 0}, "NET");
  EXPECT_EQ(d->anim->time(), 0.0f) << "each call plays the animation from its start";
  EXPECT_EQ(d->shownText(), "NET");
  EXPECT_EQ(b->P1_popUpText->shownText(), "") << "the other side's view is untouched";
}

// The board has its own entry point and takes only a text. It is optional, and the first call runs
// without one.
TEST(BallEventPopUps, RefereeBoardRepeatsTheCall) {
  BallWorld w;
  BallEvent* b = w.MakeBall();
  b->Referee_Board_On("ACE");  // no board: nothing happens
  b->referee_Board = balltest::MakePopUp({0, 40, 0}, glm::quat(1, 0, 0, 0));
  w.Frames(20);
  b->Referee_Board_On("4 HITS");
  EXPECT_EQ(b->referee_Board->shownText(), "4 HITS");
  EXPECT_TRUE(b->referee_Board->anim->isPlaying());
  EXPECT_EQ(b->referee_Board->anim->time(), 0.0f);
  EXPECT_EQ(b->referee_Board->anim->playCount(), 1);
}

// A grounded ball marks the rally as dead. The fixed step then releases control and sets the time
// scale back to 1, while dampTime keeps its value.
TEST(BallEventStep, DeadRallyFreesTheBallAndRestoresTimeScale) {
  BallWorld w;
  BallEvent* b = w.MakeBall();
  w.Frames(1);
  b->inControl = true;
  b->ballgrounded = true;
  b->dampTime = 0.3f;
  engine::Time::timeScale = 0.3f;
  // Fixed steps follow scaled time: at 0.3, a step of 0.02 seconds takes about 0.067 seconds of
  // real time, so a single frame may not contain one.
  w.Frames(4);  // enough real time for a fixed step under slow motion
  EXPECT_FALSE(b->inControl);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_FLOAT_EQ(b->dampTime, 0.3f) << "the damping clock stands while the rally is dead";
}

// While the ball is in play, each fixed step takes 0.02 off dampTime, so five steps lower it by
// 0.1. The steps are counted from the world instead of being derived from the number of frames.
TEST(BallEventStep, LiveRallyCountsDampTimeDownByTheFixedStep) {
  BallWorld w;
  BallEvent* b = w.MakeBall();
  b->dampTime = 0.21f;
  engine::Time::timeScale = 0.5f;
  w.Frames(1);
  const float damp0 = b->dampTime;
  const long long steps0 = w.world.coroutines().FixedSteps();
  w.Frames(12);
  const long long steps = w.world.coroutines().FixedSteps() - steps0;
  ASSERT_GT(steps, 0);
  // Fewer than ten steps keep the clock above zero. Beyond that it would stop, and the straight
  // subtraction below would no longer hold.
  ASSERT_LT(steps, 10);
  EXPECT_NEAR(b->dampTime, damp0 - 0.02f * static_cast<float>(steps), 1e-5f);
  EXPECT_EQ(engine::Time::timeScale, 0.5f) << "a live rally leaves slow motion alone";
  w.Frames(60);
  EXPECT_LE(b->dampTime, 0.0f);
  // The last step may go past zero, but by less than one step: from 0.21, the eleventh step ends
  // near -0.01 and the countdown stops there.
  EXPECT_GT(b->dampTime, -0.02f) << "stops once it has run out";
}

}  // namespace
