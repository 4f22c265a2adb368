// The league's rules over the progress record: the sixteen places, the
// schedule, games decided set by set, the table, the final four and PLAY.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "competitions/League_Season.h"
#include "engine/core/Random.h"

namespace {

using game::League_Team;
using game::SaveState;
using game::Score;
namespace league = game::league;

constexpr int kLeagueTeamCount = 21;  // the user's team 0 and twenty others

// Draws from a list, then the low end: a test's own coin.
struct ScriptedCoin {
  // Values are used up from the front across calls. Once the list is empty each draw gives `lo`,
  // which in a simulated set means that team A takes it.
  std::deque<int> values;
  league::Draw Get() {
    // The draw holds a pointer to this coin, so the coin must outlive it and be a named object
    // rather than a temporary.
    return [this](int lo, int hi) {
      if (values.empty()) return lo;
      const int v = values.front();
      values.pop_front();
      // The upper bound is exclusive: a scripted 5 in a draw from 0 to 2 becomes 1.
      return std::clamp(v, lo, hi - 1);
    };
  }
};

// A league of teams 1..16 in team-choice order, the user's team `user`.
SaveState StartedLeague(int rounds, int user) {
  SaveState s;
  for (int id = 1; id <= league::kTeams; ++id) s.League_F16_teams.push_back({.ID = id});
  s.P1_League_Team = user;
  // A failed start is reported here but does not stop the caller. `user` has to be one of the IDs
  // 1 to 16, or the league refuses to start.
  EXPECT_TRUE(league::ConfirmAndStart(s, rounds));
  return s;
}

TEST(LeagueSchedule, TwentyFourGamesARoundEachTeamThreeTimes) {
  for (int rounds = league::kMinRounds; rounds <= league::kMaxRounds; ++rounds) {
    const SaveState s = StartedLeague(rounds, 1);
    ASSERT_TRUE(s.League_PR_score);
    const auto& games = *s.League_PR_score;
    // Four pools of four teams, each pair meeting once, make 4 * 6 = 24 games a round, and three
    // for each team.
    ASSERT_EQ(games.size(), static_cast<std::size_t>(24 * rounds));
    std::map<int, int> played;
    for (std::size_t n = 0; n < games.size(); ++n) {
      EXPECT_EQ(games[n].GameIndex, static_cast<int>(n));
      // A new game stands at 0-0, the state that the simulation and the table treat as unplayed.
      EXPECT_EQ(games[n].Score_A + games[n].Score_B, 0);
      EXPECT_NE(games[n].TeamA_ID, games[n].TeamB_ID);
      // Both teams of a game are of one pool.
      EXPECT_EQ((games[n].TeamA_ID - 1) / 4, (games[n].TeamB_ID - 1) / 4) << n;
      ++played[games[n].TeamA_ID];
      ++played[games[n].TeamB_ID];
      // Every round is the first again.
      EXPECT_EQ(games[n].TeamA_ID, games[n % 24].TeamA_ID);
      EXPECT_EQ(games[n].TeamB_ID, games[n % 24].TeamB_ID);
    }
    ASSERT_EQ(played.size(), 16u);
    // Counting both sides of every game catches a team that is left out or drawn too often, which
    // the pool test above would let through.
    for (const auto& [team, count] : played) EXPECT_EQ(count, 3 * rounds) << "team " << team;
    EXPECT_EQ(s.League_TotalRound, rounds);
    // Final four indices continue straight after the pool games, so two rounds put the first
    // semi-final at 48.
    EXPECT_EQ(league::FirstFinalFourIndex(s), 24 * rounds);
  }
}

TEST(LeagueSchedule, PoolsTwoAndFourPlayWithTheSidesSwapped) {
  const SaveState s = StartedLeague(1, 1);
  const auto& g = *s.League_PR_score;
  // Pool 1: positions (0,1), (2,3), (0,2), (1,3), (3,0), (1,2) of teams 1-4.
  const std::pair<int, int> pool1[] = {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {4, 1}, {2, 3}};
  // A round lists its games pool by pool, six at a time, hence the offsets 6 and 12. The first
  // game of pool 2 is pool 1's {1, 2} swapped and moved up by four: team 6 against team 5.
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(std::make_pair(g[k].TeamA_ID, g[k].TeamB_ID), pool1[k]) << "pool 1 game " << k + 1;
    // Pool 2 (teams 5-8) the mirror; pool 3 (9-12) as pool 1.
    EXPECT_EQ(std::make_pair(g[6 + k].TeamA_ID, g[6 + k].TeamB_ID),
              std::make_pair(pool1[k].second + 4, pool1[k].first + 4));
    EXPECT_EQ(std::make_pair(g[12 + k].TeamA_ID, g[12 + k].TeamB_ID),
              std::make_pair(pool1[k].first + 8, pool1[k].second + 8));
  }
}

