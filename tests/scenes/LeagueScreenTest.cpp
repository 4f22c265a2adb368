// The league screen in a whole run of the game, pressed as a player would:
// the refusal on a fresh save, the team choice, the schedule, the table,
// PLAY into the match, and the league found again after a restart.
#include <gtest/gtest.h>

#include <set>

#include "competitions/League_NewGameSetUp.h"
#include "competitions/League_P_Round_Setup.h"
#include "competitions/League_Ranking.h"
#include "competitions/League_Rows.h"
#include "competitions/League_Season.h"
#include "engine/ui/Toggle.h"
#include "scenes/menu/LeagueScreen.h"
#include "shell/MainMenu.h"
#include "tests/scenes/MenuTestKit.h"

namespace game {
namespace {

using menutest::GameRun;
using menutest::Press;

class LeagueScreenRun : public menutest::InDataFolder {};

LeagueScreenHandles& League(GameRun& run) { return run.menu().leagueScreen->handles; }

void OpenLeague(GameRun& run) {
  Press(run.menu().play);
  Press(run.menu().league);
}

std::string Title(GameRun& run) { return League(run).setup->titleText->text(); }

TEST_F(LeagueScreenRun, AFreshSaveRefusesConfirmUntilALeagueAndATeamAreChosen) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  OpenLeague(run);
  LeagueScreenHandles& l = League(run);
  EXPECT_EQ(Title(run), "TEAM CHOICE");
  EXPECT_EQ(SaveManager::Ins->State().P1_League_Team, -1);
  Press(l.confirm);
  run.Frames(2);
  EXPECT_TRUE(run.InfoShown());
  EXPECT_EQ(run.InfoText(), "Please select your team");
  EXPECT_EQ(SaveManager::Ins->State().League_TotalRound, 0) << "no league started";
  EXPECT_FALSE(SaveManager::Ins->State().League_PR_score);

