// The setter options: what each option aims and sends, and the computer's
// own choice when its setter is picked for the second ball.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "control/InputTouchManager.h"
#include "control/Setter_Ring_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "match/ScoreTestKit.h"

namespace {

using game::ActionState;
using game::InputTouchManager;

// One event the ball raised, whether a move or a selection, with the arguments the tests compare.
struct Sent {
  std::string kind;  // "move" or "select"
  bool p1;
  ActionState state;
  glm::vec3 at;
};

// A match in which side 1's setter is about to play the ball, with the touch manager and the
// options panel wired to it. Both sides are played by the computer unless a test says otherwise.
// Tests call an option's handler or raise the ring event, then read the ball's aim and the events
// gathered in `sent`.
class SetterWorld : public scoretest::MatchWorld {
 public:
  explicit SetterWorld(bool p1Human = false, bool p2Human = false) : MatchWorld(p1Human, p2Human) {
    engine::GameObject* go = engine::GameObject::Create("InputTouchManager");
    // Kept inactive while it is wired, so the components come alive at SetActive(true) below with
    // their ball and ring references already in place.
    go->SetActive(false);
    input = go->AddComponent<InputTouchManager>();
    input->ballEvent = ball;
    input->TossPosRing = engine::GameObject::Create("TossPosRing", &go->transform());
    input->TossPosRing->SetActive(false);
    engine::GameObject* ring = engine::GameObject::Create("SetterRing", &go->transform());
    manager = ring->AddComponent<game::Setter_Ring_Manager>();
    manager->ballEvent = ball;
    input->SetterRing = ring;
    input->setterRingManager = manager;
    go->SetActive(true);
    // Both subscriptions append to the same vector, which keeps the order between a move and a
    // selection; the quick-spike checks depend on that order. The unnamed bool of the move event
    // is not recorded.
    moves = ball->MoveNowEvent.Subscribe([this](bool p1, ActionState s, bool, glm::vec3 at) {
      sent.push_back({"move", p1, s, at});
    });
    selects = ball->SelectGoEvent.Subscribe([this](bool p1, ActionState s, glm::vec3 at) {
      sent.push_back({"select", p1, s, at});
    });
    ball->EndPoint = glm::vec3(10.0f, 30.0f, -9.0f);  // where the setter plays the ball
    ball->P1Turn = true;
    ball->P1State = ActionState::setterToss;
    // Gives the new components one frame before a test acts on them.
    Frames(1);
  }

  InputTouchManager* input = nullptr;
  game::Setter_Ring_Manager* manager = nullptr;
  std::vector<Sent> sent;