TEST(LeagueSimulation, DecidesFromTheCurrentSetsToThree) {
  struct Case {
    int a, b;
    std::deque<int> coins;  // 1: team B takes the set
    int wantA, wantB;
  };
  // Each coin is one set. In {1, 0, 1, 0, 0} the score runs 0-1, 1-1, 1-2, 2-2, 3-2. The finished
  // cases carry coins for team B, so a set wrongly added to them would show in the result. A level
  // 2-2 is played on, while 1-0 already has a winner and stays.
  const Case cases[] = {
      {0, 0, {0, 0, 0}, 3, 0},       {0, 0, {1, 1, 1}, 0, 3},
      {0, 0, {1, 0, 1, 0, 0}, 3, 2}, {2, 2, {1}, 2, 3},
      {3, 1, {1, 1, 1}, 3, 1},  // already over
      {1, 0, {1, 1, 1}, 1, 0},  // a one-set match's result: over too
      {0, 0, {0, 1, 1, 0, 1}, 2, 3},
  };
  for (const Case& c : cases) {
    // A new coin for each case keeps unused values from leaking into the next one.
    ScriptedCoin coin{c.coins};
    Score game{.Score_A = c.a, .Score_B = c.b};
    league::SpawnNextPRScore(game, coin.Get());
    EXPECT_EQ(game.Score_A, c.wantA) << c.a << "-" << c.b;
    EXPECT_EQ(game.Score_B, c.wantB) << c.a << "-" << c.b;
  }
}

TEST(LeagueSimulation, TheGamesGeneratorGivesEveryResult) {
  // The fixed seed makes the 400 games the same on each run, so a missing result cannot come and
  // go.
  engine::Random::InitState(11);
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 400; ++i) {
    Score game;
    league::SpawnNextPRScore(game, league::GameDraw());
    EXPECT_TRUE(league::Finished(game));
    // Exactly one side reaches three sets; the inequality of the two tests fails both for 3-3 and
    // for a game stopped early.
    EXPECT_TRUE((game.Score_A == 3) != (game.Score_B == 3));
    seen.insert({game.Score_A, game.Score_B});
  }
  EXPECT_EQ(seen.size(), 6u) << "3-0, 3-1, 3-2 and their mirrors";
}

TEST(LeagueTable, PointsSetsAndWinsOfEveryResult) {
  struct Case {
    int a, b, ptsA, ptsB;
  };
  // A match shares out three points: 3-0 and 3-1 give all of them to the winner, while 3-2 gives
  // two to the winner and one to the loser.
  const Case cases[] = {{3, 0, 3, 0}, {3, 1, 3, 0}, {3, 2, 2, 1}, {2, 3, 1, 2}, {1, 3, 0, 3}, {0, 3, 0, 3}};
  for (const Case& c : cases) {
    League_Team a{.ID = 1}, b{.ID = 2};
    // Both lines are updated by the one call, with the scores in the same order as the lines. The
    // checks below read each set count from both sides to catch a swap.
    league::InputRankData(a, b, c.a, c.b);
    EXPECT_EQ(a.Pts, c.ptsA) << c.a << "-" << c.b;
    EXPECT_EQ(b.Pts, c.ptsB) << c.a << "-" << c.b;
    EXPECT_EQ(a.Set_Win, c.a);
    EXPECT_EQ(a.Set_Lost, c.b);
    EXPECT_EQ(b.Set_Win, c.b);
    EXPECT_EQ(b.Set_Lost, c.a);
    EXPECT_EQ(a.Match_Win, c.a == 3 ? 1 : 0);
    EXPECT_EQ(a.Match_Lost, c.a == 3 ? 0 : 1);
    EXPECT_EQ(b.Match_Win, c.b == 3 ? 1 : 0);
    EXPECT_EQ(b.Match_Lost, c.b == 3 ? 0 : 1);
  }
}

