/*
 * Checks how match statistics are counted, added up and shown on the match panel and the
 * per-player panel. Tests build a fresh ScoreWorld, put values straight into its counters, score
 * keeper and game data, then call the update methods and read back grid cells, label texts, panel
 * visibility and set-end events. Per-player counts go through AddIndividual, which files them
 * under the set held in GameSet. The panel instead works out which sets may be chosen from the
 * score keeper, so tests that use both must keep GameSet and the score in step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScoreTestKit.h"
#include "engine/ui/Text.h"
#include "match/Game_Statistics.h"
#include "scenes/stage1/HudPanels.h"

namespace {

using game::Game_Statistics;
using scoretest::ScoreWorld;

// Collects a row's texts in the order the component search yields them, so the expected lists
// below also fix the column order: role, name, points won, attack points/attempts, block points,
// aces/serves.
std::vector<std::string> RowTexts(engine::GameObject* row) {
  std::vector<std::string> out;
  for (engine::Text* t : row->GetComponentsInChildren<engine::Text>(true)) out.push_back(t->text());
  return out;
}

TEST(GameStatistics, FirstOneRegistersAndStartsAtZeroWithPanelsHidden) {
  ScoreWorld w;
  EXPECT_EQ(Game_Statistics::Instance, w.stats);
  // A second component must leave Instance pointing at the first one, since the world's own stats
  // object is the one in use.
  engine::GameObject* second = engine::GameObject::Create("Second");
  auto* other = second->AddComponent<Game_Statistics>();
  EXPECT_EQ(Game_Statistics::Instance, w.stats);
  EXPECT_NE(other, w.stats);
  EXPECT_FALSE(w.statsPanel.panel->activeSelf());
  EXPECT_EQ(w.stats->ACES_P1 + w.stats->ATTEMPTS_P2, 0);
  EXPECT_EQ(w.stats->set, Game_Statistics::kWholeMatch);
}

TEST(GameStatistics, ResetClearsEveryCounterAndBothGrids) {
  ScoreWorld w;
  Game_Statistics& s = *w.stats;
  int* counters[] = {&s.ACES_P1,
                     &s.ACES_P2,
                     &s.BLOCKS_P1,
                     &s.BLOCKS_P2,
                     &s.FAULTS_P1,
                     &s.FAULTS_P2,
                     &s.PERFECT_RECEPTIONS_P1,
                     &s.PERFECT_RECEPTIONS_P2,
                     &s.ATTACKS_P1,
                     &s.ATTACKS_P2,
                     &s.ATTEMPTS_P1,
                     &s.ATTEMPTS_P2};
  // Distinct non-zero values make a counter that the reset leaves out show up below. The bound
  // must match the length of the pointer array.
  for (int i = 0; i < 12; ++i) *counters[i] = i + 1;
  s.AddIndividual(true, 3, Game_Statistics::kAces);
  s.AddIndividual(false, 11, Game_Statistics::kServes);
  s.ResetCounters();
  for (int* c : counters) EXPECT_EQ(*c, 0);
  EXPECT_EQ(s.Individual(true, 3, Game_Statistics::kAces, Game_Statistics::kWholeMatch), 0);
  EXPECT_EQ(s.Individual(false, 11, Game_Statistics::kServes, Game_Statistics::kWholeMatch), 0);
}

TEST(GameStatistics, GridCountsInTheSetBeingPlayedAndSumsTheMatch) {
  ScoreWorld w;
  Game_Statistics& s = *w.stats;
  // GameSet counts from 1 while the grid's set index counts from 0, so set 3 lands in
  // P1_Ind_data[2][2].
  w.data->gameData->GameSet = 1;
  s.AddIndividual(true, 2, Game_Statistics::kAttackPoints);
  w.data->gameData->GameSet = 3;
  s.AddIndividual(true, 2, Game_Statistics::kAttackPoints);
  s.AddIndividual(true, 2, Game_Statistics::kAttackPoints);
  EXPECT_EQ(s.P1_Ind_data[2][0][1], 1);
  EXPECT_EQ(s.P1_Ind_data[2][2][1], 2);
  // The arguments are side, player, column and zero-based set. Column 1 is kAttackPoints, and the
  // whole match gives 1 + 2 = 3.
  EXPECT_EQ(s.Individual(true, 2, 1, 0), 1);
  EXPECT_EQ(s.Individual(true, 2, 1, 1), 0) << "a set not played counts 0";
  EXPECT_EQ(s.Individual(true, 2, 1, Game_Statistics::kWholeMatch), 3);
  EXPECT_EQ(s.Individual(false, 2, 1, Game_Statistics::kWholeMatch), 0) << "the other side is apart";
}

TEST(GameStatistics, OutOfRangeCellsAddNothing) {
  ScoreWorld w;
  Game_Statistics& s = *w.stats;
  // A full copy of the grid, so a stray write to another cell of this side would be noticed too,
  // not just one to the cell addressed.
  const Game_Statistics::IndividualGrid before = s.P1_Ind_data;
  s.AddIndividual(true, -1, 0);  // no toucher recorded
  // Player slots run from 0 to 11 and columns from 0 to 5, so 12 here and 6 on the next line are
  // the first values past the end.
  s.AddIndividual(true, 12, 0);
  s.AddIndividual(true, 0, 6);
  w.data->gameData->GameSet = 6;  // after the last set
  s.AddIndividual(true, 0, 0);
  EXPECT_EQ(s.P1_Ind_data, before);
}

TEST(GameStatistics, MatchPanelShowsTheCountersAndTheTable) {
  ScoreWorld w(true, false, 5, 5);
  Game_Statistics& s = *w.stats;
  s.ACES_P1 = 4;
  s.ATTEMPTS_P2 = 17;
  s.PERFECT_RECEPTIONS_P1 = 9;
  w.Point(true, 3);
  // True is the pause-menu form, with a BACK button; false is the set-break form, with NEXT.
  s.MatchStats_Update(true);
  EXPECT_EQ(w.Shown(s.ACES_P1_txt), "4");
  EXPECT_EQ(w.Shown(s.ATTEMPTS_P2_txt), "17");
  EXPECT_EQ(w.Shown(s.PERFECT_RECEPTIONS_P1_txt), "9");
  EXPECT_EQ(w.Shown(s.BLOCKS_P2_txt), "0");
  EXPECT_EQ(w.Shown(w.table->P1_Points[0]), "3");
  EXPECT_EQ(w.Shown(s.Match_stats_Button_Txt), "BACK");
  EXPECT_TRUE(w.statsPanel.panel->activeSelf());
}

TEST(GameStatistics, ButtonFromThePauseMenuOnlyGoesBack) {
  ScoreWorld w;
  // Entry 0 is expected while the panel is open and entry 1 after going back. The three-second
  // waits let the change of music finish before the clip is read.
  w.sound->background_music = {"menu", "match"};
  w.stats->MatchStats_Update(true);
  w.Seconds(3.0f);
  EXPECT_EQ(w.sound->musicSource.clip, "menu");
  EXPECT_TRUE(w.statsPanel.nextButton->Click());
  EXPECT_FALSE(w.statsPanel.panel->activeSelf());
  // Going back must not raise the set-end event, or looking at the statistics during a pause would
  // move the match on.
  EXPECT_EQ(w.setEndEvents, 0);
  w.Seconds(3.0f);
  EXPECT_EQ(w.sound->musicSource.clip, "match");
}

TEST(GameStatistics, ButtonAtASetBreakStartsTheNextSet) {
  ScoreWorld w;
  w.stats->MatchStats_Update(false);
  EXPECT_EQ(w.Shown(w.stats->Match_stats_Button_Txt), "NEXT");
  EXPECT_TRUE(w.statsPanel.nextButton->Click());
  EXPECT_FALSE(w.statsPanel.panel->activeSelf());
  EXPECT_EQ(w.setEndEvents, 1);
  EXPECT_FALSE(w.statsPanel.nextButton->Click()) << "a hidden button cannot be pressed";
}

TEST(GameStatistics, IndividualPanelWithoutPlayersShowsDashesAndZeros) {
  ScoreWorld w;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas2");
  game::IndividualStatsPanelUI ui = game::MakeIndividualStatsPanel(*w.stats, &canvas->transform());
  w.stats->AddIndividual(false, 0, Game_Statistics::kPointsWon);
  w.score->P1Set = 2;  // three sets played: their tabs show
  w.score->P2Set = 1;
  EXPECT_FALSE(ui.P2Button->Click()) << "its side buttons sit on the hidden panel";
  w.stats->IndividualStats_Update(true);
  EXPECT_TRUE(w.stats->P1_Individual_flag->activeSelf());
  EXPECT_TRUE(ui.P2Button->Click());
  EXPECT_FALSE(w.stats->P1_Ind_Selected);
  EXPECT_TRUE(ui.panel->activeSelf());
  EXPECT_FALSE(w.stats->P1_Individual_flag->activeSelf());
  EXPECT_TRUE(w.stats->P2_Individual_flag->activeSelf());
  ASSERT_EQ(w.stats->Individual_Stats.size(), 12u);
  // The point added above for slot 0 of this side does not appear, because a row without a player
  // shows dashes and zeros whatever was counted.
  EXPECT_EQ(RowTexts(w.stats->Individual_Stats[0].Get()),
            (std::vector<std::string>{"--", "--", "0", "0/0", "0", "0/0"}));
  // Index 2 is the third set's tab, which can be pressed because 2 + 1 sets have been won.
  EXPECT_TRUE(ui.setButtons[2]->Click());
  EXPECT_EQ(w.stats->set, 2);
  EXPECT_FALSE(w.stats->P1_Ind_Selected) << "the side stays selected";
}

TEST(GameStatistics, OnlyTheSetsBegunHaveATab) {
  struct Case {
    int p1Set, p2Set, p1Score, p2Score;
    bool ended;
    int totalSet, tabs;
  };
  // The expected tabs are the sets won by both sides, plus one if the current set has points and
  // the match is not over, and at least one. For example, 1-0 in sets with 0-1 on the board gives
  // 2, while the finished 3-1 match stays at 4 despite its 25-20.
  const Case cases[] = {
      {0, 0, 0, 0, false, 5, 1},   // before the first point: set 1
      {0, 0, 3, 2, false, 5, 1},   // paused in set 1
      {1, 0, 0, 0, false, 5, 1},   // the break after set 1
      {1, 0, 0, 1, false, 5, 2},   // paused in set 2
      {2, 1, 0, 0, false, 5, 3},   // the break after set 3
      {3, 1, 25, 20, true, 5, 4},  // won 3-1: the last set's points stay on the board
      {2, 2, 5, 3, false, 5, 5},   // the deciding set
      {1, 1, 4, 4, false, 3, 3},   // a match of three sets
  };
  for (const Case& c : cases) {
    ScoreWorld w;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas2");
    game::IndividualStatsPanelUI ui = game::MakeIndividualStatsPanel(*w.stats, &canvas->transform());
    w.score->P1Set = c.p1Set;
    w.score->P2Set = c.p2Set;
    w.score->P1Score = c.p1Score;
    w.score->P2Score = c.p2Score;
    w.score->Endgame = c.ended;
    w.score->TotalSet = c.totalSet;
    w.stats->set = 4;  // the fifth set was chosen earlier
    w.stats->IndividualStats_Update(true);
    SCOPED_TRACE(std::to_string(c.p1Set) + "-" + std::to_string(c.p2Set));
    EXPECT_EQ(w.stats->SetsPlayed(), c.tabs);
    // kWholeMatch is both the bound of the set indices and the index of the whole-match tab, which
    // stays visible in all cases.
    for (int s = 0; s < Game_Statistics::kWholeMatch; ++s)
      EXPECT_EQ(ui.setButtons[s]->gameObject()->activeSelf(), s < c.tabs) << "set " << s + 1;
    EXPECT_TRUE(ui.setButtons[Game_Statistics::kWholeMatch]->gameObject()->activeSelf());
    // Index 4 is valid only with five tabs, so the earlier choice survives just in the 2-2 case.
    EXPECT_EQ(w.stats->set, c.tabs == 5 ? 4 : Game_Statistics::kWholeMatch)
        << "a set not begun shows the match";
  }
}

}  // namespace

#include "team/ActionBase.h"
#include "team/SpawnPlayer.h"

namespace {

TEST(GameStatisticsPlayers, RowsListTheSidesPlayersWithTheirNumbers) {
  ScoreWorld w;
  auto* spawner = engine::GameObject::Create("SpawnPlayer")->AddComponent<game::SpawnPlayer>();
  const game::RolePos roles[] = {game::RolePos::S, game::RolePos::L};
  for (int i = 0; i < 2; ++i) {
    auto* player = engine::GameObject::Create(i == 0 ? "Anna" : "Bea")->AddComponent<game::ActionBase>();
    player->role = roles[i];
    // The order in P1Move decides the row and the player index: Anna is 0 and Bea is 1.
    spawner->P1Move.emplace_back(player);
  }
  engine::GameObject* canvas = engine::GameObject::Create("Canvas2");
  game::MakeIndividualStatsPanel(*w.stats, &canvas->transform());
  Game_Statistics& s = *w.stats;
  w.data->gameData->GameSet = 1;
  // For set 1 this gives Bea 2 points won, 1 attack point from 2 attempts, and 1 ace from 3
  // serves.
  for (int column :
       {Game_Statistics::kPointsWon, Game_Statistics::kPointsWon, Game_Statistics::kAttackPoints,
        Game_Statistics::kAttackAttempts, Game_Statistics::kAttackAttempts, Game_Statistics::kAces,
        Game_Statistics::kServes, Game_Statistics::kServes, Game_Statistics::kServes}) {
    s.AddIndividual(true, 1, column);
  }
  w.data->gameData->GameSet = 2;
  // One set won plus a point on the board makes two sets begun, so index 1 can be selected below
  // and index 3 cannot.
  w.score->P1Set = 1;  // set 1 won, set 2 under way
  w.score->P1Score = 1;
  s.AddIndividual(true, 1, Game_Statistics::kBlockPoints);
  s.AddIndividual(true, 1, Game_Statistics::kPointsWon);

  s.IndividualStats_Update(true);
  EXPECT_EQ(RowTexts(s.Individual_Stats[0].Get()),
            (std::vector<std::string>{"S", "Anna", "0", "0/0", "0", "0/0"}));
  // Whole match: 2 points won in set 1 and 1 in set 2 make 3, and the block comes from set 2.
  EXPECT_EQ(RowTexts(s.Individual_Stats[1].Get()),
            (std::vector<std::string>{"L", "Bea", "3", "1/2", "1", "1/3"}));
  EXPECT_EQ(RowTexts(s.Individual_Stats[2].Get()),
            (std::vector<std::string>{"--", "--", "0", "0/0", "0", "0/0"}));
  // Index 1 is the second set, where only the block and one point won were recorded.
  s.IndividualStats_SelectSet(1);
  EXPECT_EQ(RowTexts(s.Individual_Stats[1].Get()),
            (std::vector<std::string>{"L", "Bea", "1", "0/0", "1", "0/0"}));
  // Set 4 has not begun: the whole match instead.
  s.IndividualStats_SelectSet(3);
  EXPECT_EQ(s.set, Game_Statistics::kWholeMatch);
  EXPECT_EQ(RowTexts(s.Individual_Stats[1].Get()),
            (std::vector<std::string>{"L", "Bea", "3", "1/2", "1", "1/3"}));
}

}  // namespace