 private:
  // Declared after `sent`, so they are destroyed before the vector their callbacks write to.
  engine::Subscription moves, selects;
};

TEST(SetterOptions, PanelHidesItselfOnCreation) {
  SetterWorld w;
  // The fixture never switches the ring off itself, so finding it inactive shows that its manager
  // closed it.
  EXPECT_FALSE(w.input->SetterRing->activeSelf());
}

TEST(SetterOptions, FrontRowSetAtTheTouchedXHighAndCloseToTheNet) {
  SetterWorld w;
  // The handlers take the pressed object and the touched x. No object is needed here, and 12.5
  // must come back unchanged as the aim's x.
  w.input->Setter_FrontRowPass_Onclick(nullptr, 12.5f);
  EXPECT_FLOAT_EQ(w.ball->TempEndPoint.x, 12.5f);
  EXPECT_FLOAT_EQ(w.ball->TempEndPoint.y, 35.0f);
  // Only a range is checked because the depth varies with the random draw. Side 1's half has
  // negative z, so -10 to -5 is a strip on its own side of the net.
  EXPECT_GE(w.ball->TempEndPoint.z, -10.0f);
  EXPECT_LE(w.ball->TempEndPoint.z, -5.0f);
  EXPECT_EQ(w.ball->P1State, ActionState::setterToss) << "the front-row set leaves the state alone";
  EXPECT_TRUE(w.ball->pressDataInputed);
  ASSERT_EQ(w.sent.size(), 1u);
  EXPECT_EQ(w.sent[0].kind, "move");
  EXPECT_EQ(w.sent[0].state, ActionState::toss);
  EXPECT_EQ(w.sent[0].at, w.ball->EndPoint) << "the setter goes where the ball comes down";
}

// One setter option with the results expected of it. The handler is held as a member pointer, so a
// single test body can drive every option for either side.
struct OptionCase {
  const char* name;
  void (InputTouchManager::*option)(engine::GameObject*, float);
  bool p1;
  ActionState stateAfter;
  float y, nearDepth, farDepth;     // depth from the net; negative: toward the opponent
  std::vector<ActionState> events;  // moves, then a quick attacker's choice
};

class SetterOption : public ::testing::TestWithParam<OptionCase> {};

// Repeats the case over 30 seeds, each with a fresh match, because the aim has random parts and a
// single draw could land inside the range by luck.
TEST_P(SetterOption, AimStateAndEventsByOption) {
  const OptionCase& c = GetParam();
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    SetterWorld w;
    // Seeded after the match is built, so any random numbers drawn during construction do not
    // shift the ones the option draws.
    engine::Random::InitState(seed);
    // The fixture leaves side 1 on the ball; these lines hand the turn and the setter state to the
    // side under test.
    w.ball->P1Turn = c.p1;
    (c.p1 ? w.ball->P1State : w.ball->P2State) = ActionState::setterToss;
    (w.input->*c.option)(nullptr, 0.0f);
    const glm::vec3 aim = w.ball->TempEndPoint;
    // Depth on the own half is positive here.
    const float depth = c.p1 ? -aim.z : aim.z;
    EXPECT_FLOAT_EQ(aim.y, c.y) << c.name;
    EXPECT_GE(depth, c.nearDepth) << c.name;
    EXPECT_LE(depth, c.farDepth) << c.name;
    EXPECT_LE(std::abs(aim.x), 46.0f + 15.0f) << c.name;
    EXPECT_EQ(c.p1 ? w.ball->P1State : w.ball->P2State, c.stateAfter) << c.name;
    EXPECT_TRUE(w.ball->pressDataInputed) << c.name;
    // An ASSERT, because the loop below indexes `sent` by the length of `events` and would read
    // past its end if fewer had arrived.
    ASSERT_EQ(w.sent.size(), c.events.size()) << c.name;
    for (std::size_t i = 0; i < c.events.size(); ++i) {
      EXPECT_EQ(w.sent[i].state, c.events[i]) << c.name;
      EXPECT_EQ(w.sent[i].p1, c.p1) << c.name;
    }
    // Only the quick options list two events: first the setter's move, then the selection of the
    // attacker who must meet the ball at the aim.
    if (c.events.size() == 2) {
      EXPECT_EQ(w.sent[1].kind, "select") << c.name;
      EXPECT_EQ(w.sent[1].at, aim) << "the quick attacker is sent to the set's aim";
    }
  }
}

// Depths count away from the net on the setter's own half, so a dump has negative ones. The range
// -45 to -10 means z from 10 to 45 for side 1 and from -45 to -10 for side 2, which lets both dump
// rows carry the same numbers. The back-row options use 30 to 35, well behind the front row's 5 to
// 10.
INSTANTIATE_TEST_SUITE_P(Options, SetterOption,
                         ::testing::Values(OptionCase{"dump",
                                                      &InputTouchManager::SetterRing_Dump_OnClick,
                                                      true,
                                                      ActionState::dump,
                                                      3.0f,
                                                      -45.0f,
                                                      -10.0f,
                                                      {ActionState::dump}},
                                           OptionCase{"dump by side 2",
                                                      &InputTouchManager::SetterRing_Dump_OnClick,
                                                      false,
                                                      ActionState::dump,
                                                      3.0f,
                                                      -45.0f,
                                                      -10.0f,
                                                      {ActionState::dump}},
                                           OptionCase{"front row",
                                                      &InputTouchManager::Setter_FrontRowPass_Onclick,
                                                      true,
                                                      ActionState::setterToss,
                                                      35.0f,
                                                      5.0f,
                                                      10.0f,
                                                      {ActionState::toss}},
                                           OptionCase{"back row",
                                                      &InputTouchManager::Setter_BackRowPass_Onclick,
                                                      false,
                                                      ActionState::setterToss,
                                                      35.0f,
                                                      30.0f,
                                                      35.0f,
                                                      {ActionState::setterToss}},
                                           OptionCase{"quick spike",
                                                      &InputTouchManager::Setter_QuickSpike_Onclick,
                                                      true,
                                                      ActionState::QuickSpike,
                                                      30.0f,
                                                      5.0f,
                                                      10.0f,
                                                      {ActionState::toss, ActionState::QuickSpike}},
                                           OptionCase{"back-row quick spike",
                                                      &InputTouchManager::Setter_QuickSpike_BackRow_Onclick,
                                                      false,
                                                      ActionState::QuickSpike,
                                                      35.0f,
                                                      30.0f,
                                                      35.0f,
                                                      {ActionState::toss, ActionState::QuickSpike}}),
                         [](const auto& param) {
                           // gtest accepts only letters, digits and underscores in a test name, so
                           // spaces and hyphens are replaced: "back-row quick spike" becomes
                           // "back_row_quick_spike".
                           std::string n = param.param.name;
                           for (char& ch : n)
                             if (ch == ' ' || ch == '-') ch = '_';
                           return n;
                         });