TEST(LeagueTable, OrderedByPointsThenWinsThenSetRatio) {
  struct Case {
    const char* why;
    League_Team higher, lower;
  };
  // Each case makes the earlier criteria equal or opposed. In the first, four points with one win
  // must beat three points with three wins; in the third, 6-4 in sets beats 6-5 because points and
  // wins are level.
  const Case cases[] = {
      {"points", {.ID = 1, .Pts = 4, .Match_Win = 1}, {.ID = 2, .Pts = 3, .Match_Win = 3}},
      {"wins on equal points", {.ID = 1, .Pts = 4, .Match_Win = 2}, {.ID = 2, .Pts = 4, .Match_Win = 1}},
      {"set ratio on equal points and wins",
       {.ID = 1, .Pts = 4, .Match_Win = 2, .Set_Win = 6, .Set_Lost = 4},
       {.ID = 2, .Pts = 4, .Match_Win = 2, .Set_Win = 6, .Set_Lost = 5}},
      {"any sets above none", {.ID = 1, .Set_Win = 1, .Set_Lost = 3}, {.ID = 2}},
  };
  for (const Case& c : cases) {
    // A negative result means the left line ranks higher, so an ascending sort puts the leader
    // first. Testing both directions also catches a comparison that is not antisymmetric.
    EXPECT_LT(c.higher.CompareTo(c.lower), 0) << c.why;
    EXPECT_GT(c.lower.CompareTo(c.higher), 0) << c.why;
    // The table puts the higher first, from either starting order.
    for (bool swapped : {false, true}) {
      // A stable sort leaves ties as they were, so a single starting order could pass without the
      // comparison doing anything.
      SaveState s;
      s.League_F16_teams =
          swapped ? std::vector<League_Team>{c.lower, c.higher} : std::vector<League_Team>{c.higher, c.lower};
      std::stable_sort(s.League_F16_teams.begin(), s.League_F16_teams.end(),
                       [](const League_Team& x, const League_Team& y) { return x.CompareTo(y) < 0; });
      EXPECT_EQ(s.League_F16_teams[0].ID, 1) << c.why;
    }
  }
  // The ID does not break a tie: lines with equal results compare as 0 and keep their previous
  // order in a stable sort.
  EXPECT_EQ(League_Team{.ID = 1}.CompareTo(League_Team{.ID = 2}), 0);
  // A team without any sets gets ratio 0, not the result of a division by zero.
  EXPECT_FLOAT_EQ(League_Team{}.Ratio(), 0.0f);
}

