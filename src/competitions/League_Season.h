#pragma once
// The league's rules over the progress record, apart from its screens:
// the sixteen places, the pool schedule, the games decided at random set by
// set, the table, the final four and what the next press of PLAY does. The
// screens show what these leave in SaveState and never decide themselves.
#include <functional>
#include <string>
#include <vector>

#include "data/League_Team.h"
#include "data/SaveState.h"
#include "data/Score.h"

namespace game::league {

inline constexpr int kTeams = 16;
inline constexpr int kPoolSize = 4;
inline constexpr int kPools = kTeams / kPoolSize;
inline constexpr int kPoolGames = 6;
inline constexpr int kGamesPerRound = kPools * kPoolGames;  // 24
inline constexpr int kMinRounds = 1;
inline constexpr int kMaxRounds = 5;
inline constexpr int kSetsToWin = 3;

inline constexpr const char* kPreliminaryHeading = "Women's Quenza World League Preliminary Round";
inline constexpr const char* kSemiFinalHeading = "Women's Quenza World League Semi Final";
inline constexpr const char* kFinalHeading = "Women's Quenza World League Final";
inline constexpr const char* kSelectYourTeam = "Please select your team";

// An integer draw uniform over lo..hi-1; the game's generator unless a test
// gives its own.
using Draw = std::function<int(int lo, int hi)>;
Draw GameDraw();

// A game is over once either side has three sets, or one side is ahead (a
// result from a match of fewer sets; a game is never stored half played).
bool Finished(const Score& game);
// The team that won a finished game, and the one that lost it.
int Winner(const Score& game);
int Loser(const Score& game);
bool Plays(const Score& game, int team);

// Discards any league and draws sixteen different teams from 1 .. teamCount-1
// (the user's own team 0 never plays), one zeroed table line each.
void NewLeague(SaveState& state, int teamCount, const Draw& draw);

// The team `step` places on from `team` through 1 .. teamCount-1, wrapping,
// passing over every team in `taken`; `team` itself when none is free.
int StepTeam(int team, int step, int teamCount, const std::vector<int>& taken);
// Steps place `row` of the team choice, keeping the sixteen different and
// the user's choice the user's: the chosen row and a league under way stay
// as they are. False when nothing changed.
bool StepRow(SaveState& state, int row, int step, int teamCount);
// Makes the team of place `row` the user's, before the league starts.
bool SelectRow(SaveState& state, int row);

// Why a league cannot start yet: empty when it can. A league needs its
// sixteen places and the user's team among them.
std::string ConfirmRefusal(const SaveState& state);
// Starts the league of `rounds` rounds over the sixteen places: the
// schedule, no table points yet. False (nothing changed) when refused.
bool ConfirmAndStart(SaveState& state, int rounds);

// The pool schedule: 24 games a round, in pool order, the same each round.
std::vector<Score> Init_Game(const std::vector<League_Team>& lines, int rounds);

// Decides an unfinished game from its current sets, set by set at even odds.
void SpawnNextPRScore(Score& game, const Draw& draw);

// Table points and set counts of one game.
void InputRankData(League_Team& a, League_Team& b, int scoreA, int scoreB);
// The table from the preliminary games played so far, in table order.
void RankInfoUpdate(SaveState& state);
// The place of team `id` in the table, -1 when it has none.
int Fetch_teams_byID(const SaveState& state, int id);

// Semi-finals: 1st v 4th and 2nd v 3rd of the table.
void InitSemiFinal4(SaveState& state);
// Third place (the losers) and final (the winners) of the semi-finals.
void InitFinal(SaveState& state);

// The schedule number of the first semi-final.
int FirstFinalFourIndex(const SaveState& state);

// What one press of the league's PLAY leads to.
struct Step {
  enum class Kind {
    Nothing,    // no league
    Schedule,   // the other games up to the user's next one were decided; no game of the user's is left
    Play,       // the user's next game: open its versus page
    FinalFour,  // the final four stands (or moved on): show it
    Winners,    // the final is over: show the podium
  };
  Kind kind = Kind::Nothing;
  int teamA = -1;
  int teamB = -1;
  std::string heading;
};
// The league's play control: decides every other game up to the user's next
// one, sets up the final four when the pools are over, and names the user's
// game to play (League_currentGameIndex then holds its number).
Step PlayClick(SaveState& state, const Draw& draw);

// Champion, runner-up and third, once the final and third-place game are over.
struct Podium {
  int champion = -1, runnerUp = -1, third = -1;
};
bool WinnersOf(const SaveState& state, Podium& podium);

}  // namespace game::league
