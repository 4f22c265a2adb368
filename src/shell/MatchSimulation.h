#pragma once
// Computer against computer, headless, to the end of the match: the program
// starts as usual, builds "Stage 1" with both sides steered by the computer,
// presses the buttons a person would press (a second later), and reports.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

struct SimulationOptions {
  std::uint64_t seed = 0;
  std::optional<int> teamA, teamB;  // team IDs; default two mid-table teams
  std::optional<int> points;        // points per set
  std::optional<int> sets;          // sets per match
  std::string dataDir;              // empty: a fresh temporary folder
  // A live rally may last as long as it likes; only a stuck ball fails the run:
  // no touch and no landing for this much game time, or the ball and the rally
  // record frozen for longer than any flight lasts (RallyWatch).
  float stuckSeconds = 15.0f;
  float matchLimitSeconds = 4.0f * 3600.0f;
  // Real seconds a person takes to press a button that has just shown.
  double pressDelay = 1.0;
};

// What the run saw, beyond the printed report: enough to tell whether the
// match looked like volleyball.
struct SimulationTally {
  std::array<int, 11> touches{};  // flights launched, by the kind of touch (ActionState value)
  int rallies = 0;
  int rotations = 0;              // side-outs that moved a side's rotation on
  int liberoExchanges = 0;        // automatic libero exchanges
  std::string serveOrderFault;    // empty when every set began with the right server
  double longestRally = 0.0;      // game seconds
  std::string longestRallyStory;  // its touches: side and kind, e.g. "1v 2b 2t 2A 1B"
  double rallySeconds = 0.0;      // game seconds of all rallies together
  int ralliesOver30s = 0;
  int ralliesOver60s = 0;
  int attackLaunches = 0;  // flights of touches that can score an attack point (attack, dump, a third touch)
  int attacksTouched = 0;  // attacks (attack, quick spike, dump) the other side touched again
  int blocksHeld = 0;      // blocks that sent the ball back into the attackers' half
  std::array<int, 16> ralliesByAttacks{};  // rallies by their number of attacks (15: fifteen or more)
  // The match counters, side 1 then side 2.
  std::array<int, 2> aces{}, blocks{}, serveFaults{}, attackPoints{}, attackAttempts{};
};

struct SimulationResult {
  bool ok = false;
  std::string error;   // why the run failed, when !ok
  std::string report;  // the printed result
  int p1Sets = 0, p2Sets = 0;
  std::vector<std::pair<int, int>> setScores;
  int pointsPerSet = 0, setsPerMatch = 0;
  SimulationTally tally;
  long long frames = 0;
  double gameSeconds = 0.0;  // game time the whole run took
};

class SimulationDriver;
// The part of the simulation that plays the person's buttons, put into a
// game already booted: the simulation's own run, or a match watched in the
// window. It lives across scene loads.
SimulationDriver* AddMatchDriver(const SimulationOptions& options);
// The printed result of the match the driver saw to its end; empty before.
std::string FinishedMatchReport(const SimulationDriver& driver);

}  // namespace game