TEST(LeagueTable, RankInfoUpdateCountsThePlayedGamesOnly) {
  SaveState s = StartedLeague(1, 1);
  auto& g = *s.League_PR_score;
  // Pool 1: 1 beats 2 3-2, 3 beats 4 3-0, 1 loses to 3 1-3; the rest unplayed.
  g[0].Score_A = 3, g[0].Score_B = 2;
  g[1].Score_A = 3, g[1].Score_B = 0;
  g[2].Score_A = 1, g[2].Score_B = 3;
  league::RankInfoUpdate(s);
  // Lines are looked up by ID at each use because the recount also reorders them; an index kept
  // from before could name another team. The ID must be in the league, since a missing one gives
  // -1.
  const auto line = [&s](int id) { return s.League_F16_teams[league::Fetch_teams_byID(s, id)]; };
  EXPECT_EQ(s.League_F16_teams[0].ID, 3);  // 6 points
  // Team 3 collects 3 for its 3-0 and 3 for its 3-1 win. Team 1 has 2 points from 3-2 and none
  // from 1-3, with 3 + 1 = 4 sets won and 2 + 3 = 5 lost.
  EXPECT_EQ(line(3).Pts, 6);
  EXPECT_EQ(line(1).Pts, 2);
  EXPECT_EQ(line(2).Pts, 1);
  EXPECT_EQ(line(4).Pts, 0);
  EXPECT_EQ(line(1).Set_Win, 4);
  EXPECT_EQ(line(1).Set_Lost, 5);
  EXPECT_EQ(line(1).Match_Win, 1);
  EXPECT_EQ(line(1).Match_Lost, 1);
  EXPECT_EQ(league::Fetch_teams_byID(s, 99), -1);
  // Counted afresh each time, not added up.
  league::RankInfoUpdate(s);
  EXPECT_EQ(line(3).Pts, 6);
}

TEST(LeagueFinalFour, FirstMeetsFourthSecondMeetsThirdThenWinnersAndLosers) {
  for (int rounds : {1, 3}) {
    SaveState s = StartedLeague(rounds, 1);
    // Decide the table: team k of 16 ends with fewer points the higher its ID.
    s.League_F16_teams.clear();
    // Clean lines are laid down so that the order comes from the four results below alone.
    for (int id = 1; id <= 16; ++id) s.League_F16_teams.push_back({.ID = id});
    s.League_PR_score =
        std::vector<Score>{{.GameIndex = 0, .TeamA_ID = 3, .Score_A = 3, .TeamB_ID = 16},
                           {.GameIndex = 1, .TeamA_ID = 7, .Score_A = 3, .Score_B = 1, .TeamB_ID = 15},
                           {.GameIndex = 2, .TeamA_ID = 9, .Score_A = 3, .Score_B = 2, .TeamB_ID = 14},
                           {.GameIndex = 3, .TeamA_ID = 2, .Score_A = 2, .Score_B = 3, .TeamB_ID = 13}};
    // Filled up with unplayed games to the full length of the schedule, 24 or 72, so the list has
    // the size a finished pool stage would have.
    s.League_PR_score->resize(24 * rounds);
    league::InitSemiFinal4(s);
    // 3 (3 pts, ratio 1), 7 (3 pts, 0.75), 9 (2 pts), 13 (2 pts, but fewer wins? equal: 1 win each)
    ASSERT_TRUE(s.League_SemiFinal);
    const auto& semi = *s.League_SemiFinal;
    ASSERT_EQ(semi.size(), 2u);
    const auto& t = s.League_F16_teams;
    // One round gives the semi-finals the indices 24 and 25, three rounds 72 and 73.
    EXPECT_EQ(semi[0].GameIndex, 24 * rounds);
    EXPECT_EQ(semi[1].GameIndex, 24 * rounds + 1);
    // Read from the sorted table rather than written as IDs, because teams 9 and 13 both won 3-2
    // and stand level for third and fourth.
    EXPECT_EQ(semi[0].TeamA_ID, t[0].ID);
    EXPECT_EQ(semi[0].TeamB_ID, t[3].ID);
    EXPECT_EQ(semi[1].TeamA_ID, t[1].ID);
    EXPECT_EQ(semi[1].TeamB_ID, t[2].ID);
    EXPECT_EQ(t[0].ID, 3);
    EXPECT_EQ(t[1].ID, 7);

    // The values are index, team A, A's sets, B's sets, team B. Team 13 beats 3 by 3-1 and team 7
    // beats 9 by 3-2, whatever pairings were set up above. That sends 3 and 9 to the first game
    // and 13 and 7 to the last.
    s.League_SemiFinal = std::vector<Score>{{24 * rounds, 3, 1, 3, 13}, {24 * rounds + 1, 7, 3, 2, 9}};
    league::InitFinal(s);
    ASSERT_TRUE(s.League_Final);
    const auto& fin = *s.League_Final;
    EXPECT_EQ(fin[0].GameIndex, 24 * rounds + 2);
    EXPECT_EQ(std::make_pair(fin[0].TeamA_ID, fin[0].TeamB_ID), std::make_pair(3, 9));  // losers
    EXPECT_EQ(fin[1].GameIndex, 24 * rounds + 3);
    EXPECT_EQ(std::make_pair(fin[1].TeamA_ID, fin[1].TeamB_ID), std::make_pair(13, 7));  // winners
  }
}

