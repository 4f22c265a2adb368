// The league's result at the match end: the prize goes by the user's
// league team, whichever side the user steered, and the progress is saved
// once the prize has reached the balance.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "match/ScoreTestKit.h"
#include "services/ProgressService.h"

namespace {

using scoretest::ScoreWorld;

// A keeper of the progress that remembers what each save wrote.
class LeagueProgressRecord : public game::ProgressService {
 public:
  LeagueProgressRecord() {
    previous_ = Ins;
    Ins = this;
  }
  ~LeagueProgressRecord() override { Ins = previous_; }
  game::SaveState& State() override { return state; }
  std::shared_ptr<game::MYT_PlayerData> FetchMYTByID(int) const override { return nullptr; }
  bool Save_State() override {
    saved.push_back(state);
    return true;
  }
  bool Save_GameData(bool) override { return true; }

  game::SaveState state;
  std::vector<game::SaveState> saved;

 private:
  game::ProgressService* previous_ = nullptr;
};

// A pool game (index 0) between the world's team 0 (side 1) and team 1 (side 2).
void LeaguePoolGame(LeagueProgressRecord& progress, int userTeam) {
  progress.state.League_PR_score = std::vector<game::Score>{{.GameIndex = 0, .TeamA_ID = 0, .TeamB_ID = 1}};
  progress.state.League_currentGameIndex = 0;
  progress.state.P1_League_Team = userTeam;
}

struct LeagueSideCase {
  const char* name;
  int userTeam;    // the user's league team: 0 plays on side 1, 1 on side 2
  bool p1Steered;  // which side the controller gave the user
  bool p1Wins;
  int prize;
};

class LeagueResultSide : public ::testing::TestWithParam<LeagueSideCase> {};

TEST_P(LeagueResultSide, PaysOnlyWhenTheUsersTeamWins) {
  const LeagueSideCase& c = GetParam();
  LeagueProgressRecord progress;
  ScoreWorld w(c.p1Steered, !c.p1Steered, 5, 1);
  w.data->gameData->gameMode = game::GameMode::League;
  LeaguePoolGame(progress, c.userTeam);

  w.WinSet(c.p1Wins);
  w.Seconds(2.1f);

  EXPECT_EQ(w.rewards, c.prize ? std::vector<int>{c.prize} : std::vector<int>{});
  const game::Score& game = (*progress.state.League_PR_score)[0];
  EXPECT_EQ(game.Score_A, c.p1Wins ? 1 : 0) << "the sets are recorded, won or lost";
  EXPECT_EQ(game.Score_B, c.p1Wins ? 0 : 1);
  ASSERT_FALSE(progress.saved.empty());
  EXPECT_EQ((*progress.saved.back().League_PR_score)[0], game) << "and saved";
}

INSTANTIATE_TEST_SUITE_P(Sides, LeagueResultSide,
                         ::testing::Values(LeagueSideCase{"OwnSideWins", 0, true, true, 200},
                                           LeagueSideCase{"OwnSideLoses", 0, true, false, 0},
                                           // Steering the opponent and winning with it pays nothing.
                                           LeagueSideCase{"SteeredOpponentWins", 0, false, false, 0},
                                           // Steering the opponent while the user's team wins still pays.
                                           LeagueSideCase{"UsersTeamWinsUnsteered", 0, false, true, 200},
                                           LeagueSideCase{"UsersTeamOnSide2Wins", 1, true, false, 200},
                                           LeagueSideCase{"UsersTeamOnSide2Loses", 1, false, true, 0}),
                         [](const ::testing::TestParamInfo<LeagueSideCase>& p) {
                           return std::string(p.param.name);
                         });

TEST(LeagueResultSave, SavedAgainOnceAPrizeCountedInLaterHasArrived) {
  LeagueProgressRecord progress;
  ScoreWorld w(true, false, 5, 1);
  w.data->gameData->gameMode = game::GameMode::League;
  LeaguePoolGame(progress, 0);
  progress.state.Point = 1000;
  // The reward centre pays over a sequence of its own, a moment after the call.
  int owed = 0;
  w.score->links.RewardGamePoints = [&owed](int p) { owed += p; };

  w.WinSet(true);
  w.Seconds(2.1f);
  ASSERT_EQ(owed, 200);
  ASSERT_FALSE(progress.saved.empty());
  EXPECT_EQ(progress.saved.back().Point, 1000) << "nothing paid yet";

  w.Seconds(1.0f);
  progress.state.Point += owed;
  w.Frames(2);
  EXPECT_EQ(progress.saved.back().Point, 1200) << "the prize is in the saved progress";
  EXPECT_EQ((*progress.saved.back().League_PR_score)[0].Score_A, 1);
}

TEST(LeagueResultSave, WithoutARewardCentreThePrizeIsPaidAndSaved) {
  LeagueProgressRecord progress;
  ScoreWorld w(true, false, 5, 1);
  w.data->gameData->gameMode = game::GameMode::League;
  w.score->links.RewardGamePoints = nullptr;
  // A lost final still pays 1000.
  progress.state.League_PR_score = std::vector<game::Score>(24);
  progress.state.League_SemiFinal = std::vector<game::Score>{{24, 0, 3, 0, 5}, {25, 1, 3, 1, 6}};
  progress.state.League_Final = std::vector<game::Score>{{26, 5, 0, 0, 6}, {27, 0, 0, 0, 1}};
  progress.state.League_currentGameIndex = 27;
  progress.state.P1_League_Team = 0;
  progress.state.Point = 50;

  w.WinSet(false);
  w.Seconds(2.1f);
  w.Frames(2);
  EXPECT_EQ(w.Shown(w.score->WhoWinText), "Runners-up");
  EXPECT_EQ(progress.state.Point, 1050);
  ASSERT_FALSE(progress.saved.empty());
  EXPECT_EQ(progress.saved.back().Point, 1050);
  EXPECT_EQ((*progress.saved.back().League_Final)[1].Score_B, 1);
}

}  // namespace