// Where the setter stands and the x values a quick set may then take.
struct QuickCase {
  float setterX;
  std::vector<float> allowed;
};

// The quick set goes 15 units to one side of the setter. From 0 that is 15 or -15, and from 32 it
// is 47 or 17. From 40 the outward choice would be 55, too near the line, so only 25 is left; -40
// mirrors it.
TEST(SetterOptions, ComputerQuickSetGoesBesideTheSetterAndInwardNearTheLines) {
  const std::vector<QuickCase> cases = {
      {40.0f, {25.0f}}, {-40.0f, {-25.0f}}, {0.0f, {15.0f, -15.0f}}, {32.0f, {47.0f, 17.0f}}};
  for (const QuickCase& c : cases) {
    // A case with one allowed place has no second side to wait for, so it starts out satisfied.
    // This also keeps the check after the loop from reading seen[1] when there is only one
    // element.
    bool sawBoth = c.allowed.size() == 1;
    std::vector<bool> seen(c.allowed.size(), false);
    // Each seed gives one choice; across the 20 of them both sides have to turn up at least once.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      SetterWorld w;
      engine::Random::InitState(seed);
      w.ball->EndPoint.x = c.setterX;
      w.input->Setter_QuickSpike_Onclick(nullptr, 0.0f);
      // Exact comparison is sound here, since sums and differences of such small whole numbers
      // have no rounding in a float. One assignment marks both the draw as valid and that side as
      // seen.
      bool ok = false;
      for (std::size_t i = 0; i < c.allowed.size(); ++i)
        if (w.ball->TempEndPoint.x == c.allowed[i]) ok = seen[i] = true;
      EXPECT_TRUE(ok) << "setter at " << c.setterX << " quick set at " << w.ball->TempEndPoint.x;
    }
    if (!sawBoth) sawBoth = seen[0] && seen[1];
    EXPECT_TRUE(sawBoth) << "both sides of the setter at " << c.setterX;
  }
}

// The setter's x of 40 is beyond the limit, so both panels stop at 24. The back-row panel is
// checked in local coordinates, as its whole local position is set, with z at -1.
TEST(SetterOptions, QuickSpikePanelStandsWhereTheSetterPlaysClampedTo24) {
  SetterWorld w;
  engine::GameObject* quick = engine::GameObject::Create("QuickSpike", &w.input->SetterRing->transform());
  engine::GameObject* backQuick =
      engine::GameObject::Create("QuickSpike_BackRow", &w.input->SetterRing->transform());
  w.manager->SetterRing_QuickSpike = quick;
  w.manager->SetterRing_QuickSpike_BackRow = backQuick;
  w.ball->EndPoint.x = 40.0f;
  w.manager->Locate_QuickSpike_Button();
  EXPECT_FLOAT_EQ(quick->transform().position().x, 24.0f);
  EXPECT_EQ(backQuick->transform().localPosition(), glm::vec3(24.0f, 0.0f, -1.0f));
}

// A sweep of 100 in 1.25 s is 80 a second, or 1.6 for each 0.02 s step.
TEST(SetterOptions, DumpGaugeSweepsInOneAndAQuarterSecondsAndStopsWhenRead) {
  SetterWorld w;
  w.manager->Dump_Power = 0.0f;
  w.manager->DumpPowerOn = true;
  // Calls the step directly rather than running frames, so the result depends on the number of
  // steps alone.
  const auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) w.manager->Dump_Power_On();
  };
  steps(25);  // 0.5 s of 0.02 s steps
  EXPECT_NEAR(w.manager->Dump_Power, 40.0f, 1e-3f);
  steps(40);  // 1.3 s: wrapped at 1.25 s
  // 40 + 40 x 1.6 = 104, and the wrap carries the 4 over instead of restarting at 0.
  EXPECT_NEAR(w.manager->Dump_Power, 4.0f, 1e-3f);
  // Reading the power also switches the gauge off, so the value taken is the one it stops at.
  EXPECT_NEAR(w.manager->Get_Dump_Power(), 4.0f, 1e-3f);
  EXPECT_FALSE(w.manager->DumpPowerOn);
}