TEST(LeagueTeamChoice, SixteenDifferentTeamsNeverTheUsersOwn) {
  // Several seeds are tried because one lucky draw could hide a repeated team or a team 0.
  for (std::uint64_t seed : {1u, 2u, 3u, 42u}) {
    engine::Random::InitState(seed);
    SaveState s;
    league::NewLeague(s, kLeagueTeamCount, league::GameDraw());
    std::set<int> ids;
    for (const League_Team& line : s.League_F16_teams) {
      EXPECT_GE(line.ID, 1);
      // The count is an exclusive bound, so 20 is the highest ID a place may hold.
      EXPECT_LT(line.ID, kLeagueTeamCount);
      ids.insert(line.ID);
    }
    // A set drops repeats, so one team drawn twice would leave fewer than sixteen here.
    EXPECT_EQ(ids.size(), 16u) << "seed " << seed;
    // Drawing the teams does not choose one for the user; -1 stays until a row is selected.
    EXPECT_EQ(s.P1_League_Team, -1);
    EXPECT_EQ(s.League_TotalRound, 0);
    EXPECT_FALSE(s.League_PR_score);
  }
}

TEST(LeagueTeamChoice, SteppingARowSkipsTheOtherRowsTeamsAndWraps) {
  // Rows hold teams 1..16; four teams (17..20) are free.
  SaveState s;
  for (int id = 1; id <= 16; ++id) s.League_F16_teams.push_back({.ID = id});
  struct Case {
    int row, step, want;
  };
  const Case cases[] = {{15, 1, 17},   // 16 -> the next free team
                        {0, 1, 16},    // 1 -> past 2..15, to 16 that row 15 gave up
                        {0, 1, 18},    // 16 -> past 17, which row 15 holds now
                        {1, -1, 1},    // 2 -> 1, free again
                        {1, -1, 20}};  // 1 -> wraps to the last team, never 0
  // The cases share one state and depend on their order: each starts from the teams the previous
  // steps left in the rows.
  for (const Case& c : cases) {
    EXPECT_TRUE(league::StepRow(s, c.row, c.step, kLeagueTeamCount));
    EXPECT_EQ(s.League_F16_teams[static_cast<std::size_t>(c.row)].ID, c.want) << c.row;
  }
  // However far rows are stepped, the sixteen stay different.
  for (int i = 0; i < 200; ++i) {
    // The step runs through -1, 0 and 1, so standing still is tried along with both directions.
    league::StepRow(s, i % 16, (i % 3) - 1, kLeagueTeamCount);
    std::set<int> ids;
    for (const League_Team& line : s.League_F16_teams) {
      ids.insert(line.ID);
      EXPECT_NE(line.ID, 0);
    }
    // Stops at the first step that breaks the rule, since the later ones would only repeat the
    // failure.
    ASSERT_EQ(ids.size(), 16u) << "after step " << i;
  }
  // With no teams taken, only the wrap is left to see: 1 goes back to 20 and 20 on to 1, passing
  // over the user's own team 0.
  EXPECT_EQ(league::StepTeam(1, -1, kLeagueTeamCount, {}), 20);
  EXPECT_EQ(league::StepTeam(20, 1, kLeagueTeamCount, {}), 1);
}

