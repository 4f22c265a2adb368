/*
 * Scores points in a ScoreWorld and checks what the score keeper makes of them: sets, labels, the
 * change of sides, the result panel, prizes and the cup and league records. Much of this comes
 * after a delay, so tests score first, then run frames or seconds, then look. The rules with many
 * cases are tables of rows, each run in a world of its own. The saving tests also put a progress
 * service in place before the last point, because the match end writes through it.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ScoreTestKit.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "save/SaveManager.h"
#include "services/ProgressService.h"
#include "support/TempFolder.h"

namespace {

using scoretest::ScoreWorld;

TEST(GameScoreManagerStart, TakesTheMatchFromTheSettings) {
  // The arguments are whether side 1 and side 2 are human, then the points for a set and the
  // number of sets. Best of 5 needs 3 sets, the smallest majority.
  ScoreWorld w(true, false, 21, 5);
  EXPECT_EQ(w.score->TotalSet, 5);
  EXPECT_EQ(w.score->PointToWin_Set, 21);
  EXPECT_EQ(w.score->Set_To_Win, 3);
  EXPECT_EQ(w.score->P1_scores, std::vector<int>(5, 0));
  EXPECT_EQ(w.score->P2_scores, std::vector<int>(5, 0));
  EXPECT_EQ(w.data->gameData->GameSet, 1);
  EXPECT_EQ(w.data->gameData->P1_TimeOut, 2);
  EXPECT_EQ(w.data->gameData->P2_TimeOut, 2);
  EXPECT_TRUE(w.score->WhoWinText) << "taken from the result panel's first child";
  EXPECT_EQ(w.fades, 1);
}

TEST(GameScoreManagerStart, FindsTheMatchBallWhenTheSceneLeftItUnwired) {
  scoretest::MatchWorld w;
  auto* keeper = engine::GameObject::Create("Keeper")->AddComponent<game::GameScoreManager>();
  // The keeper looks for the ball when it starts, so one frame must run before the link can be
  // checked.
  w.Frames(1);
  EXPECT_EQ(keeper->ballEvent.Get(), w.ball);
  // Raising the ball's own event shows that the keeper has also subscribed to it, not just stored
  // the pointer.
  w.ball->P2GetScoreEvent.Raise();
  EXPECT_EQ(keeper->P2Score, 1);
  EXPECT_FALSE(w.ball->P1Turn);
}

// One row: the match settings, the sets already played and the points the next set should go to.
struct TargetCase {
  int points, sets, setsPlayed, target;
};

// GoogleTest finds PrintTo by argument lookup and uses it in failure messages, in place of a dump
// of the struct's bytes.
void PrintTo(const TargetCase& c, std::ostream* os) {
  *os << c.points << " points, " << c.sets << " sets, after " << c.setsPlayed << ": to " << c.target;
}

class GameScoreManagerTarget : public ::testing::TestWithParam<TargetCase> {};

// The shorter target needs three things: the last possible set, a match of more than one set and a
// normal target above 15. So 25 points at 1-1 in a best of 3 gives 15, a single set stays at 25,
// and 11 points stay at 11.
TEST_P(GameScoreManagerTarget, DecidingSetOfALongMatchIsPlayedTo15) {
  const TargetCase& c = GetParam();
  ScoreWorld w(true, false, c.points, c.sets);
  // Shares out the sets as evenly as possible, with the odd one to side 1: 3 played become 2-1,
  // and 4 become 2-2. Neither side has then won the match yet.
  w.score->P1Set = c.setsPlayed / 2 + c.setsPlayed % 2;
  w.score->P2Set = c.setsPlayed / 2;
  EXPECT_EQ(w.score->SetTarget(), c.target);
}

INSTANTIATE_TEST_SUITE_P(Targets, GameScoreManagerTarget,
                         ::testing::Values(TargetCase{25, 5, 0, 25}, TargetCase{25, 5, 3, 25},
                                           TargetCase{25, 5, 4, 15}, TargetCase{21, 5, 3, 21},
                                           TargetCase{21, 5, 4, 15}, TargetCase{15, 5, 4, 15},
                                           TargetCase{11, 5, 4, 11}, TargetCase{5, 5, 4, 5},
                                           TargetCase{25, 3, 2, 15}, TargetCase{25, 3, 1, 25},
                                           TargetCase{25, 1, 0, 25}, TargetCase{21, 1, 0, 21},
                                           TargetCase{11, 1, 0, 11}),
                         [](const ::testing::TestParamInfo<TargetCase>& param) {
                           const TargetCase& c = param.param;
                           // Test names must be unique and hold only letters, digits and
                           // underscores, so each is built from the row's numbers, such as
                           // 25Points_5Sets_After4.
                           return std::to_string(c.points) + "Points_" + std::to_string(c.sets) +
                                  "Sets_After" + std::to_string(c.setsPlayed);
                         });

TEST(GameScoreManagerTargetPlay, OneSetMatchOf25IsNotOverAt15) {
  ScoreWorld w(true, false, 25, 1);
  // The only set is also the last possible one, so a keeper that shortened it would end the match
  // here at 15-0. The 10 points that follow bring it to 25.
  w.Point(true, 15);
  EXPECT_FALSE(w.score->Endgame);
  EXPECT_EQ(w.score->P1Set, 0);
  w.Point(true, 10);
  EXPECT_TRUE(w.score->Endgame);
  EXPECT_EQ(w.score->P1Set, 1);
}

TEST(GameScoreManagerPoints, CountsShowsAndHandsTheServeToTheScorer) {
  ScoreWorld w;
  w.Point(false);
  EXPECT_FALSE(w.ball->P1Turn);
  EXPECT_EQ(w.score->P2Score, 1);
  EXPECT_EQ(w.Shown(w.score->P2ScoreText), "1");
  EXPECT_EQ(w.Shown(w.score->P2ScoreText2), "1");
  EXPECT_EQ(w.score->P2_scores[0], 1);
  // Side 2 has scored once, so these two points make it 2-1. The serve must come back to side 1,
  // and each side's count must stay its own.
  w.Point(true, 2);
  EXPECT_TRUE(w.ball->P1Turn);
  EXPECT_EQ(w.Shown(w.score->P1ScoreText), "2");
  EXPECT_EQ(w.Shown(w.score->P1ScoreText2), "2");
  EXPECT_EQ(w.score->P1_scores[0], 2);
  EXPECT_EQ(w.Shown(w.score->P1SetText2), "0");
}

TEST(GameScoreManagerPoints, NextRallyStartsAfterFiveSecondsOfGameTime) {
  ScoreWorld w;
  engine::Time::timeScale = 0.5f;  // slow motion stretches the pause in real time
  w.Point(true);
  // At half speed 5 s of game time last 10 s of real time: no rally after 9.8 s, and one after
  // 10.2 s.
  w.Seconds(9.8f);
  EXPECT_EQ(w.rallies, 0);
  w.Seconds(0.4f);
  EXPECT_EQ(w.rallies, 1);
  EXPECT_EQ(w.ball->P1State, game::ActionState::startServe);
  // The time scale is global, so it goes back to 1 for the tests that follow.
  engine::Time::timeScale = 1.0f;
}

TEST(GameScoreManagerPoints, AtTheTargetTheSetNeedsATwoPointLead) {
  ScoreWorld w(true, false, 21, 5);
  // Side 2 gets its 20 points first. In the other order side 1 would stand at 21-0 and take the
  // set before the lead mattered.
  w.Point(false, 20);
  w.Point(true, 21);
  EXPECT_EQ(w.score->P1Set, 0) << "21-20 goes on";
  // At 21-20 the next point would make 22-20 and end the set, so side 1 has set point even though
  // it is already at the target.
  EXPECT_EQ(w.Shown(w.score->P1MatchPointText), "Set Point");
  w.Point(false);
  EXPECT_EQ(w.score->P1Set, 0);
  EXPECT_EQ(w.Shown(w.score->P1MatchPointText), "");
  EXPECT_EQ(w.Shown(w.score->P2MatchPointText), "") << "level: no label";
  w.Point(true, 2);
  EXPECT_EQ(w.score->P1Set, 1) << "23-21 ends it";
  EXPECT_EQ(w.score->P1_scores[0], 23);
  EXPECT_EQ(w.score->P2_scores[0], 21);
  EXPECT_EQ(w.Shown(w.score->P1SetText), "1");
  EXPECT_EQ(w.Shown(w.score->P1SetText2), "1");
}

// One row: sets won, the score within the set, and the label expected on each side, where an empty
// text means no label.
struct LabelCase {
  int p1Set, p2Set, s1, s2;
  const char* p1Label;
  const char* p2Label;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << "sets " << c.p1Set << "-" << c.p2Set << ", score " << c.s1 << "-" << c.s2;
}

// Sets and score together tell the rows apart, which gives each test a unique name such as
// Sets2_1_Score20_24.
std::string LabelCaseName(const ::testing::TestParamInfo<LabelCase>& p) {
  const LabelCase& c = p.param;
  return "Sets" + std::to_string(c.p1Set) + "_" + std::to_string(c.p2Set) + "_Score" + std::to_string(c.s1) +
         "_" + std::to_string(c.s2);
}

class GameScoreManagerLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(GameScoreManagerLabels, SetPointAndMatchPoint) {
  const LabelCase& c = GetParam();
  ScoreWorld w(true, false, 25, 5);
  w.score->P1Set = c.p1Set;
  w.score->P2Set = c.p2Set;
  w.score->P1Score = c.s1;
  w.score->P2Score = c.s2;
  // SetCount is called directly with the scorer's points first, so the side ahead is taken as the
  // scorer. At 24-24 side 1 counts as the scorer, and still no label may show.
  const bool p1Scored = c.s1 >= c.s2;
  w.score->SetCount(p1Scored, p1Scored ? c.s1 : c.s2, p1Scored ? c.s2 : c.s1, nullptr);
  EXPECT_EQ(w.Shown(w.score->P1MatchPointText), c.p1Label);
  EXPECT_EQ(w.Shown(w.score->P2MatchPointText), c.p2Label);
  // The label's parent is shown only while it has a text.
  EXPECT_EQ(w.score->P1MatchPointText->transform()->parent()->gameObject()->activeSelf(), *c.p1Label != '\0');
  // The parent object is the label's frame; hiding it with the empty text keeps an empty box off
  // the screen.
  EXPECT_EQ(w.score->P2MatchPointText->transform()->parent()->gameObject()->activeSelf(), *c.p2Label != '\0');
  // No row expects a label on both sides, so the progress line holds whichever one is set, or
  // nothing.
  const std::string shown = *c.p1Label ? c.p1Label : c.p2Label;
  EXPECT_EQ(w.progress.back(), shown) << "the label also goes into the progress line";
}

// A side has a point to win when one more would put it at the target with a lead of two. It is
// match point only if that side already has 2 of the 3 sets: at 2-1 in sets and 20-24, side 2
// would only level the match, so its label is Set Point.
INSTANTIATE_TEST_SUITE_P(
    Table, GameScoreManagerLabels,
    ::testing::Values(LabelCase{0, 0, 24, 20, "Set Point", ""}, LabelCase{0, 0, 20, 24, "", "Set Point"},
                      LabelCase{0, 0, 23, 22, "", ""}, LabelCase{0, 0, 24, 24, "", ""},
                      LabelCase{1, 0, 25, 24, "Set Point", ""}, LabelCase{2, 0, 24, 20, "Match Point", ""},
                      LabelCase{2, 1, 20, 24, "", "Set Point"}, LabelCase{0, 2, 24, 23, "Set Point", ""},
                      LabelCase{0, 2, 23, 24, "", "Match Point"},
                      // Deciding set, played to 15: either side can reach match point.
                      LabelCase{2, 2, 14, 13, "Match Point", ""}, LabelCase{2, 2, 13, 14, "", "Match Point"},
                      LabelCase{2, 2, 13, 12, "", ""}),
    LabelCaseName);

TEST(GameScoreManagerSets, SetEndResetsTheSetAndWaitsForTheStatistics) {
  ScoreWorld w(true, false, 5, 5);
  // These values differ from what a new set starts with, so the checks below can tell a reset from
  // a field that was left alone.
  w.data->gameData->P1_TimeOut = 0;
  w.data->gameData->P1_subsTime = 1;
  w.data->gameData->GameSet_Started = true;
  w.data->gameData->LineUps_Reset = false;
  // PlayPoint also lets the next rally begin, so four points give four rallies. The fifth is
  // scored with Point, to look at the state right after the set ends.
  w.PlayPoint(true, 4);
  EXPECT_EQ(w.rallies, 4);
  w.Point(true);
  const int ralliesBefore = w.rallies;
  EXPECT_EQ(w.score->P1Set, 1);
  EXPECT_EQ(w.score->P1Score, 0);
  for (const auto* t :
       {&w.score->P1ScoreText, &w.score->P2ScoreText, &w.score->P1ScoreText2, &w.score->P2ScoreText2}) {
    EXPECT_EQ(w.Shown(*t), "0");
  }
  EXPECT_FALSE(w.ball->P1Turn) << "side 2 serves the second set";
  EXPECT_EQ(w.data->gameData->GameSet, 2);
  EXPECT_EQ(w.data->gameData->P1_TimeOut, 2);
  EXPECT_EQ(w.data->gameData->P1_subsTime, 6);
  EXPECT_FALSE(w.data->gameData->GameSet_Started);
  EXPECT_TRUE(w.data->gameData->LineUps_Reset);
  EXPECT_EQ(w.progress.back(), "SET 2");

  // The stadium turns for about 2.5 s and the panel opens at its end: still closed at 2.4 s, open
  // at 2.6 s.
  w.Seconds(2.4f);
  EXPECT_FALSE(w.statsPanel.panel->activeSelf());
  w.Seconds(0.2f);
  EXPECT_TRUE(w.statsPanel.panel->activeSelf()) << "the stadium turn opens the statistics";
  EXPECT_NEAR(w.score->stadium->transform().eulerAngles().y, 180.0f, 0.01f);
  // 10 s is twice the usual pause between rallies, so a rally that was wrongly scheduled at the
  // set's end would show up here.
  w.Seconds(10.0f);
  EXPECT_EQ(w.rallies, ralliesBefore) << "no rally until the panel is closed";
  EXPECT_EQ(w.setEndEvents, 0);

  // Closing the statistics is what raises the set end event; it must come once, and not before the
  // click.
  EXPECT_TRUE(w.statsPanel.nextButton->Click());
  EXPECT_EQ(w.setEndEvents, 1);
  EXPECT_FALSE(w.statsPanel.panel->activeSelf());
}

TEST(GameScoreManagerSets, SidesTakeTurnsToServeTheFirstRallyOfEachSet) {
  ScoreWorld w(true, false, 5, 5);
  // The winners alternate so that the match reaches 2-2, and all five sets get a first server.
  const bool winners[] = {true, false, true, false};
  for (int n = 0; n < 4; ++n) {
    w.WinSet(winners[n], 3);
    // n + 2 is the number of the set about to begin. Side 1 serves first in odd sets with the
    // stadium at 0 degrees, side 2 in even sets with it at 180.
    EXPECT_EQ(w.ball->P1Turn, (n + 2) % 2 == 1) << "set " << n + 2;
    // 3 s cover the whole turn, so the angle is final and the statistics panel is open for the
    // click.
    w.Seconds(3.0f);
    EXPECT_NEAR(w.score->stadium->transform().eulerAngles().y, (n + 2) % 2 == 0 ? 180.0f : 0.0f, 0.01f);
    w.statsPanel.nextButton->Click();
  }
  // At 2-2 the deciding set would be cut to 15, but sets here go to 5 and the target is not
  // raised. The last entry of both lists below is 0, as that set has not begun.
  EXPECT_EQ(w.score->SetTarget(), 5);
  EXPECT_EQ(w.score->P1_scores, (std::vector<int>{5, 3, 5, 3, 0}));
  EXPECT_EQ(w.score->P2_scores, (std::vector<int>{3, 5, 3, 5, 0}));
}

TEST(GameScoreManagerSets, ScoreTableShowsEverySetAndTheSetsWon) {
  ScoreWorld w(true, false, 5, 5);
  w.WinSet(true, 2);
  // With 4 points for the loser, 5-4 is not enough, so this set ends 6-4 and the table must show
  // 6.
  w.WinSet(false, 4);
  w.Point(true, 2);
  w.table->ScoreTable_Setup();
  // The first five cells are the sets in order, with 0 for a set not yet played; the sixth is the
  // number of sets won.
  const char* p1[] = {"5", "4", "2", "0", "0", "1"};
  const char* p2[] = {"2", "6", "0", "0", "0", "1"};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(w.Shown(w.table->P1_Points[i]), p1[i]) << i;
    EXPECT_EQ(w.Shown(w.table->P2_Points[i]), p2[i]) << i;
  }
}

// One row: who steers each side, who wins, the text on the result panel and whether the win event
// is raised. The text speaks to a single human, is neutral when the computer plays both sides, and
// names the winner for two players.
struct EndCase {
  bool p1Human, p2Human, twoPlayer, p1Wins;
  const char* text;
  bool winEvent;
};

void PrintTo(const EndCase& c, std::ostream* os) {
  *os << "side 1 " << (c.p1Human ? "human" : "computer") << ", side 2 " << (c.p2Human ? "human" : "computer")
      << (c.twoPlayer ? ", two players" : "") << (c.p1Wins ? ", side 1 wins" : ", side 2 wins");
}

std::string EndCaseName(const ::testing::TestParamInfo<EndCase>& p) {
  const EndCase& c = p.param;
  return std::string(c.p1Human ? "P1Human" : "P1Computer") + (c.p2Human ? "_P2Human" : "_P2Computer") +
         (c.twoPlayer ? "_TwoPlayers" : "") + (c.p1Wins ? "_P1Wins" : "_P2Wins");
}

class GameScoreManagerMatchEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(GameScoreManagerMatchEnd, ShowsTheResultAfterTwoSeconds) {
  const EndCase& c = GetParam();
  // Best of 3, so the two sets below decide the match and the third is not played.
  ScoreWorld w(c.p1Human, c.p2Human, 5, 3);
  w.data->gameData->Is2playGame = c.twoPlayer;
  w.WinSet(c.p1Wins);
  w.WinSet(c.p1Wins);
  EXPECT_TRUE(w.score->Endgame);
  EXPECT_EQ(w.score->P1Won(), c.p1Wins);
  // The result is due after 2 s, so it is checked just before, at 1.9 s, and just after, at 2.1 s.
  w.Seconds(1.9f);
  EXPECT_FALSE(w.result.panel->activeSelf());
  w.Seconds(0.2f);
  EXPECT_TRUE(w.result.panel->activeSelf());
  EXPECT_EQ(w.Shown(w.score->WhoWinText), c.text);
  // The event carries the winning side. The list also shows that it came once, or not at all when
  // no human won.
  EXPECT_EQ(w.winners, c.winEvent ? std::vector<bool>{c.p1Wins} : std::vector<bool>{});
  EXPECT_EQ(w.progress.back(), "");
  EXPECT_FALSE(w.statsPanel.panel->activeSelf()) << "no stadium turn after the last set";

  w.Seconds(10.0f);
  EXPECT_EQ(w.rallies, 8) << "each of the 4 + 4 other points starts a rally; the two set points none";
  EXPECT_TRUE(w.result.button->Click());
  EXPECT_EQ(w.backToMenu, 1);
  EXPECT_EQ(w.setEndEvents, 0);
}

INSTANTIATE_TEST_SUITE_P(Results, GameScoreManagerMatchEnd,
                         ::testing::Values(EndCase{true, false, false, true, "YOU WIN", true},
                                           EndCase{true, false, false, false, "YOU LOSE", false},
                                           EndCase{false, true, false, true, "YOU LOSE", false},
                                           EndCase{false, false, false, true, "GAME OVER", false},
                                           EndCase{true, true, true, false, "WINNER\nAway", true}),
                         EndCaseName);

TEST(GameScoreManagerMatchEnd, PointsAfterTheMatchAreNotCounted) {
  ScoreWorld w(true, false, 5, 1);
  w.WinSet(false);
  // The single set is already decided for side 2, so these points must change neither score nor
  // sets.
  w.Point(true, 3);
  EXPECT_EQ(w.score->P1Score, 0);
  EXPECT_EQ(w.score->P2Set, 1);
}

TEST(GameScoreManagerMatchEnd, ChallengeWinGoesToTheRewardCentre) {
  ScoreWorld w(true, false, 5, 1);
  w.data->gameData->gameMode = game::GameMode::Challenge;
  w.data->gameData->current_Stage = 7;
  w.WinSet(true);
  // The reward comes with the result, 2 s after the last point. The list must hold the stage
  // number once, so a second call would fail too.
  w.Seconds(2.1f);
  EXPECT_EQ(w.challengeWon, std::vector<int>{7});
}

// One row: who wins and who steers, the cup lists before and after the match, and the points paid.
// In the lists -1 is a place still open for a winner, and an empty list means that round has none
// yet.
struct CupCase {
  const char* name;
  bool side1Wins;
  bool steersSide2;  // the controls steer side 2, not side 1
  int p1Tour = -1;   // the user's cup team, by the side it takes
  int p2Tour = -1;
  std::vector<int> champion = {}, f2 = {}, f4 = {}, f8 = {};
  std::vector<int> championAfter = {}, f2After = {}, f4After = {}, f8After = {};
  std::vector<int> rewards = {};
};

void PrintTo(const CupCase& c, std::ostream* os) { *os << c.name; }

std::string CupCaseName(const ::testing::TestParamInfo<CupCase>& p) { return p.param.name; }

class GameScoreManagerCup : public ::testing::TestWithParam<CupCase> {};

// The winner goes into the first list in the order champion, last 2, last 4, last 8 that exists.
// Payment is a separate question: the user must steer the winning side, and that side must be the
// user's cup team.
TEST_P(GameScoreManagerCup, RecordsTheWinnerOfTheLatestRoundAndPaysOnlyTheUsersTeam) {
  const CupCase& c = GetParam();
  ScoreWorld w(!c.steersSide2, c.steersSide2, 5, 1);
  game::GameData& g = *w.data->gameData;
  g.gameMode = game::GameMode::Cup;
  // The recorded number is the winner's team, 4 for side 1 or 9 for side 2. The Tour fields say
  // which of the two is the user's; -1 means not that side.
  g.P1_Team = 4;
  g.P2_Team = 9;
  g.P1_Tour_Team = c.p1Tour;
  g.P2_Tour_Team = c.p2Tour;
  // Turns an empty vector into an absent list, since the keeper picks the round by which lists
  // exist. The checks below turn an absent list back into an empty vector.
  auto list = [](const std::vector<int>& v) { return v.empty() ? game::IntList{} : game::IntList{v}; };
  g.Champion = list(c.champion);
  g.Tour_F2_teams = list(c.f2);
  g.Tour_F4_teams = list(c.f4);
  g.Tour_F8_teams = list(c.f8);
  w.WinSet(c.side1Wins);
  w.Seconds(2.1f);
  EXPECT_EQ(g.Champion.value_or(std::vector<int>{}), c.championAfter);
  EXPECT_EQ(g.Tour_F2_teams.value_or(std::vector<int>{}), c.f2After);
  EXPECT_EQ(g.Tour_F4_teams.value_or(std::vector<int>{}), c.f4After);
  EXPECT_EQ(g.Tour_F8_teams.value_or(std::vector<int>{}), c.f8After);
  EXPECT_EQ(w.rewards, c.rewards);
}

// A full round of eight without an open place; it must come through the match unchanged.
const std::vector<int> kQuarters{4, 7, 1, 2, 3, 5, 6, 8};
// The prize doubles with each round: 250, 500, 1000, then 2000 for the final. The rows with an
// empty reward list still expect the winner in the lists, because recording does not depend on who
// steered.
INSTANTIATE_TEST_SUITE_P(Lists, GameScoreManagerCup,
                         ::testing::Values(
                             // The round of 16 won: 2000 / 8.
                             CupCase{.name = "RoundOf16Won",
                                     .side1Wins = true,
                                     .steersSide2 = false,
                                     .p1Tour = 4,
                                     .f8 = {3, -1, 11, 12, 13, 14, 15, 0},
                                     .f8After = {3, 4, 11, 12, 13, 14, 15, 0},
                                     .rewards = {250}},
                             CupCase{.name = "QuarterFinalWonOnSide2",
                                     .side1Wins = false,
                                     .steersSide2 = true,
                                     .p2Tour = 9,
                                     .f4 = {-1, 1, 2, 3},
                                     .f8 = kQuarters,
                                     .f4After = {9, 1, 2, 3},
                                     .f8After = kQuarters,
                                     .rewards = {500}},
                             CupCase{.name = "SemiFinalWon",
                                     .side1Wins = true,
                                     .steersSide2 = false,
                                     .p1Tour = 4,
                                     .f2 = {7, -1},
                                     .f4 = {7, 1, 4, 2},
                                     .f8 = kQuarters,
                                     .f2After = {7, 4},
                                     .f4After = {7, 1, 4, 2},
                                     .f8After = kQuarters,
                                     .rewards = {1000}},
                             // The final pays its own 2000 and nothing for the rounds before it.
                             CupCase{.name = "FinalWon",
                                     .side1Wins = true,
                                     .steersSide2 = false,
                                     .p1Tour = 4,
                                     .champion = {-1},
                                     .f2 = {4, 7},
                                     .f4 = {4, 7, 1, 2},
                                     .f8 = kQuarters,
                                     .championAfter = {4},
                                     .f2After = {4, 7},
                                     .f4After = {4, 7, 1, 2},
                                     .f8After = kQuarters,
                                     .rewards = {2000}},
                             // Only the latest round is written, even if an earlier list still had a gap.
                             CupCase{.name = "OnlyTheLatestRound",
                                     .side1Wins = true,
                                     .steersSide2 = false,
                                     .p1Tour = 4,
                                     .champion = {-1},
                                     .f2 = {-1, -1},
                                     .championAfter = {4},
                                     .f2After = {-1, -1},
                                     .rewards = {2000}},
                             // The computer's win is recorded and pays nothing.
                             CupCase{.name = "Lost",
                                     .side1Wins = false,
                                     .steersSide2 = false,
                                     .p1Tour = 4,
                                     .f4 = {-1, 1, 2, 3},
                                     .f8 = kQuarters,
                                     .f4After = {9, 1, 2, 3},
                                     .f8After = kQuarters,
                                     .rewards = {}},
                             // Steering the opponent to a win beats the user's own team: recorded, unpaid.
                             CupCase{.name = "WonWhileSteeringTheOpponent",
                                     .side1Wins = false,
                                     .steersSide2 = true,
                                     .p1Tour = 4,
                                     .f4 = {-1, 1, 2, 3},
                                     .f8 = kQuarters,
                                     .f4After = {9, 1, 2, 3},
                                     .f8After = kQuarters,
                                     .rewards = {}}),
                         CupCaseName);

}  // namespace

namespace {

// A keeper of the progress that remembers what each save wrote, as a kill
// right after it would leave it.
class KeptProgress : public game::ProgressService {
 public:
  // Becomes the service in use by setting Ins. It keeps a reference to the settings, not a copy,
  // so the record must outlive this object.
  explicit KeptProgress(const game::GameData& settings) : settings_(settings) { Ins = this; }
  ~KeptProgress() override {
    // Clears Ins only if it still points here, so a service installed later is not removed by
    // mistake.
    if (Ins == this) Ins = nullptr;
  }
  game::SaveState& State() override { return state; }
  std::shared_ptr<game::MYT_PlayerData> FetchMYTByID(int) const override { return nullptr; }
  bool Save_State() override {
    storedPoints = state.Point;
    return true;
  }
  bool Save_GameData(bool) override {
    // Copies the whole record at the moment of saving. Changes made after the save do not reach
    // the copy, which is how a save made too early is noticed.
    storedSettings = settings_;
    return true;
  }
  game::SaveState state;
  // -1 means that nothing has been saved, which differs from a saved balance of 0.
  int storedPoints = -1;
  std::optional<game::GameData> storedSettings;

 private:
  const game::GameData& settings_;
};

TEST(GameScoreManagerCupSaving, AWonRoundIsStoredByTheTimeTheResultShows) {
  ScoreWorld w(true, false, 5, 1);
  game::GameData& g = *w.data->gameData;
  g.gameMode = game::GameMode::Cup;
  g.P1_Team = 4;
  g.P2_Team = 9;
  g.P1_Tour_Team = 4;
  g.Tour_F8_teams = std::vector<int>{3, -1, 11, 12, 13, 14, 15, 0};
  // Created after the world, so it is destroyed first, while the settings it refers to still
  // exist.
  KeptProgress kept(g);
  kept.state.Point = 1000;
  // The reward centre adds the points to the progress, as it does in a match.
  w.score->links.RewardGamePoints = [&kept](int p) { kept.state.Point += p; };
  w.WinSet(true);
  // Runs one frame at a time to stop on the very frame the panel opens; a longer step could hide a
  // save that comes late. The 600 frames only limit a run in which it never opens.
  for (int frame = 0; frame < 600 && !w.result.panel->activeSelf(); ++frame) w.Frames(1);
  ASSERT_TRUE(w.result.panel->activeSelf());
  // Nothing runs after the frame the result shows: what is stored now is all a kill leaves.
  EXPECT_EQ(kept.storedPoints, 1250);
  // A fatal check, because the next line reads through the optional, which is undefined when it is
  // empty.
  ASSERT_TRUE(kept.storedSettings.has_value());
  EXPECT_EQ(kept.storedSettings->Tour_F8_teams, (std::vector<int>{3, 4, 11, 12, 13, 14, 15, 0}));
}

// One row: the game's index, the rounds that exist, the entry that should receive the sets, the
// text on the panel and the prize.
struct LeagueCase {
  const char* name;
  bool humanWins;
  int gameIndex;
  bool withPool, withSemi, withFinal;
  const char* list;  // "pool", "semi", "final" or "" for no entry touched
  int entry;
  const char* text;
  std::vector<int> rewards;
};

void PrintTo(const LeagueCase& c, std::ostream* os) { *os << c.name; }

class GameScoreManagerLeague : public ::testing::TestWithParam<LeagueCase> {};

// Uses the real SaveManager, so the match end goes through an actual save, with its files kept in
// a temporary folder.
TEST_P(GameScoreManagerLeague, RecordsTheSetsAndPaysByRound) {
  const LeagueCase& c = GetParam();
  const testkit::TempFolder folder("quenza-score-league");
  ASSERT_TRUE(folder.made());
  const std::string& dataDir = folder.path();
  // The data paths are global. They are copied here and put back at the end, so later tests do not
  // work in a folder that has been removed.
  const std::string savedData = engine::DataFolder::persistentDataPath();
  const std::string savedContent = engine::DataFolder::contentPath();
  engine::DataFolder::SetPersistentDataPath(dataDir);
  engine::DataFolder::SetContentPath(dataDir + "/content");
  {
    ScoreWorld w(true, false, 5, 1);
    auto settings = w.data->gameData;  // the save may swap the holder's record
    settings->gameMode = game::GameMode::League;
    auto* save = engine::GameObject::Create("SaveManager")->AddComponent<game::SaveManager>();
    save->SetEnabled(false);
    game::SaveState& state = save->State();
    state.League_currentGameIndex = c.gameIndex;
    // The world's side 1 is the human's, so this makes the user's team and the steered side the
    // same; prizes then depend on the result and the round alone.
    state.P1_League_Team = w.data->gameData->P1_Team;  // the user's team on side 1
    if (c.withPool) state.League_PR_score = std::vector<game::Score>(3);
    // The first number of each score is its game index: 3 and 4 are the semi-finals, 5 the match
    // for third place and 6 the final. So index 4 must lead to entry 1 of the semi-final list.
    if (c.withSemi) state.League_SemiFinal = std::vector<game::Score>{{3, 0, 0, 0, 0}, {4, 0, 0, 0, 0}};
    if (c.withFinal) state.League_Final = std::vector<game::Score>{{5, 0, 0, 0, 0}, {6, 0, 0, 0, 0}};
    // A copy from before the match, to show below that the save time was not already set.
    const game::SaveState before = state;

    w.WinSet(c.humanWins);
    w.Seconds(2.1f);

    EXPECT_EQ(w.Shown(w.score->WhoWinText), c.text);
    EXPECT_EQ(w.rewards, c.rewards);
    std::optional<std::vector<game::Score>>* lists[] = {&state.League_PR_score, &state.League_SemiFinal,
                                                        &state.League_Final};
    const char* names[] = {"pool", "semi", "final"};
    for (int l = 0; l < 3; ++l) {
      // A round that this row leaves out has no list to check, and reading it would be undefined.
      if (!*lists[l]) continue;
      for (std::size_t k = 0; k < (*lists[l])->size(); ++k) {
        const game::Score& s = (**lists[l])[k];
        // The sets may go into one entry only. The others must stay at 0-0, which catches a result
        // written to the wrong round or the wrong game.
        const bool touched = std::string(names[l]) == c.list && static_cast<int>(k) == c.entry;
        // The match has a single set, so the winner's side gets 1 and the other 0; the human is
        // side 1, team A.
        EXPECT_EQ(s.Score_A, touched && c.humanWins ? 1 : 0) << names[l] << " " << k;
        EXPECT_EQ(s.Score_B, touched && !c.humanWins ? 1 : 0) << names[l] << " " << k;
      }
    }
    EXPECT_TRUE(state.LastSavetime.has_value()) << "the state is saved";
    EXPECT_FALSE(before.LastSavetime.has_value());
    // The manager is destroyed and a frame is run while the temporary paths still apply, before
    // they are put back.
    engine::GameObject::Destroy(save->gameObject());
    w.Frames(1);
  }
  engine::DataFolder::SetPersistentDataPath(savedData);
  engine::DataFolder::SetContentPath(savedContent);
}

// The two games of the last round pay the loser as well: 2000 and 1000 for the final, 500 and 250
// for third place. Pool games and semi-finals pay only a win, 200 and 500. Index 9 matches no
// entry, so the panel falls back to the plain text and nothing is recorded or paid.
INSTANTIATE_TEST_SUITE_P(
    Rounds, GameScoreManagerLeague,
    ::testing::Values(LeagueCase{"PoolWon", true, 1, true, false, false, "pool", 1, "YOU WIN", {200}},
                      LeagueCase{"PoolLost", false, 2, true, false, false, "pool", 2, "YOU LOSE", {}},
                      LeagueCase{"ThirdPlace", true, 5, true, true, true, "final", 0, "Third Place", {500}},
                      LeagueCase{
                          "FourthPlace", false, 5, true, true, true, "final", 0, "Fourth Place", {250}},
                      LeagueCase{"Champions", true, 6, true, true, true, "final", 1, "Champions", {2000}},
                      LeagueCase{"RunnersUp", false, 6, true, true, true, "final", 1, "Runners-up", {1000}},
                      LeagueCase{"NotAFinal", true, 9, true, true, true, "", -1, "YOU WIN", {}},
                      LeagueCase{"SemiWon", true, 4, true, true, false, "semi", 1, "YOU WIN", {500}},
                      LeagueCase{"SemiLost", false, 3, false, true, false, "semi", 0, "YOU LOSE", {}}),
    [](const ::testing::TestParamInfo<LeagueCase>& p) { return std::string(p.param.name); });

}  // namespace