  Press(l.newLeague);
  std::set<int> shown;
  for (const auto& row : l.setup->Teaminfo) shown.insert(row->TeamID);
  EXPECT_EQ(shown.size(), 16u) << "sixteen different teams";
  EXPECT_EQ(shown.count(0), 0u);
  Press(l.confirm);
  EXPECT_EQ(SaveManager::Ins->State().League_TotalRound, 0) << "still no team chosen";
}

TEST_F(LeagueScreenRun, ATeamChosenConfirmedAndPlayedKeepsItsLeagueAcrossARestart) {
  int user = -1;
  std::vector<int> lines;
  {
    GameRun run(dir.path());
    ASSERT_TRUE(run.ReachMenu());
    OpenLeague(run);
    LeagueScreenHandles& l = League(run);
    Press(l.newLeague);
    Press(l.fewerRounds);  // 5 -> 4 rounds
    Press(l.fewerRounds);  // 3
    Press(l.rows[2][1]);   // the third team is the user's
    user = l.setup->Teaminfo[2]->TeamID;
    EXPECT_EQ(SaveManager::Ins->State().P1_League_Team, user);
    EXPECT_TRUE(l.setup->Teaminfo[2]->toggle->isOn());
    EXPECT_FALSE(l.rows[2][0]->IsInteractable()) << "the user's row cannot be stepped";
    Press(l.rows[5][2]);  // another row steps on
    Press(l.confirm);
    EXPECT_EQ(Title(run), "SCHEDULE");
    const SaveState& state = SaveManager::Ins->State();
    ASSERT_TRUE(state.League_PR_score);
    EXPECT_EQ(state.League_PR_score->size(), 72u);
    EXPECT_EQ(state.League_TotalRound, 3);
    EXPECT_EQ(l.rounds->PRgames.size(), 72u);
    for (const League_Team& line : state.League_F16_teams) lines.push_back(line.ID);

    Press(l.nextPanel);
    EXPECT_EQ(Title(run), "TABLE");
    Press(l.nextPanel);
    EXPECT_EQ(Title(run), "SCHEDULE") << "no final four yet";
    Press(l.previousPanel);
    EXPECT_EQ(Title(run), "TABLE");
    Press(l.previousPanel);

    Press(l.play);
    EXPECT_EQ(run.settings().gameMode, GameMode::League);
    Press(run.menu().vsPlay);  // the versus page's own PLAY starts the match
    EXPECT_TRUE(run.RunUntil([&run] { return run.Loaded(SceneNames::kStage); }));
    const int i = SaveManager::Ins->State().League_currentGameIndex;
    const Score& game = (*SaveManager::Ins->State().League_PR_score)[static_cast<std::size_t>(i)];
    EXPECT_TRUE(game.TeamA_ID == user || game.TeamB_ID == user);
    EXPECT_EQ(run.settings().P1_Team, game.TeamA_ID);
    EXPECT_EQ(run.settings().P2_Team, game.TeamB_ID);
    EXPECT_EQ(run.settings().P1Control, game.TeamA_ID == user);
    EXPECT_EQ(run.settings().P2Control, game.TeamB_ID == user);
  }
  GameRun again(dir.path());
  ASSERT_TRUE(again.ReachMenu());
  // Back from a league game, or started again after one: the league screen.
  EXPECT_EQ(again.menu().menu->NavigateNum, 6);
  EXPECT_EQ(Title(again), "SCHEDULE");
  const SaveState& state = SaveManager::Ins->State();
  EXPECT_EQ(state.P1_League_Team, user);
  ASSERT_TRUE(state.League_PR_score);
  EXPECT_EQ(state.League_PR_score->size(), 72u);
  std::set<int> before(lines.begin(), lines.end()), after;
  for (const League_Team& line : state.League_F16_teams) after.insert(line.ID);
  EXPECT_EQ(before, after);
}

TEST_F(LeagueScreenRun, TheFinalFourAndTheWinnersFollowThePresses) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  OpenLeague(run);
  LeagueScreenHandles& l = League(run);
  Press(l.newLeague);
  Press(l.rows[15][1]);  // the last team: it loses every game below
  const int user = SaveManager::Ins->State().P1_League_Team;
  Press(l.fewerRounds);
  Press(l.fewerRounds);
  Press(l.fewerRounds);
  Press(l.fewerRounds);  // 1 round
  Press(l.confirm);
  SaveState& state = SaveManager::Ins->State();
  ASSERT_EQ(state.League_PR_score->size(), 24u);
  // Each of the user's games lost 0-3 as the score keeper would record it.
  const auto loseUsersGames = [&state, user] {
    for (Score& game : *state.League_PR_score)
      if (league::Plays(game, user) && !league::Finished(game))
        (game.TeamA_ID == user ? game.Score_B : game.Score_A) = 3;
  };
  loseUsersGames();
  Press(l.play);  // the rest of the pools decided
  Press(l.play);  // the semi-finals set up
  EXPECT_EQ(Title(run), "FINAL FOUR");
  ASSERT_TRUE(state.League_SemiFinal);
  const auto& t = state.League_F16_teams;
  EXPECT_EQ((*state.League_SemiFinal)[0].TeamA_ID, t[0].ID);
  EXPECT_EQ((*state.League_SemiFinal)[0].TeamB_ID, t[3].ID);
  EXPECT_EQ(l.rounds->SemiFinalgame[0]->TeamNameA->text().empty(), false);
  EXPECT_FALSE(l.rounds->WinnerPanel->activeSelf());
  Press(l.play);  // semi-finals decided, the last day drawn
  Press(l.play);  // the last day decided
  league::Podium podium;
  ASSERT_TRUE(league::WinnersOf(state, podium));
  EXPECT_TRUE(l.rounds->WinnerPanel->activeSelf());
  const DataList& data = *DataList::Instance;
  EXPECT_EQ(l.rounds->WinnerTeamName[0]->text(),
            data.TeamData[static_cast<std::size_t>(podium.champion)]->TeamName);
  EXPECT_EQ(l.rounds->WinnerTeamName[2]->text(),
            data.TeamData[static_cast<std::size_t>(podium.third)]->TeamName);
  EXPECT_EQ(l.rounds->Finalgame[1]->ScoreA->text(), std::to_string((*state.League_Final)[1].Score_A));
  // The panels now cycle through the final four as well.
  Press(l.nextPanel);
  EXPECT_EQ(Title(run), "SCHEDULE");
  Press(l.previousPanel);
  EXPECT_EQ(Title(run), "FINAL FOUR");
}

}  // namespace
}  // namespace game