TEST(LeagueTeamChoice, TheUsersRowCannotBeSteppedAway) {
  SaveState s;
  for (int id = 1; id <= 16; ++id) s.League_F16_teams.push_back({.ID = id});
  ASSERT_TRUE(league::SelectRow(s, 4));
  // Selecting stores the team's ID, not the row: row 4 holds team 5.
  EXPECT_EQ(s.P1_League_Team, 5);
  EXPECT_FALSE(league::StepRow(s, 4, 1, kLeagueTeamCount));
  EXPECT_EQ(s.League_F16_teams[4].ID, 5);
  // An empty refusal means that the league may start.
  EXPECT_TRUE(league::ConfirmRefusal(s).empty());
  // Once the league runs, no row changes.
  ASSERT_TRUE(league::ConfirmAndStart(s, 2));
  EXPECT_FALSE(league::StepRow(s, 0, 1, kLeagueTeamCount));
  EXPECT_FALSE(league::SelectRow(s, 0));
  EXPECT_EQ(s.P1_League_Team, 5);
}

TEST(LeagueConfirm, RefusedUntilALeagueAndATeamAreChosen) {
  SaveState fresh;
  EXPECT_EQ(fresh.P1_League_Team, -1) << "a fresh save has no team chosen";
  struct Case {
    const char* what;
    int lines;
    int user;
  };
  // Each case breaks one condition further along. Team 19 is chosen but has no place among 1 to
  // 16; in the last, team 3 does have a place and only the sixteenth line is missing.
  const Case cases[] = {{"fresh save", 0, -1},
                        {"teams drawn, none chosen", 16, -1},
                        {"a team outside the sixteen", 16, 19},
                        {"too few places", 15, 3}};
  for (const Case& c : cases) {
    SaveState s;
    for (int id = 1; id <= c.lines; ++id) s.League_F16_teams.push_back({.ID = id});
    s.P1_League_Team = c.user;
    // Copied before either call, so the comparison below covers the whole record and not only the
    // fields a start would set.
    const SaveState before = s;
    EXPECT_EQ(league::ConfirmRefusal(s), "Please select your team") << c.what;
    EXPECT_FALSE(league::ConfirmAndStart(s, 3)) << c.what;
    EXPECT_TRUE(s == before) << c.what << ": nothing changed";
  }
}

TEST(LeaguePlay, DecidesTheOtherGamesUpToTheUsersNextOne) {
  // The user's team 6 sits in pool 2: its first game is game 6, as team A.
  SaveState s = StartedLeague(1, 6);
  // With no scripted values, the six games of pool 1 that come first are all decided 3-0 for team
  // A.
  ScriptedCoin coin;
  league::Step step = league::PlayClick(s, coin.Get());
  ASSERT_EQ(step.kind, league::Step::Kind::Play);
  EXPECT_EQ(s.League_currentGameIndex, 6);
  EXPECT_EQ(step.teamA, 6);
  EXPECT_EQ(step.teamB, 5);
  EXPECT_EQ(step.heading, "Women's Quenza World League Preliminary Round");
  const auto& g = *s.League_PR_score;
  for (int n = 0; n < 6; ++n) EXPECT_TRUE(league::Finished(g[n])) << n;
  // Games after the user's stay open, her own included, until her result is in.
  for (int n = 6; n < 24; ++n) EXPECT_FALSE(league::Finished(g[n])) << n;
  // Pressing again without a result names the same game.
  step = league::PlayClick(s, coin.Get());
  // The press does not move past an undecided game of the user or simulate it.
  EXPECT_EQ(s.League_currentGameIndex, 6);
}

