// Quenza Volleyball: options, window or headless, the run loop.
//
// The frame order lives in engine::World::Frame and is the same in every
// mode: input; scene loads; Start; fixed steps (FixedUpdate, physics with
// contacts, fixed-step coroutines); Update; coroutines; animation and IK;
// LateUpdate; rendering; end-of-frame destruction.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "LaunchReport.h"
#include "MatchEntry.h"
#include "MatchOptions.h"
#include "MenuAutoplay.h"
#include "OptionChecks.h"
#include "SceneOption.h"
#include "WindowOptions.h"
#include "data/ContentLoader.h"
#include "data/ContentPaths.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "scenes/GameBoot.h"
#include "scenes/HeadlessMatch.h"
#include "shell/SimulationDriver.h"

namespace {

// A match of an even number of sets can end in a tie.
const CLI::Validator kOddSets(
    [](std::string& text) -> std::string {
      // The text itself is compared, so "03" and "+3" are refused as well.
      if (text == "1" || text == "3" || text == "5" || text == "7" || text == "9") return {};
      return "must be 1, 3, 5, 7 or 9: " + text;
    },
    "ODD", "1, 3, 5, 7 or 9");

// Team IDs checked against the content before anything starts; "" when
// they are good or the content is missing (which the start-up then names).
std::string BadTeams(const std::vector<int>& teams) {
  const int count = game::ContentRecordCount(game::kTeamDataFolder);
  return count > 0 ? app::TeamsOutOfRange(teams, count) : std::string();
}

// A log that cannot be opened is told once; the game goes on without it.
void OpenLog(const std::string& path) {
  if (!engine::Log::Open(path))
    std::cerr << "quenza: the log " << path << " cannot be written; the game goes on without it\n";
}

int UsageError(const std::string& message) {
  std::cerr << "quenza: " << message << "\nRun quenza --help for the options.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  engine::DataFolder::SetApplicationFolder("quenza-volleyball");
  CLI::App cli{"Quenza Volleyball: six against six women's indoor volleyball", "quenza"};
  cli.set_version_flag("--version", std::string("Quenza Volleyball ") + QUENZA_VERSION);

  game::BootOptions boot;
  app::DevelopmentOptions development;
  engine::ApplicationOptions run;
  double seconds = 0.0;
  long long frames = 0;
  unsigned long long seed = 0;
  std::string dataDir, logFile;

  cli.add_flag("--headless", run.headless,
               "Run without a window: frames of exactly 1/60 s, as fast as possible");
  auto* secondsOpt = cli.add_option("--seconds", seconds, "Stop after S seconds of (frame) time")
                         ->check(app::FiniteRange(0, 1e9));
  auto* framesOpt = cli.add_option("--frames", frames, "Stop after N frames")
                        ->check(app::WholeNumberUpTo(1000000000000ULL));
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of the game's random numbers (default 0)")
                      ->check(app::WholeNumberUpTo(std::numeric_limits<unsigned long long>::max()));
  cli.add_option("--data-dir", dataDir,
                 "Folder for saves, settings and the log (default $XDG_DATA_HOME/quenza-volleyball)")
      ->check(app::NotEmpty());
  // Its folder is checked once the data folder is known: the data folder is made.
  cli.add_option("--log", logFile,
                 "Write the diagnostic log to FILE, in a folder that exists (default <data-dir>/quenza.log)")
      ->check(app::NotEmpty());
  cli.add_option("--speed", run.speed, "Game speed multiplier for headless runs (default 1)")
      ->check(app::FiniteRange(1e-3, 1e3));

  bool simulate = false;
  std::vector<int> teams;
  int points = 0, sets = 0;
  cli.add_flag(
      "--simulate", simulate,
      "Computer against computer to the end of the match, then print the result (implies --headless; "
      "works in a fresh temporary data folder unless --data-dir is given)");
  auto* simulateOpt = cli.get_option("--simulate");
  auto* teamsOpt =
      app::AddTeamPair(cli, "--teams", teams, "Team IDs of side 1 and side 2 for --simulate, as A,B")
          ->needs(simulateOpt);
  auto* pointsOpt = cli.add_option("--points", points, "Points that win a set, for --simulate and --match")
                        ->check(CLI::Range(1, 99));
  auto* setsOpt =
      cli.add_option("--sets", sets, "Sets of the match (1, 3, 5, 7 or 9), for --simulate and --match")
          ->check(kOddSets);

  // The window: its size, frame cap, counters and screenshots.
  app::WindowOptions windowOptions;
  app::AddWindowOptions(cli, windowOptions);
  app::MatchEntry matchEntry;
  app::AddMatchOptions(cli, matchEntry);
  // A person's side in that match: difficulty, assists, a touch script.
  app::MatchOptions matchOptions;
  app::AddPlayerOptions(cli, matchOptions);

  development.AddTo(cli);
  // --simulate picks its teams with --teams; --match opens a match to watch or play.
  simulateOpt->excludes(cli.get_option("--match"));

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    return UsageError(e.what());
  }
  const bool matchGiven = !matchEntry.teams.empty();
  if ((*pointsOpt || *setsOpt) && !simulate && !matchGiven)
    return UsageError(std::string(*pointsOpt ? "--points" : "--sets") + " is for --match or --simulate");
  if (const std::string bad = BadTeams(simulate ? teams : matchEntry.teams); !bad.empty())
    return UsageError((simulate ? "--teams: " : "--match: ") + bad);
  // A log the user names goes where they named it; only the data folder is made.
  if (!logFile.empty() && std::filesystem::path(logFile).parent_path().lexically_normal() !=
                              std::filesystem::path(dataDir).lexically_normal())
    if (const std::string missing = app::FolderMissing(logFile); !missing.empty())
      return UsageError("--log: " + missing);