// Follows the computer's timing for 40 seeds: nothing at 0.45 s, then a dump, front-row or
// back-row set by 0.55 s. A quick spike stays silent up to 1.45 s and has been sent by 1.6 s.
TEST(SetterOptions, ComputerSetterNeverOpensThePanelAndChoosesWithinOneAndAHalfSeconds) {
  int dumps = 0, front = 0, quick = 0, back = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SetterWorld w;
    engine::Random::InitState(seed);
    // Raised by hand in place of the match, which is how the panel or the computer's choice gets
    // started.
    w.ball->SetterRingOnEvent.Raise(true, ActionState::setterToss);
    EXPECT_FALSE(w.input->SetterRing->activeSelf());
    EXPECT_TRUE(w.sent.empty()) << "the computer thinks for half a second first";
    w.Seconds(0.45f);
    EXPECT_TRUE(w.sent.empty());
    w.Seconds(0.1f);
    if (w.sent.empty()) {
      // Only the quick spike waits a further second.
      w.Seconds(0.9f);
      EXPECT_TRUE(w.sent.empty());
      w.Seconds(0.15f);
      // The quick spike sends a move and a selection, unlike the single event of the other options
      // handled below.
      ASSERT_EQ(w.sent.size(), 2u) << "seed " << seed;
      EXPECT_EQ(w.ball->P1State, ActionState::QuickSpike);
      ++quick;
      continue;
    }
    ASSERT_EQ(w.sent.size(), 1u);
    // With one event sent, its state alone tells the three remaining options apart.
    switch (w.sent[0].state) {
      case ActionState::dump:
        ++dumps;
        break;
      case ActionState::toss:
        ++front;
        break;
      case ActionState::setterToss:
        ++back;
        break;
      default:
        ADD_FAILURE() << "unexpected option";
    }
  }
  // Every option must come up at least once in the 40 seeds, so a choice that can no longer be
  // reached fails here.
  EXPECT_GT(dumps, 0);
  EXPECT_GT(front, 0);
  EXPECT_GT(quick, 0);
  EXPECT_GT(back, 0);
}

TEST(SetterOptions, NoChoiceOnceTheBallHasLanded) {
  SetterWorld w;
  w.ball->ballgrounded = true;
  w.ball->SetterRingOnEvent.Raise(true, ActionState::setterToss);
  // Two seconds outlast the longest wait, the 1.5 s before a quick spike, so an empty list means
  // that no choice was made and not that it is still to come.
  w.Seconds(2.0f);
  EXPECT_TRUE(w.sent.empty());
}

// Side 2 is the person here. The event opens the panel instead of starting the computer's choice,
// and the panel is turned round so that its own +z points along the world's -z.
TEST(SetterOptions, HumanSetterGetsThePanelTurnedToTheSide) {
  SetterWorld w(false, true);
  w.ball->SetterRingOnEvent.Raise(false, ActionState::setterToss);
  EXPECT_TRUE(w.input->SetterRing->activeSelf());
  const glm::vec3 forward = w.input->SetterRing->transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  EXPECT_NEAR(forward.z, -1.0f, 1e-4f);
  w.Seconds(2.0f);
  EXPECT_TRUE(w.sent.empty()) << "a person chooses by tapping";
}

// The ring marks where the ball will come down for a person to see. Each block builds its own
// match, so a ring left showing by one cannot affect the next.
TEST(SetterOptions, TossRingShowsTheComputersSetsButNotItsDumps) {
  {
    SetterWorld w;  // side 2 computer: its sets are shown to the person on side 1
    w.ball->P1Turn = false;
    w.input->Setter_BackRowPass_Onclick(nullptr, 0.0f);
    EXPECT_TRUE(w.input->TossPosRing->activeSelf());
    EXPECT_EQ(w.input->TossPosRing->transform().position(), w.ball->TempEndPoint);
    w.Seconds(2.1f);
    EXPECT_FALSE(w.input->TossPosRing->activeSelf()) << "shown for two seconds";
  }
  {
    // Same side and same viewer as in the block above, so the dump is the only difference that can
    // keep the ring hidden.
    SetterWorld w;
    w.ball->P1Turn = false;
    w.input->SetterRing_Dump_OnClick(nullptr, 0.0f);
    EXPECT_FALSE(w.input->TossPosRing->activeSelf());
  }
  {
    SetterWorld w;  // side 1 computer: nobody needs to see it
    w.input->Setter_FrontRowPass_Onclick(nullptr, 0.0f);
    EXPECT_FALSE(w.input->TossPosRing->activeSelf());
  }
}

}  // namespace
