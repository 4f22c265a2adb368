/*
 * Declares the options for a match from the command line, passes the chosen teams to the match
 * driver and fetches its report.
 */
#include "MatchEntry.h"

#include <CLI/CLI.hpp>

#include "shell/SimulationDriver.h"

namespace app {

void AddMatchOptions(CLI::App& cli, MatchEntry& entry) {
  cli.add_option("--match", entry.teams, "Open the match of teams A,B (0 is your own team)")
      ->delimiter(',')
      ->expected(2);
  cli.add_flag("--cpu", entry.cpu, "Both sides played by the computer");
}

game::SimulationDriver* StartMatch(const MatchEntry& entry, game::SimulationOptions options) {
  // Without exactly two teams, the pair already in options stays.
  if (entry.teams.size() == 2) {
    options.teamA = entry.teams[0];
    options.teamB = entry.teams[1];
  }
  return game::AddMatchDriver(options);
}

std::string MatchResult(const game::SimulationDriver* driver) {
  // No driver gives an empty result, like a match still running.
  return driver ? game::FinishedMatchReport(*driver) : std::string();
}

}  // namespace app
