#pragma once
// The way straight into a match from the command line: `--match A,B` opens
// "Stage 1" with teams A and B; `--cpu` leaves both sides to the computer
// (headless, it plays the match to its end and prints it as --simulate does).
#include <optional>
#include <string>
#include <vector>

#include "shell/MatchSimulation.h"

namespace CLI {
class App;
}
namespace game {
class SimulationDriver;
}

namespace app {

struct MatchEntry {
  std::vector<int> teams;  // A,B; empty: the default pair
  bool cpu = false;
};

void AddMatchOptions(CLI::App& cli, MatchEntry& entry);

// Starts the match in a booted game: the person's buttons (start, "NEXT",
// the result) are pressed for the computer sides a second after they show.
game::SimulationDriver* StartMatch(const MatchEntry& entry, game::SimulationOptions options);
// The result as --simulate prints it, once the match has ended; else empty.
std::string MatchResult(const game::SimulationDriver* driver);

}  // namespace app
