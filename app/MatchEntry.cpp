/*
 * Binds --match and --cpu to a MatchEntry, starts the match driver with its teams, and gets the
 * driver's report for printing.
 */
#include "MatchEntry.h"

#include <CLI/CLI.hpp>

#include "OptionChecks.h"
#include "shell/SimulationDriver.h"

namespace app {

void AddMatchOptions(CLI::App& cli, MatchEntry& entry) {
  CLI::Option* match =
      AddTeamPair(cli, "--match", entry.teams, "Open the match of teams A,B (0 is your own team)");
  cli.add_flag("--cpu", entry.cpu, "Both sides played by the computer, with --match")->needs(match);
}

game::SimulationDriver* StartMatch(const MatchEntry& entry, game::SimulationOptions options) {
  // Without exactly two teams, those already in options stay; it is a copy, so the caller's are
  // not changed.
  if (entry.teams.size() == 2) {
    options.teamA = entry.teams[0];
    options.teamB = entry.teams[1];
  }
  return game::AddMatchDriver(options);
}

std::string MatchResult(const game::SimulationDriver* driver) {
  return driver ? game::FinishedMatchReport(*driver) : std::string();
}

}  // namespace app
