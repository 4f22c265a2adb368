/*
 * Plays one simulated match in an engine made for the call and turns the end state into a
 * SimulationResult. The data folder is chosen first, then Boot loads the start-up scene, a
 * SimulationDriver is added and the engine runs until it stops. The persistent data path is shared
 * by the whole process, so it is swapped before the engine exists and put back before returning.
 */
#include "scenes/HeadlessMatch.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "control/Stage1Handles.h"
#include "control/cameraMoveEventListener.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "match/GameScoreManager.h"
#include "match/Game_Statistics.h"
#include "scenes/GameBoot.h"
#include "shell/SimulationDriver.h"

namespace game {
namespace {

// A fresh folder for one run, removed afterwards, so a simulation never
// touches the player's own progress.
class TemporaryDataFolder {
 public:
  TemporaryDataFolder() {
    std::error_code ec;
    // mkdtemp rewrites the six X characters in place, hence the writable string; on failure it
    // returns null and path_ stays empty, which RunSimulation reports.
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "quenza-sim-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
  }
  ~TemporaryDataFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

SimulationResult RunSimulation(const SimulationOptions& options) {
  SimulationResult result;
  // Declared outside the engine's block, so the folder is removed after the engine is gone; it
  // stays unset when the caller names a folder.
  std::optional<TemporaryDataFolder> temporary;
  std::string dataDir = options.dataDir;
  if (dataDir.empty()) {
    temporary.emplace();
    dataDir = temporary->path();
    if (dataDir.empty()) {
      result.error = "cannot make a temporary data folder";
      return result;
    }
  }
  const std::string previousDataDir = engine::DataFolder::persistentDataPath();
  engine::DataFolder::SetPersistentDataPath(dataDir);

  engine::ApplicationOptions run;
  run.headless = true;
  run.seed = options.seed;
  // Nobody watches a simulated match: the camera need not follow it.
  struct Unwatched {
    bool before = cameraMoveEventListener::steersView;
    Unwatched() { cameraMoveEventListener::steersView = false; }
    ~Unwatched() { cameraMoveEventListener::steersView = before; }
  } unwatched;
  {
    // The block ends the engine's life before the path below is restored, so shutdown after a run
    // still sees this run's folder. The driver and the Stage 1 handles are read inside it.
    engine::Application app(run);
    std::string error;
    if (!Boot(app, BootOptions{}, &error)) {
      result.error = error;
      engine::DataFolder::SetPersistentDataPath(previousDataDir);
      return result;
    }
    SimulationDriver* driver = AddMatchDriver(options);
    app.Run();
    result.frames = app.framesRun();
    result.gameSeconds = engine::Time::time;
    result.tally = driver->tally();
    // Scores count only for a finished match whose handles are still there; frames, seconds and
    // the driver's tally are filled in either way.
    if (driver->phase() == SimulationDriver::Phase::Finished && Stage1Handles::Instance &&
        Stage1Handles::Instance->score && Stage1Handles::Instance->stats) {
      const GameScoreManager& score = *Stage1Handles::Instance->score;
      const Game_Statistics& stats = *Stage1Handles::Instance->stats;
      SimulationTally& t = result.tally;
      t.aces = {stats.ACES_P1, stats.ACES_P2};
      t.blocks = {stats.BLOCKS_P1, stats.BLOCKS_P2};
      t.serveFaults = {stats.FAULTS_P1, stats.FAULTS_P2};
      t.attackPoints = {stats.ATTACKS_P1, stats.ATTACKS_P2};
      t.attackAttempts = {stats.ATTEMPTS_P1, stats.ATTEMPTS_P2};
      result.report = FinishedMatchReport(*driver);
      result.p1Sets = score.P1Set;
      result.p2Sets = score.P2Set;
      // Sets won on both sides add up to sets played: 2 to 1 reads entries 0, 1 and 2. The size
      // check keeps the index inside P1_scores.
      for (int set = 0; set < score.P1Set + score.P2Set && set < static_cast<int>(score.P1_scores.size());
           ++set)
        result.setScores.emplace_back(score.P1_scores[static_cast<std::size_t>(set)],
                                      score.P2_scores[static_cast<std::size_t>(set)]);
      result.pointsPerSet = score.PointToWin_Set;
      result.setsPerMatch = score.TotalSet;
      result.ok = true;
    } else {
      result.error = driver->error().empty() ? "the match stopped before its end" : driver->error();
    }
  }
  engine::DataFolder::SetPersistentDataPath(previousDataDir);
  return result;
}

}  // namespace game
