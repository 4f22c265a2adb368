/*
 * Adds the driver that plays a match and, once it has finished, joins the match report and the
 * rally lines into one text.
 */
#include "shell/MatchSimulation.h"

#include "control/Stage1Handles.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "match/GameScoreManager.h"
#include "match/Game_Statistics.h"
#include "shell/MatchReport.h"
#include "shell/SimulationDriver.h"

namespace game {

SimulationDriver* AddMatchDriver(const SimulationOptions& options) {
  engine::GameObject* driverObject = engine::GameObject::Create("SimulationDriver");
  auto* driver = driverObject->AddComponent<SimulationDriver>(options);
  engine::World::Current().scenes().DontDestroyOnLoad(driverObject);
  return driver;
}

std::string FinishedMatchReport(const SimulationDriver& driver) {
  // The score and statistics are read through the stage's handles, so the report must be taken
  // while those exist; before the end, or without them, the result is empty.
  if (driver.phase() != SimulationDriver::Phase::Finished || !Stage1Handles::Instance ||
      !Stage1Handles::Instance->score || !Stage1Handles::Instance->stats)
    return {};
  return MatchReport(*Stage1Handles::Instance->score, *Stage1Handles::Instance->stats) +
         RallyLengthLines(driver.tally());
}

}  // namespace game
