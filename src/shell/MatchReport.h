#pragma once
// The printed result of a simulated match: set scores, the winner, the
// twelve match counters side by side and one line per player.
#include <string>

namespace game {

class GameScoreManager;
class Game_Statistics;

std::string MatchReport(const GameScoreManager& score, const Game_Statistics& stats);

}  // namespace game
