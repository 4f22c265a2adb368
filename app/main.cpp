// Quenza Volleyball: options, window or headless, the run loop.
//
// The frame order lives in engine::World::Frame and is the same in every
// mode: input; scene loads; Start; fixed steps (FixedUpdate, physics with
// contacts, fixed-step coroutines); Update; coroutines; animation and IK;
// LateUpdate; rendering; end-of-frame destruction.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "SceneOption.h"
#include "shell/GameBoot.h"
#include "shell/MatchSimulation.h"

int main(int argc, char** argv) {
  CLI::App cli{"Quenza Volleyball: six against six women's indoor volleyball", "quenza"};
  cli.set_version_flag("--version", std::string("Quenza Volleyball ") + QUENZA_VERSION);

  game::BootOptions boot;
  app::DevelopmentOptions development;
  engine::ApplicationOptions run;
  double seconds = 0.0;
  long long frames = 0;
  unsigned long long seed = 0;
  std::string dataDir, logFile;

  cli.add_flag("--headless", run.headless, "Run without a window: frames of exactly 1/60 s, as fast as possible");
  auto* secondsOpt = cli.add_option("--seconds", seconds, "Stop after S seconds of (frame) time")->check(CLI::NonNegativeNumber);
  auto* framesOpt = cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of the game's random numbers (default 0)");
  cli.add_option("--data-dir", dataDir, "Folder for saves, settings and the log (default $XDG_DATA_HOME/quenza-volleyball)");
  cli.add_option("--log", logFile, "Write the diagnostic log to FILE (default <data-dir>/quenza.log)");
  cli.add_option("--speed", run.speed, "Game speed multiplier for headless runs (default 1)")->check(CLI::PositiveNumber);

  bool simulate = false;
  std::vector<int> teams;
  int points = 0, sets = 0;
  cli.add_flag("--simulate", simulate,
               "Computer against computer to the end of the match, then print the result (implies --headless; "
               "works in a fresh temporary data folder unless --data-dir is given)");
  auto* teamsOpt = cli.add_option("--teams", teams, "Team IDs of side 1 and side 2 for --simulate, as A,B")
                       ->delimiter(',')
                       ->expected(2);
  auto* pointsOpt = cli.add_option("--points", points, "Points that win a set, for --simulate")->check(CLI::Range(1, 99));
  auto* setsOpt = cli.add_option("--sets", sets, "Sets of the match, for --simulate")->check(CLI::Range(1, 9));

  development.AddTo(cli);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "quenza: " << e.what() << "\n\n" << cli.help();
    return 2;
  }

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
    if (!logFile.empty()) engine::Log::Open(logFile);
    else if (!dataDir.empty()) engine::Log::Open(dataDir + "/quenza.log");
    const game::SimulationResult result = game::RunSimulation(sim);
    engine::Log::Close();
    if (!result.ok) {
      std::cerr << "quenza: simulation failed: " << result.error << "\n";
      return 3;
    }
    std::cout << result.report;
    return 0;
  }

  if (*secondsOpt) run.seconds = seconds;
  if (*framesOpt) run.frames = frames;
  if (*seedOpt) run.seed = seed;
  if (!dataDir.empty()) engine::DataFolder::SetPersistentDataPath(dataDir);
  if (!engine::DataFolder::EnsureExists(engine::DataFolder::persistentDataPath())) {
    std::cerr << "quenza: cannot create the data folder " << engine::DataFolder::persistentDataPath() << "\n";
    return 1;
  }
  engine::Log::Open(logFile.empty() ? engine::DataFolder::persistentDataPath() + "/quenza.log" : logFile);
  engine::Log::Info("Quenza Volleyball {} starting ({})", QUENZA_VERSION, run.headless ? "headless" : "window");

  if (!run.headless) {
    std::cerr << "quenza: this build has no renderer yet; run with --headless\n";
    return 1;
  }

  engine::Application app(run);
  std::string error;
  development.ApplyTo(boot);
  if (!game::Boot(app, boot, &error) || !development.Start(app, run.headless, &error)) {
    std::cerr << "quenza: " << error << "\n";
    engine::Log::Error("start-up failed: {}", error);
    return 1;
  }
  const int status = app.Run();
  engine::Log::Info("stopped after {} frames, status {}", app.framesRun(), status);
  engine::Log::Close();
  return status;
}
