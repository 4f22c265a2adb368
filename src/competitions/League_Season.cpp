/*
 * Runs a whole league on SaveState alone: places are drawn and chosen, the schedule is built, then
 * each PlayClick moves it on. The optional score lists mark the stage: PlayClick goes to the final
 * four once semi-finals exist, and to the last day once the final does. NewLeague comes first,
 * then StepRow and SelectRow while League_TotalRound is 0, then ConfirmAndStart, which locks the
 * places. Games hold team IDs rather than places, because RankInfoUpdate reorders
 * League_F16_teams; a place found before a ranking is stale after it.
 */
#include "competitions/League_Season.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Random.h"

namespace game::league {
namespace {

using Pair = std::pair<int, int>;

Step OnlyStep(Step::Kind kind) {
  Step step;
  step.kind = kind;
  return step;
}
// Positions within a pool of four: pools 1 and 3, then pools 2 and 4 with
// the sides swapped.
constexpr std::array<Pair, kPoolGames> kOddPools{{{0, 1}, {2, 3}, {0, 2}, {1, 3}, {3, 0}, {1, 2}}};
constexpr std::array<Pair, kPoolGames> kEvenPools{{{1, 0}, {3, 2}, {2, 0}, {3, 1}, {0, 3}, {2, 1}}};

bool ContainsTeam(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

Step PlayUserGame(SaveState& state, const Score& game, int index, const char* heading) {
  state.League_currentGameIndex = index;
  return {.kind = Step::Kind::Play, .teamA = game.TeamA_ID, .teamB = game.TeamB_ID, .heading = heading};
}

// The semi-finals or the last day, in order: the user's next game, or the
// others decided and the next stage set up.
Step PlayFinals(SaveState& state, bool final, const Draw& draw) {
  // Both lists are optionals read without a test: PlayClick comes here only with semi-finals
  // present, and passes `final` only when the final exists.
  std::vector<Score>& games = final ? *state.League_Final : *state.League_SemiFinal;
  // Numbers run on from the schedule: after two rounds (games 0 to 47) the semi-finals are 48 and
  // 49, third place 50 and the final 51.
  const int first = FirstFinalFourIndex(state) + (final ? 2 : 0);
  const int user = state.P1_League_Team;
  for (std::size_t k = 0; k < games.size(); ++k) {
    Score& game = games[k];
    if (!Finished(game) && Plays(game, user))
      return PlayUserGame(state, game, first + static_cast<int>(k),
                          final ? kFinalHeading : kSemiFinalHeading);
    if (!Finished(game)) SpawnNextPRScore(game, draw);
    // This tests the score after the draw above, so deciding the last semi-final sets up the final
    // in the same press. A finished last day gives Winners again on every further press.
    if (k + 1 == games.size() && Finished(game)) {
      if (final) return OnlyStep(Step::Kind::Winners);
      InitFinal(state);
    }
  }
  return OnlyStep(Step::Kind::FinalFour);
}

}  // namespace

Draw GameDraw() {
  return [](int lo, int hi) { return engine::Random::Range(lo, hi); };
}

bool Finished(const Score& game) {
  // A user's game is stored only at its end, and may come from a match of
  // fewer sets than five: one side ahead is a result, whatever the count.
  return game.Score_A >= kSetsToWin || game.Score_B >= kSetsToWin || game.Score_A != game.Score_B;
}
// Meant for finished games only: at a level score side B would count as the winner.
int Winner(const Score& game) { return game.Score_A > game.Score_B ? game.TeamA_ID : game.TeamB_ID; }
int Loser(const Score& game) { return game.Score_A > game.Score_B ? game.TeamB_ID : game.TeamA_ID; }
bool Plays(const Score& game, int team) {
  return team >= 0 && (game.TeamA_ID == team || game.TeamB_ID == team);
}

void NewLeague(SaveState& state, int teamCount, const Draw& draw) {
  state.League_SemiFinal.reset();
  state.League_Final.reset();
  state.League_PR_score.reset();
  state.League_TotalRound = 0;
  state.P1_League_Team = -1;
  state.League_currentGameIndex = 0;
  state.League_F16_teams.clear();
  std::vector<int> candidates;
  for (int id = 1; id < teamCount; ++id) candidates.push_back(id);
  for (int k = 0; k < kTeams && !candidates.empty(); ++k) {
    // The draw excludes its upper bound, and the clamp keeps the index valid even if a supplied
    // Draw strays. Erasing the pick afterwards is what keeps the teams different; with too few
    // candidates the list stays short and ConfirmRefusal turns it down.
    const int pick =
        std::clamp(draw(0, static_cast<int>(candidates.size())), 0, static_cast<int>(candidates.size()) - 1);
    state.League_F16_teams.push_back({.ID = candidates[static_cast<std::size_t>(pick)]});
    candidates.erase(candidates.begin() + pick);
  }
}

// Only the sign of `step` counts, so each call moves to the nearest free team in that direction.
int StepTeam(int team, int step, int teamCount, const std::vector<int>& taken) {
  const int offered = teamCount - 1;  // teams 1 .. teamCount-1
  if (offered <= 0 || step == 0) return team;
  const int dir = step > 0 ? 1 : -1;
  int candidate = std::clamp(team, 1, offered);
  for (int tries = 0; tries < offered; ++tries) {
    // Shifts to a zero base, wraps and shifts back; adding `offered` keeps the remainder from
    // going negative. With 15 teams on offer, going up from 15 gives 1 and going down from 1 gives
    // 15.
    candidate = ((candidate - 1 + dir) % offered + offered) % offered + 1;
    if (!ContainsTeam(taken, candidate)) return candidate;
  }
  return team;
}

bool StepRow(SaveState& state, int row, int step, int teamCount) {
  auto& lines = state.League_F16_teams;
  if (state.League_TotalRound != 0 || row < 0 || row >= static_cast<int>(lines.size())) return false;
  League_Team& line = lines[static_cast<std::size_t>(row)];
  if (line.ID == state.P1_League_Team) return false;  // the user's choice stays the user's
  std::vector<int> taken;
  // The row's own team is in the list too, so a full list makes StepTeam hand the same ID back,
  // which reads as no change below.
  for (const League_Team& other : lines) taken.push_back(other.ID);
  const int next = StepTeam(line.ID, step, teamCount, taken);
  if (next == line.ID) return false;
  line.ID = next;
  return true;
}

bool SelectRow(SaveState& state, int row) {
  if (state.League_TotalRound != 0 || row < 0 || row >= static_cast<int>(state.League_F16_teams.size()))
    return false;
  // Stores the team's ID, not the row, so the choice survives the sorting of the table.
  state.P1_League_Team = state.League_F16_teams[static_cast<std::size_t>(row)].ID;
  return true;
}

std::string ConfirmRefusal(const SaveState& state) {
  const auto& lines = state.League_F16_teams;
  if (static_cast<int>(lines.size()) != kTeams || Fetch_teams_byID(state, state.P1_League_Team) < 0)
    return kSelectYourTeam;
  return "";
}

bool ConfirmAndStart(SaveState& state, int rounds) {
  if (!ConfirmRefusal(state).empty()) return false;
  rounds = std::clamp(rounds, kMinRounds, kMaxRounds);
  // Clears the counts but keeps the order, since Init_Game takes four consecutive lines as a pool.
  for (League_Team& line : state.League_F16_teams) line = {.ID = line.ID};
  state.League_PR_score = Init_Game(state.League_F16_teams, rounds);
  state.League_SemiFinal.reset();
  state.League_Final.reset();
  // A nonzero round count is what makes StepRow and SelectRow refuse from now on.
  state.League_TotalRound = rounds;
  state.League_currentGameIndex = 0;
  return true;
}

std::vector<Score> Init_Game(const std::vector<League_Team>& lines, int rounds) {
  std::vector<Score> games;
  if (static_cast<int>(lines.size()) < kTeams) return games;
  int n = 0;
  for (int r = 0; r < rounds; ++r) {
    for (int p = 0; p < kPools; ++p) {
      const auto& table = p % 2 == 0 ? kOddPools : kEvenPools;
      for (const auto& [a, b] : table) {
        games.push_back({.GameIndex = n++,
                         .TeamA_ID = lines[static_cast<std::size_t>(p * kPoolSize + a)].ID,
                         .TeamB_ID = lines[static_cast<std::size_t>(p * kPoolSize + b)].ID});
      }
    }
  }
  return games;
}

void SpawnNextPRScore(Score& game, const Draw& draw) {
  // Only level scores below three, such as 0-0 or 2-2, get past this test, so at most five draws
  // follow.
  if (Finished(game)) return;
  // The games the user does not play are first to three sets.
  while (game.Score_A < kSetsToWin && game.Score_B < kSetsToWin) {
    if (draw(0, 2) == 1)
      ++game.Score_B;
    else
      ++game.Score_A;
  }
}

// Shares three points per game: 3-1 gives 3 and 0, 3-2 gives 2 and 1, and so does 1-0 from a
// shorter match. Expects a finished game, as a level score would count as a win for `b`.
void InputRankData(League_Team& a, League_Team& b, int scoreA, int scoreB) {
  const int lead = scoreA - scoreB;
  if (lead >= 2) {
    a.Pts += 3;
  } else if (lead == 1) {
    a.Pts += 2;
    b.Pts += 1;
  } else if (lead == -1) {
    a.Pts += 1;
    b.Pts += 2;
  } else {
    b.Pts += 3;
  }
  a.Set_Win += scoreA;
  a.Set_Lost += scoreB;
  b.Set_Win += scoreB;
  b.Set_Lost += scoreA;
  // The win goes to the side with more sets (a shorter match ends below 3).
  League_Team& won = scoreA > scoreB ? a : b;
  League_Team& lost = scoreA > scoreB ? b : a;
  ++won.Match_Win;
  ++lost.Match_Lost;
}

void RankInfoUpdate(SaveState& state) {
  auto& lines = state.League_F16_teams;
  // Starting from zero each time lets this run after any press without counting a game twice.
  for (League_Team& line : lines) line = {.ID = line.ID};
  if (state.League_PR_score) {
    for (const Score& game : *state.League_PR_score) {
      // A game at 0-0 has not been played and must not reach InputRankData, which would award it.
      if (game.Score_A + game.Score_B <= 0) continue;
      const int a = Fetch_teams_byID(state, game.TeamA_ID);
      const int b = Fetch_teams_byID(state, game.TeamB_ID);
      if (a < 0 || b < 0 || a == b) continue;
      InputRankData(lines[static_cast<std::size_t>(a)], lines[static_cast<std::size_t>(b)], game.Score_A,
                    game.Score_B);
    }
  }
  // Sorting comes last because the places fetched above point into this list. Lines that compare
  // equal keep their previous order.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const League_Team& x, const League_Team& y) { return x.CompareTo(y) < 0; });
}

int Fetch_teams_byID(const SaveState& state, int id) {
  const auto& lines = state.League_F16_teams;
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (lines[k].ID == id) return static_cast<int>(k);
  return -1;
}

int FirstFinalFourIndex(const SaveState& state) {
  return state.League_PR_score ? static_cast<int>(state.League_PR_score->size())
                               : kGamesPerRound * state.League_TotalRound;
}

void InitSemiFinal4(SaveState& state) {
  // The ranking must be fresh, as the four places are read straight from it. They come from the
  // whole table, whatever the pools.
  RankInfoUpdate(state);
  const auto& t = state.League_F16_teams;
  if (static_cast<int>(t.size()) < kPoolSize) return;
  const int first = FirstFinalFourIndex(state);
  state.League_SemiFinal =
      std::vector<Score>{{.GameIndex = first, .TeamA_ID = t[0].ID, .TeamB_ID = t[3].ID},
                         {.GameIndex = first + 1, .TeamA_ID = t[1].ID, .TeamB_ID = t[2].ID}};
  state.League_Final.reset();
}

void InitFinal(SaveState& state) {
  if (!state.League_SemiFinal || state.League_SemiFinal->size() < 2) return;
  const Score& one = (*state.League_SemiFinal)[0];
  const Score& two = (*state.League_SemiFinal)[1];
  const int first = FirstFinalFourIndex(state);
  // Third place goes first in the list, so PlayFinals handles it before the final, and WinnersOf
  // relies on the same order.
  state.League_Final =
      std::vector<Score>{{.GameIndex = first + 2, .TeamA_ID = Loser(one), .TeamB_ID = Loser(two)},
                         {.GameIndex = first + 3, .TeamA_ID = Winner(one), .TeamB_ID = Winner(two)}};
}

Step PlayClick(SaveState& state, const Draw& draw) {
  if (!state.League_PR_score && !state.League_SemiFinal) return {};
  if (state.League_SemiFinal) return PlayFinals(state, state.League_Final.has_value(), draw);

  std::vector<Score>& games = *state.League_PR_score;
  const int user = state.P1_League_Team;
  Step step = OnlyStep(Step::Kind::Schedule);
  for (std::size_t n = 0; n < games.size(); ++n) {
    Score& game = games[n];
    const bool finishedBefore = Finished(game);
    if (!finishedBefore && Plays(game, user)) {
      step = PlayUserGame(state, game, static_cast<int>(n), kPreliminaryHeading);
      // Leaves the loop rather than the function, so the ranking below takes in the games just
      // decided.
      break;
    }
    if (!finishedBefore) SpawnNextPRScore(game, draw);
    // Uses the state before this press: if game 23 of a one-round league is decided now, the press
    // ends on the schedule, and the next one opens the final four.
    if (n + 1 == games.size() && finishedBefore) {
      InitSemiFinal4(state);
      return OnlyStep(Step::Kind::FinalFour);
    }
  }
  RankInfoUpdate(state);
  return step;
}

bool WinnersOf(const SaveState& state, Podium& podium) {
  if (!state.League_Final || state.League_Final->size() < 2) return false;
  const Score& third = (*state.League_Final)[0];
  const Score& final = (*state.League_Final)[1];
  // Until both games are over `podium` is left untouched.
  if (!Finished(third) || !Finished(final)) return false;
  podium = {.champion = Winner(final), .runnerUp = Loser(final), .third = Winner(third)};
  return true;
}

}  // namespace game::league
