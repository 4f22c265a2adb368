/*
 * Covers the start of a serve, from the game-start event through the prompt and its buttons to the
 * toss, the power ring and the serve event, with persons and computers on either side. A shared
 * world wires the input manager to a match and records serve events and power ring calls in lists
 * that the tests read back. Tests enter by raising the game-start event, by clicking a built
 * button, or by calling the manager directly when only one step matters. The time scale and the
 * random generator are static, so tests that depend on a certain value set it themselves.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "control/InputTouchManager.h"
#include "control/ServeControls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "match/ScoreTestKit.h"

namespace {

using game::InputTouchManager;

class ServeWorld : public scoretest::MatchWorld {
 public:
  // The manager's object is inactive until its ball, screen side, controls and power ring link are
  // set, so activation finds them all. No camera is given, which leaves the screen side as passed
  // in.
  ServeWorld(bool p1Human, bool p2Human, bool screenP1 = true) : MatchWorld(p1Human, p2Human) {
    sound->whristle = "whistle";
    engine::GameObject* go = engine::GameObject::Create("InputTouchManager");
    go->SetActive(false);
    input = go->AddComponent<InputTouchManager>();
    input->ballEvent = ball;
    input->P1input = screenP1;
    scoreboard = engine::GameObject::Create("scoreboard");
    ui = game::MakeServeControls(*input, scoreboard, &engine::GameObject::Create("Canvas")->transform());
    // Only the call is recorded, so the tests can check whether and when the ring is asked for
    // without building one.
    input->PowerRingOnLink = [this](bool p1) { powerRings.push_back(p1); };
    go->SetActive(true);
    serves = ball->StartServeEvent.Subscribe([this](bool p1, int type) { served.emplace_back(p1, type); });
    Frames(1);
  }
  // A reference that is empty counts as hidden, so callers need no null check of their own.
  bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }

  InputTouchManager* input = nullptr;
  engine::GameObject* scoreboard = nullptr;
  game::ServeControlsUI ui;
  std::vector<bool> powerRings;
  // Each entry holds whether side 1 served and the serve type. The list grows until a test clears
  // it.
  std::vector<std::pair<bool, int>> served;

 private:
  engine::Subscription serves;
};

// The first four fields describe the situation: whose screen it is, who serves and which sides are
// persons. The rest is what must be seen after the game-start event.
struct PromptCase {
  bool screenP1, serverP1, p1Human, p2Human;
  bool prompt, serveButton, tapButton;
  int coin;  // 0 none, 1 P1_Is3_Blockers, 2 P2_Is3_Blockers
};

class ServePrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(ServePrompt, ByScreenServerAndTheServersControl) {
  const PromptCase& c = GetParam();
  ServeWorld w(c.p1Human, c.p2Human, c.screenP1);
  w.ball->P1Turn = c.serverP1;
  // Both buttons start in the opposite of their expected state, so a manager that leaves them
  // alone cannot pass.
  w.input->Serve_button->SetActive(!c.serveButton);
  w.input->Tap_button->SetActive(!c.tapButton);
  // The coin is the next draw of the seeded generator.
  engine::Random::InitState(99);
  // The draw is made once to learn its result, then the generator is seeded again so that the
  // manager's own first draw gives the same one.
  const bool coin = engine::Random::Range(0, 2) == 0;
  engine::Random::InitState(99);
  // Both flags start opposite to the coin, so a flag that was written can be told from one left
  // alone. With a true coin both begin false, and a row marked 2 expects only the second to become
  // true.
  w.ball->P1_Is3_Blockers = !coin;
  w.ball->P2_Is3_Blockers = !coin;

  game::BallEvent::GameStartEvent.Raise();

  EXPECT_EQ(w.Shown(w.input->clickTServe), c.prompt);
  // Without a prompt the state of its two buttons does not matter, so it is not pinned down.
  if (c.prompt) {
    EXPECT_EQ(w.Shown(w.input->Serve_button), c.serveButton);
    EXPECT_EQ(w.Shown(w.input->Tap_button), c.tapButton);
  }
  EXPECT_EQ(w.ball->P1_Is3_Blockers, c.coin == 1 ? coin : !coin);
  EXPECT_EQ(w.ball->P2_Is3_Blockers, c.coin == 2 ? coin : !coin);
  EXPECT_TRUE(w.Shown(w.input->Subs_button));
  EXPECT_FALSE(w.scoreboard->activeSelf());
  EXPECT_EQ(w.sound->efxSource.clip, "whistle");
  // Three seconds outlast the two after which a pair of computers would serve by themselves.
  w.Seconds(3.0f);
  EXPECT_TRUE(w.served.empty()) << "a person starts this serve";
}

// A person serving on their own screen gets the serve button, and a computer serving against the
// screen's person gets the tap button. There is no prompt when the other side's person serves, or
// when the screen's own side is a computer.
INSTANTIATE_TEST_SUITE_P(Table, ServePrompt,
                         ::testing::Values(PromptCase{true, true, true, false, true, true, false, 0},
                                           PromptCase{true, true, false, true, false, false, false, 2},
                                           PromptCase{true, false, true, true, false, false, false, 0},
                                           PromptCase{true, false, true, false, true, false, true, 2},
                                           PromptCase{false, true, true, true, false, false, false, 0},
                                           PromptCase{false, true, false, true, true, false, true, 1},
                                           PromptCase{false, false, false, true, true, true, false, 1},
                                           PromptCase{false, false, true, false, false, false, false, 0}),
                         [](const auto& p) {
                           // The test framework needs unique names made of letters and digits, so
                           // the four inputs are spelled out, as in Screen1Server1PersonComputer.
                           const PromptCase& c = p.param;
                           const auto who = [](bool human) { return human ? "Person" : "Computer"; };
                           return std::string(c.screenP1 ? "Screen1" : "Screen2") + "Server" +
                                  (c.serverP1 ? "1" : "2") + who(c.p1Human) + who(c.p2Human);
                         });

// At half speed two seconds of game time take four real ones: 3.9 real seconds give 1.95 and the
// next 0.2 bring it to 2.05. The second rally shows that the wait starts afresh and yields one
// serve again.
TEST(ServeControl, TwoComputersServeByThemselvesAfterTwoSecondsOfGameTime) {
  ServeWorld w(false, false);
  engine::Time::timeScale = 0.5f;
  for (int rally = 0; rally < 2; ++rally) {
    w.served.clear();
    // The serve shows the scoreboard, so it is hidden again to make the check below count in both
    // rallies.
    w.scoreboard->SetActive(false);
    game::BallEvent::GameStartEvent.Raise();
    EXPECT_FALSE(w.Shown(w.input->clickTServe));
    EXPECT_FALSE(w.Shown(w.input->Subs_button));
    w.Seconds(3.9f);
    EXPECT_TRUE(w.served.empty()) << "3.9 s of real time is under 2 s of game time";
    w.Seconds(0.2f);
    ASSERT_EQ(w.served.size(), 1u);
    EXPECT_TRUE(w.served[0].first);
    EXPECT_TRUE(w.served[0].second == 2 || w.served[0].second == 3);
    EXPECT_TRUE(w.scoreboard->activeSelf());
    EXPECT_EQ(w.ball->P1State, game::ActionState::serve);
    EXPECT_EQ(w.ball->P2State, game::ActionState::bump);
  }
  engine::Time::timeScale = 1.0f;
  EXPECT_TRUE(w.powerRings.empty()) << "no power ring for a computer server";
}

TEST(ServeControl, RewardGameOnlyShowsThePrompt) {
  ServeWorld w(false, false);
  w.ball->IsRewardGame = true;
  // The scoreboard is shown beforehand to prove that a reward game leaves it up, where an ordinary
  // game start hides it. Two computers would also serve after two seconds in an ordinary game.
  w.scoreboard->SetActive(true);
  game::BallEvent::GameStartEvent.Raise();
  EXPECT_TRUE(w.Shown(w.input->clickTServe));
  EXPECT_TRUE(w.scoreboard->activeSelf());
  EXPECT_EQ(w.sound->efxSource.playCount, 0);
  w.Seconds(3.0f);
  EXPECT_TRUE(w.served.empty());
}

TEST(ServeControl, TwoPlayerGameHidesNoSubstitutionControl) {
  ServeWorld w(true, true);
  // This flag makes the difference, not the two persons: the prompt table has rows with two
  // persons where the substitution button is shown.
  w.data->gameData->Is2playGame = true;
  w.input->Subs_button->SetActive(false);
  game::BallEvent::GameStartEvent.Raise();
  EXPECT_FALSE(w.Shown(w.input->Subs_button)) << "not shown in a two-player game";
}

TEST(ServeControl, RandomTypeIsFloatOrJumpWithEqualChance) {
  ServeWorld w(true, false);
  int jumps = 0;
  for (int i = 0; i < 400; ++i) {
    // Type 0 asks for a random choice. Of 400 draws 200 jumps are expected with a standard
    // deviation of 10, so the limits below lie five deviations away on either side.
    w.input->ServeNow(0);
    ASSERT_TRUE(w.input->serveType == 2 || w.input->serveType == 3);
    jumps += w.input->serveType == 3;
  }
  EXPECT_GT(jumps, 150);
  EXPECT_LT(jumps, 250);
}

TEST(ServeControl, FirstServeOfASetStartsItExactlyUnderTheSubstitutionRule) {
  for (bool rule : {true, false}) {
    ServeWorld w(true, false);
    w.data->gameData->Subs_rule = rule;
    // The flag starts opposite to the expected result, so the call has to write it in both cases,
    // to true under the rule and to false without it.
    w.data->gameData->GameSet_Started = !rule;
    w.input->ServeNow(2);
    EXPECT_EQ(w.data->gameData->GameSet_Started, rule);
  }
}

TEST(ServeControl, ServeButtonsStartTheServeOfTheSideInTurn) {
  ServeWorld w(true, false);
  w.ball->P1Turn = true;
  game::BallEvent::GameStartEvent.Raise();
  // Going through the built button tests its wiring too: it must pass type 3 and the side in turn,
  // then swap the prompt for the scoreboard.
  ASSERT_TRUE(w.ui.jumpServeButton->Click());
  ASSERT_EQ(w.served.size(), 1u);
  EXPECT_EQ(w.served[0], std::make_pair(true, 3));
  EXPECT_FALSE(w.Shown(w.input->clickTServe));
  EXPECT_TRUE(w.scoreboard->activeSelf());
}

// The offset is added to the ball's x and z, but its y is an absolute height.
struct TossCase {
  int type;
  bool p1;
  glm::vec3 offset;
  float duration;
};

class ServeToss : public ::testing::TestWithParam<TossCase> {};

TEST_P(ServeToss, FromWhereTheBallIs) {
  const TossCase& c = GetParam();
  ServeWorld w(true, true);
  w.ball->gameObject()->transform().SetPosition({10.0f, 3.0f, -95.0f});
  w.ball->P1Turn = c.p1;
  // An odd value that no toss uses, so a duration still at 9 means that no toss was set up.
  w.ball->duration = 9.0f;
  w.input->ServeNow(c.type);
  EXPECT_FLOAT_EQ(w.ball->duration, c.duration);
  // The ball's own height of 3 is left out. For type 3 on side 1 the end point is (10 + 1, 30, -95
  // + 15) = (11, 30, -80). A type without a toss must leave the end point at zero.
  const glm::vec3 expected = c.duration == 9.0f ? glm::vec3(0.0f) : glm::vec3(10.0f, 0.0f, -95.0f) + c.offset;
  EXPECT_NEAR(w.ball->EndPoint.x, expected.x, 1e-4f);
  EXPECT_NEAR(w.ball->EndPoint.y, expected.y, 1e-4f);
  EXPECT_NEAR(w.ball->EndPoint.z, expected.z, 1e-4f);
}

// Side 2 mirrors side 1: x and z change sign while height and duration stay the same. Type 5
// stands for a type that has no toss.
INSTANTIATE_TEST_SUITE_P(Types, ServeToss,
                         ::testing::Values(TossCase{3, true, {1.0f, 30.0f, 15.0f}, 2.3f},
                                           TossCase{3, false, {-1.0f, 30.0f, -15.0f}, 2.3f},
                                           TossCase{2, true, {2.0f, 23.0f, -4.8f}, 1.8f},
                                           TossCase{2, false, {-2.0f, 23.0f, 4.8f}, 1.8f},
                                           TossCase{5, true, {0.0f, 0.0f, 0.0f}, 9.0f}),
                         [](const auto& p) {
                           return "Type" + std::to_string(p.param.type) + (p.param.p1 ? "Side1" : "Side2");
                         });

struct RingCase {
  int type;
  float wait;
};

class ServePowerRing : public ::testing::TestWithParam<RingCase> {};

// The ring must be absent 0.05 seconds before its time and present 0.05 after it. If the wait
// followed the time scale of 0.3, the 1.2 seconds would stretch to 4.
TEST_P(ServePowerRing, ComesAfterTheTossInRealTime) {
  const RingCase& c = GetParam();
  ServeWorld w(true, false);
  engine::Time::timeScale = 0.3f;  // slow motion does not stretch it
  w.input->ServeNow(c.type);
  w.Seconds(c.wait - 0.05f);
  EXPECT_TRUE(w.powerRings.empty());
  w.Seconds(0.1f);
  EXPECT_EQ(w.powerRings, std::vector<bool>{true});
  engine::Time::timeScale = 1.0f;
}

INSTANTIATE_TEST_SUITE_P(Types, ServePowerRing, ::testing::Values(RingCase{3, 1.2f}, RingCase{2, 0.8f}),
                         [](const auto& p) { return "Type" + std::to_string(p.param.type); });

TEST(ServeControl, HumanServerSeesTheTutorialTipBeforeTheToss) {
  ServeWorld w(true, false);
  w.data->gameData->tutorial_On = true;
  std::vector<int> tips;
  int framesLeft = 30;
  w.input->Tutorial_GameStart_ClickLink = [&tips](int tip) { tips.push_back(tip); };
  // The value is tested before it is lowered, so the tip counts as playing for 30 calls and then
  // ends. The toss has to keep asking until it hears false.
  w.input->TutorialAnimPlayingLink = [&framesLeft] { return framesLeft-- > 0; };
  w.input->ServeNow(3);
  EXPECT_EQ(tips, std::vector<int>{0});
  EXPECT_FLOAT_EQ(w.ball->duration, 0.0f) << "the toss waits for the tip";
  w.Seconds(1.0f);
  EXPECT_FLOAT_EQ(w.ball->duration, 2.3f);
}

TEST(ServeControl, ComputerServerStartedByTheTapGetsNoPowerRing) {
  ServeWorld w(true, false);
  w.ball->P1Turn = false;
  game::BallEvent::GameStartEvent.Raise();
  ASSERT_TRUE(w.ui.tapButton->Click());
  ASSERT_EQ(w.served.size(), 1u);
  EXPECT_FALSE(w.served[0].first);
  // Two seconds is longer than either ring wait, 0.8 or 1.2, so a ring asked for by mistake would
  // have shown up.
  w.Seconds(2.0f);
  EXPECT_TRUE(w.powerRings.empty());
}

}  // namespace

#include "control/cameraMoveEventListener.h"
#include "engine/render/Camera.h"

namespace {

// A person who steers side 2 alone: the camera stands on side 2, and so do
// the touches and the serve prompt.
TEST(ServeControl, OnePersonOnSideTwoServesFromTheCamerasSide) {
  // Neither the camera's side nor the input's side is written in this test. Both have to follow
  // from a match in which only side 2 is a person, with the manager given the camera to work from.
  scoretest::MatchWorld w(false, true);
  engine::GameObject* camObject = engine::GameObject::Create("Main Camera");
  auto* camera = camObject->AddComponent<engine::Camera>();
  auto* view = camObject->AddComponent<game::cameraMoveEventListener>();
  view->ballEvent = w.ball;
  engine::GameObject* go = engine::GameObject::Create("InputTouchManager");
  go->SetActive(false);
  auto* input = go->AddComponent<InputTouchManager>();
  input->ballEvent = w.ball;
  input->cam = camera;
  game::MakeServeControls(*input, engine::GameObject::Create("scoreboard"),
                          &engine::GameObject::Create("Canvas")->transform());
  go->SetActive(true);
  w.Frames(1);
  ASSERT_FALSE(view->P1Cam);
  EXPECT_FALSE(input->P1input);
  w.ball->P1Turn = false;
  input->ServePanel_On();
  EXPECT_TRUE(input->Serve_button->activeSelf()) << "side 2's person gets the serve prompt";
  EXPECT_FALSE(input->Tap_button->activeSelf());
}

}  // namespace
