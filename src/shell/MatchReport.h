#pragma once
// The printed result of a simulated match: set scores, the winner, the
// twelve match counters side by side and one line per player; then how long
// the rallies ran.
#include <string>

#include "shell/MatchSimulation.h"

namespace game {

class GameScoreManager;
class Game_Statistics;

std::string MatchReport(const GameScoreManager& score, const Game_Statistics& stats);
// "Longest rally: 23.4 s", then the rallies over 30 s and over 60 s of game time.
std::string RallyLengthLines(const SimulationTally& tally);

}  // namespace game