// Plays a whole league from PLAY to the podium, the user's games decided by
// `userWins`; returns the number of presses.
int PlayLeagueToTheEnd(SaveState& s, bool userWins, std::vector<int>* userGames = nullptr) {
  ScriptedCoin coin;
  // The limit turns a league that never reaches the podium into a -1 instead of an endless loop.
  for (int press = 1; press < 100; ++press) {
    const league::Step step = league::PlayClick(s, coin.Get());
    if (step.kind == league::Step::Kind::Winners) return press;
    // A press can also just move the league on to its next stage; there is then no game of the
    // user's to decide.
    if (step.kind != league::Step::Kind::Play) continue;
    const int i = s.League_currentGameIndex;
    if (userGames) userGames->push_back(i);
    Score* game = nullptr;
    // Game indices run on through all three lists, so the current game may be in any of them. A
    // list that has not been created yet is skipped.
    for (auto* list : {&s.League_PR_score, &s.League_SemiFinal, &s.League_Final})
      if (*list)
        for (Score& sc : **list)
          if (sc.GameIndex == i) game = &sc;
    // An ASSERT cannot be used in a function that returns a value, so the check is followed by an
    // explicit return.
    EXPECT_NE(game, nullptr) << i;
    if (!game) return -1;
    // Side A gets the three sets when the user is A and wins, or is B and loses; in the other two
    // cases B gets them. The result is a 3-0 either way.
    const bool userIsA = game->TeamA_ID == s.P1_League_Team;
    (userIsA == userWins ? game->Score_A : game->Score_B) = 3;
  }
  return -1;
}

TEST(LeaguePlay, AUserWhoWinsEverythingIsChampion) {
  SaveState s = StartedLeague(1, 1);
  std::vector<int> games;
  ASSERT_GT(PlayLeagueToTheEnd(s, true, &games), 0);
  // Three pool games, a semi-final (24) and the final (27).
  EXPECT_EQ(games, (std::vector<int>{0, 2, 4, 24, 27}));
  league::Podium podium;
  ASSERT_TRUE(league::WinnersOf(s, podium));
  EXPECT_EQ(podium.champion, 1);
}

TEST(LeaguePlay, AUserWhoLosesEverythingSeesTheFinalFourDecided) {
  SaveState s = StartedLeague(2, 16);
  std::vector<int> games;
  ASSERT_GT(PlayLeagueToTheEnd(s, false, &games), 0);
  // Three games in each of two rounds. Without a point team 16 misses the final four, and the rest
  // is decided without stopping for the user.
  EXPECT_EQ(games.size(), 6u) << "only the pool games";
  league::Podium podium;
  ASSERT_TRUE(league::WinnersOf(s, podium));
  EXPECT_NE(podium.champion, 16);
  EXPECT_NE(podium.champion, podium.runnerUp);
  EXPECT_NE(podium.third, podium.champion);
  // Once the pools are over, the next press sets up the semi-finals.
  EXPECT_EQ((*s.League_SemiFinal)[0].GameIndex, 48);
}

}  // namespace

namespace {

TEST(LeagueShortMatches, AOneSetResultCountsAndMovesTheLeagueOn) {
  SaveState s = StartedLeague(1, 1);
  ScriptedCoin coin;
  // The first press must come before the result is entered, as it makes game 0 the current one.
  ASSERT_EQ(league::PlayClick(s, coin.Get()).kind, league::Step::Kind::Play);
  ASSERT_EQ(s.League_currentGameIndex, 0);
  // The user's team (A) lost a one-set match 0-1.
  (*s.League_PR_score)[0].Score_B = 1;
  league::Step step = league::PlayClick(s, coin.Get());
  ASSERT_EQ(step.kind, league::Step::Kind::Play);
  EXPECT_EQ(s.League_currentGameIndex, 2) << "on to the user's next game";
  // No recount is called in this test, so the table read here is the one the second press brought
  // up to date.
  const auto line = [&s](int id) { return s.League_F16_teams[league::Fetch_teams_byID(s, id)]; };
  EXPECT_EQ(line(2).Match_Win, 1) << "the side ahead wins, below three sets too";
  EXPECT_EQ(line(1).Match_Lost, 1);
  // A 0-1 shares its points like a 2-3: one for the loser and two for the winner.
  EXPECT_EQ(line(1).Pts, 1);
  EXPECT_EQ(line(2).Pts, 2);
  EXPECT_EQ(league::Winner((*s.League_PR_score)[0]), 2);
}

}  // namespace
