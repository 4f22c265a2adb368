// A whole match through the score keeper, the statistics panel, the result
// panel and the serve control of two computer sides. The rallies themselves
// are not played here: a stand-in referee gives each served rally to a side
// at random, and stand-ins for the coordinator and the set-break camera pass
// the rally start on. What is checked is that the match flows to its end by
// itself, with a press on each panel's button, under the set rules.
#include <gtest/gtest.h>

#include <vector>

#include "ScoreTestKit.h"
#include "control/InputTouchManager.h"
#include "control/ServeControls.h"
#include "engine/core/Random.h"

namespace {

struct FlowCase {
  int points, sets;
  unsigned seed;
};

void PrintTo(const FlowCase& c, std::ostream* os) {
  *os << c.points << " points, " << c.sets << " sets, seed " << c.seed;
}

std::string FlowCaseName(const ::testing::TestParamInfo<FlowCase>& p) {
  return "Points" + std::to_string(p.param.points) + "_Sets" + std::to_string(p.param.sets) + "_Seed" +
         std::to_string(p.param.seed);
}

class MatchFlow : public ::testing::TestWithParam<FlowCase> {};

TEST_P(MatchFlow, TwoComputerSidesPlayToTheResultPanel) {
  const FlowCase& c = GetParam();
  engine::Random::InitState(c.seed);
  scoretest::ScoreWorld w(false, false, c.points, c.sets);

  engine::GameObject* go = engine::GameObject::Create("InputTouchManager");
  go->SetActive(false);
  auto* input = go->AddComponent<game::InputTouchManager>();
  input->ballEvent = w.ball;
  game::MakeServeControls(*input, nullptr, &engine::GameObject::Create("Canvas")->transform());
  go->SetActive(true);

  // Stand-ins: the coordinator raises the rally start, the set-break camera
  // resumes play, the referee gives the served rally to a side.
  std::vector<bool> firstServers;
  bool newSet = true;
  auto lineUps = w.ball->PlayerSetup_BeforeStartEvent.Subscribe([&] {
    if (newSet) firstServers.push_back(w.ball->P1Turn);
    newSet = false;
    game::BallEvent::GameStartEvent.Raise();
  });
  auto setBreak = w.ball->GameSet_End_Event.Subscribe([&] {
    newSet = true;
    w.ball->GameStartEventCaller();
  });
  int served = 0;
  auto referee = w.ball->StartServeEvent.Subscribe([&](bool, int) {
    ++served;
    (engine::Random::Range(0, 2) == 0 ? w.ball->P1GetScoreEvent : w.ball->P2GetScoreEvent).Raise();
  });

  w.ball->GameStartEventCaller();  // the first rally, once the line-ups are confirmed
  int pressedNext = 0;
  int waitedOnPanel = 0;
  for (int frame = 0; frame < 60 * 60 * 60 && w.backToMenu == 0; ++frame) {
    w.Frames(1);
    engine::Button* button = w.statsPanel.panel->activeSelf() ? w.statsPanel.nextButton
                             : w.result.panel->activeSelf()   ? w.result.button
                                                              : nullptr;
    // A person, or the headless run, presses the panel's button a second later.
    waitedOnPanel = button ? waitedOnPanel + 1 : 0;
    if (button && waitedOnPanel == 60) {
      pressedNext += button == w.statsPanel.nextButton;
      EXPECT_TRUE(button->Click());
    }
  }

  ASSERT_EQ(w.backToMenu, 1) << "the match reached its end";
  game::GameScoreManager& s = *w.score;
  EXPECT_TRUE(s.Endgame);
  const int setsPlayed = s.P1Set + s.P2Set;
  EXPECT_EQ(std::max(s.P1Set, s.P2Set), c.sets / 2 + 1);
  EXPECT_EQ(pressedNext, setsPlayed - 1);
  EXPECT_EQ(w.setEndEvents, setsPlayed - 1);
  ASSERT_EQ(static_cast<int>(firstServers.size()), setsPlayed);
  int total = 0;
  for (int set = 0; set < setsPlayed; ++set) {
    EXPECT_EQ(firstServers[static_cast<std::size_t>(set)], set % 2 == 0) << "set " << set + 1;
    const int a = s.P1_scores[static_cast<std::size_t>(set)];
    const int b = s.P2_scores[static_cast<std::size_t>(set)];
    const bool deciding = set == c.sets - 1;
    const int target = deciding && c.points >= 21 ? 15 : c.points;
    const int high = std::max(a, b);
    const int low = std::min(a, b);
    EXPECT_GE(high, target) << "set " << set + 1;
    EXPECT_TRUE(high == target ? low <= target - 2 : high - low == 2) << a << "-" << b;
    total += a + b;
  }
  EXPECT_EQ(served, total) << "every point came from one served rally";
}

// Seeds 1 and 4 go to a fifth set.
INSTANTIATE_TEST_SUITE_P(Matches, MatchFlow,
                         ::testing::Values(FlowCase{11, 5, 1}, FlowCase{25, 5, 4}, FlowCase{5, 5, 3},
                                           FlowCase{21, 3, 11}, FlowCase{11, 1, 5}),
                         FlowCaseName);

}  // namespace
