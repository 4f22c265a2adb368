#pragma once
// A person in a match from the command line, until the menus exist:
// --match A,B (without --cpu) opens "Stage 1" with side 1 played by the
// person, --two-player MODE for two people on one device, --difficulty and
// the assists as the match set-up would set them, and --script FILE to play
// the touches of a script, or --autoplay to have side 1 tapped at its best.
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}
namespace engine {
class Application;
}  // namespace engine
namespace game {
struct GameData;
}

namespace app {

struct MatchOptions {
  std::vector<int> teams;        // side 1, side 2; empty: no match from the command line
  std::optional<int> twoPlayer;  // screen layout of a two-player game (0, 1, 2)
  bool cpu = false;
  std::optional<int> difficulty;  // 0, 1 or 2
  bool defendAssist = false, blockAssist = false, spikePanel = false;
  std::optional<int> points, sets;
  std::string script;         // a touch script for a headless run (a window plays its own --script)
  bool autoplay = false;      // side 1's touches made by the AutoTouchPlayer
  bool menuAutoplay = false;  // the same in each match started from the menus
  bool wanted() const { return !teams.empty(); }
};

// The person's options; --match and --cpu themselves are the match entry's
// (MatchEntry.h), copied into `teams` and `cpu` before the match starts.
void AddPlayerOptions(CLI::App& cli, MatchOptions& options);

// Writes the match into the settings record: teams, who steers which side,
// difficulty, assists. False with `error` for a team that does not exist.
bool ApplyMatchOptions(const MatchOptions& options, game::GameData& settings, int teamCount,
                       std::string* error);

// Starts a command-line match in a booted game: touches (with the script),
// widgets to hit-test them, and the starter that opens "Stage 1" once the
// content is loaded and starts play once the teams stand on court. False
// with `error` when the script or the fonts cannot be read.
bool StartMatch(engine::Application& app, const MatchOptions& options, std::string* error);

}  // namespace app