  if (simulate) {
    game::SimulationOptions sim;
    if (*seedOpt) sim.seed = seed;
    if (*teamsOpt) {
      sim.teamA = teams[0];
      sim.teamB = teams[1];
    }
    if (*pointsOpt) sim.points = points;
    if (*setsOpt) sim.sets = sets;
    sim.dataDir = dataDir;
    // Without a data folder of its own the run keeps no log unless asked.
    if (!logFile.empty())
      OpenLog(logFile);
    else if (!dataDir.empty())
      OpenLog(dataDir + "/quenza.log");
    const game::SimulationResult result = game::RunSimulation(sim);
    engine::Log::Close();
    if (!result.ok) {
      // Broken content stops the game as it does at any start; only a
      // match that went wrong is a failed simulation.
      if (result.error.rfind("Broken content: ", 0) == 0) {
        std::cerr << "quenza: " << result.error << "\n";
        return 1;
      }
      std::cerr << "quenza: simulation failed: " << result.error << "\n";
      return 3;
    }
    std::cout << result.report;
    return 0;
  }

  if (windowOptions.launchReport) {
    app::LaunchReport::Enable();
    app::LaunchReport::Mark("options read");
  }
  if (*secondsOpt) run.seconds = seconds;
  if (*framesOpt) run.frames = frames;
  if (*seedOpt) run.seed = seed;
  if (!dataDir.empty()) engine::DataFolder::SetPersistentDataPath(dataDir);
  if (!engine::DataFolder::EnsureExists(engine::DataFolder::persistentDataPath())) {
    std::cerr << "quenza: cannot create the data folder " << engine::DataFolder::persistentDataPath() << "\n";
    return 1;
  }
  OpenLog(logFile.empty() ? engine::DataFolder::persistentDataPath() + "/quenza.log" : logFile);
  engine::Log::Info("Quenza Volleyball {} starting ({})", QUENZA_VERSION,
                    run.headless ? "headless" : "window");

  // Two players on the device's side: a landscape window unless a size was asked for.
  if (matchOptions.twoPlayer && *matchOptions.twoPlayer != 0 && cli.get_option("--size")->count() == 0)
    std::swap(windowOptions.width, windowOptions.height);
  matchOptions.teams = matchEntry.teams;
  matchOptions.cpu = matchEntry.cpu;
  if (*pointsOpt) matchOptions.points = points;
  if (*setsOpt) matchOptions.sets = sets;
  if (run.headless) matchOptions.script = windowOptions.script;
  const bool personPlays = matchOptions.wanted() && !matchOptions.cpu;
  const bool menuAutoplay = matchOptions.menuAutoplay;
  if (matchOptions.autoplay && (!personPlays || matchOptions.twoPlayer)) {
    std::cerr << "quenza: --autoplay plays a person's side: give --match A,B without --cpu or --two-player\n";
    return 2;
  }
  std::string matchError;
  const auto startPersonMatch = [&](engine::Application& app) {
    if (!app::StartMatch(app, matchOptions, &matchError)) {
      std::cerr << "quenza: " << matchError << "\n";
      engine::Application::Quit(2);
    }
  };
  development.ApplyTo(boot);
  if (!run.headless && personPlays) {
    app::RunHooks hooks;
    hooks.afterBoot = startPersonMatch;
    return app::RunWindowed(run, boot, windowOptions, hooks);
  }
  if (!run.headless && matchEntry.teams.empty()) {
    // Plain quenza: the start-up scene, then the menus.
    app::RunHooks menus;
    if (menuAutoplay) menus.afterBoot = app::StartMenuAutoplay;
    return app::RunWindowed(run, boot, windowOptions, menus);
  }
  // --match A,B --cpu: a computer match to watch, or to run headless to its end.
  const bool computerMatch = matchEntry.cpu;
  game::SimulationOptions match;
  // A person watching reads the statistics and the result before going on.
  if (!run.headless) match.pressDelay = 4.0;
  if (*seedOpt) match.seed = seed;
  if (*pointsOpt) match.points = points;
  if (*setsOpt) match.sets = sets;
  game::SimulationDriver* driver = nullptr;
  app::RunHooks watch;
  watch.afterBoot = [&](engine::Application&) { driver = app::StartMatch(matchEntry, match); };
  watch.beforeEnd = [&](engine::Application&) {
    std::cout << app::MatchResult(driver) << std::flush;
    if (driver && !driver->error().empty())
      std::cerr << "quenza: the match failed: " << driver->error() << "\n";
  };
  if (!run.headless && computerMatch) return app::RunWindowed(run, boot, windowOptions, watch);

  engine::Application app(run);
  std::string error;
  if (!game::Boot(app, boot, &error) ||
      !development.StartHeadless(app, personPlays ? std::string() : windowOptions.script, &error)) {
    std::cerr << "quenza: " << error << "\n";
    engine::Log::Error("start-up failed: {}", error);
    return 1;
  }
  if (personPlays) startPersonMatch(app);
  if (computerMatch) watch.afterBoot(app);
  if (menuAutoplay) app::StartMenuAutoplay(app);
  const int status = app.Run();
  if (computerMatch) watch.beforeEnd(app);
  engine::Log::Info("stopped after {} frames, status {}", app.framesRun(), status);
  engine::Log::Close();
  return status;
}
