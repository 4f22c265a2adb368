// Whose win a match result is: the user's own team's, whichever side the
// user steered, so steering the opponent to victory pays nothing.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/SaveState.h"
#include "match/UserSide.h"
#include "tests/match/ScoreTestKit.h"

namespace game {
namespace {

// Checks the rule that turns a match result into the user's win or loss, first directly and then
// through the score keeper. The first table fills a GameData and a SaveState and asks UserTeamWon
// about a result given as side 1 winning or not. Challenge follows side 1, cup and league look up
// which side holds the user's team, and only a friendly goes by the controls. The second table
// plays a challenge set in a ScoreWorld and reads which stages were handed on and which text was
// shown.
struct WinCase {
  const char* name;
  GameMode mode;
  bool p1Control, p2Control;
  int p2TourTeam;  // the cup's side-2 place of the user's team, -1 when side 1
  int leagueTeam;  // the league's user team
  int p2Team;      // the team on side 2
  bool p1Won;
  bool userWon;
};

class UserTeamWins : public ::testing::TestWithParam<WinCase> {};

// Only the fields the modes differ in are set. In the league, team 5 with side 2 also 5 puts the
// user on side 2, so p1Won false is a win; with side 2 holding team 2 the user is on side 1 and
// the same result is a loss.
TEST_P(UserTeamWins, FollowsTheTeamNotTheControls) {
  const WinCase& c = GetParam();
  GameData gd;
  gd.gameMode = c.mode;
  gd.P1Control = c.p1Control;
  gd.P2Control = c.p2Control;
  gd.P2_Tour_Team = c.p2TourTeam;
  gd.P2_Team = c.p2Team;
  SaveState progress;
  progress.P1_League_Team = c.leagueTeam;
  EXPECT_EQ(UserTeamWon(gd, &progress, c.p1Won), c.userWon);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, UserTeamWins,
    ::testing::Values(
        WinCase{"ChallengeOwnSideWins", GameMode::Challenge, true, false, -1, 0, 9, true, true},
        WinCase{"ChallengeSteeringTheOpponentToVictory", GameMode::Challenge, false, true, -1, 0, 9, false,
                false},
        WinCase{"ChallengeOwnTeamWinsUnsteered", GameMode::Challenge, false, true, -1, 0, 9, true, true},
        WinCase{"CupUserOnSide2Wins", GameMode::Cup, false, true, 4, 0, 4, false, true},
        WinCase{"CupUserOnSide2SteersSide1ToVictory", GameMode::Cup, true, false, 4, 0, 4, true, false},
        WinCase{"CupUserOnSide1Loses", GameMode::Cup, true, false, -1, 0, 4, false, false},
        WinCase{"LeagueUserTeamOnSide2Wins", GameMode::League, true, false, -1, 5, 5, false, true},
        WinCase{"LeagueUserTeamOnSide1Loses", GameMode::League, false, true, -1, 5, 2, false, false},
        WinCase{"FriendlyTheSteeredSideWins", GameMode::Friendy, false, true, -1, 0, 2, false, true},
        WinCase{"FriendlyNobodySteers", GameMode::Friendy, false, false, -1, 0, 2, true, false}),
    [](const ::testing::TestParamInfo<WinCase>& p) { return std::string(p.param.name); });

// The score keeper hands a challenge on only for the user's team's win.
struct StageCase {
  bool p1Control, p2Control, p1Wins;
  std::vector<int> handedOn;
};

class ChallengeHandOver : public ::testing::TestWithParam<StageCase> {};

// The expected text follows from the list: an empty handedOn means a loss, so a case cannot state
// the two inconsistently.
TEST_P(ChallengeHandOver, OnlyTheOwnTeamsWinAdvances) {
  const StageCase& c = GetParam();
  scoretest::ScoreWorld w(c.p1Control, c.p2Control, 5, 1);
  w.data->gameData->gameMode = GameMode::Challenge;
  // Set before the set is won, because this number is what must arrive in challengeWon: {4} in the
  // winning cases, nothing in the others.
  w.data->gameData->current_Stage = 4;
  w.WinSet(c.p1Wins);
  w.Seconds(2.1f);
  EXPECT_EQ(w.challengeWon, c.handedOn);
  EXPECT_EQ(w.Shown(w.score->WhoWinText), c.handedOn.empty() ? "YOU LOSE" : "YOU WIN");
}

INSTANTIATE_TEST_SUITE_P(Steering, ChallengeHandOver,
                         ::testing::Values(StageCase{true, false, true, {4}},
                                           StageCase{true, false, false, {}},
                                           StageCase{false, true, false, {}},
                                           StageCase{false, true, true, {4}}));

}  // namespace
}  // namespace game
