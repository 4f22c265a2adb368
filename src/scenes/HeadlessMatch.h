#pragma once
// The headless match: the program starts as usual in a fresh engine, builds
// "Stage 1" with both sides steered by the computer, presses the buttons a
// person would press, and reports.
#include "shell/MatchSimulation.h"

namespace game {

SimulationResult RunSimulation(const SimulationOptions& options);

}  // namespace game
