#pragma once
// Plays the person's part in a computer-against-computer match: starts the
// match once the game has loaded, confirms the starting line-ups, presses
// "NEXT" at each set break and the result panel's button at the end, each a
// second after it appears, and watches that every rally ends in time.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "match/ActionState.h"
#include "shell/MatchSimulation.h"

namespace engine {
class Button;
}

namespace game {

class BallEvent;

class SimulationDriver : public engine::Component {
 public:
  enum class Phase { Loading, WaitingForTeams, Playing, Finished, Failed };

  explicit SimulationDriver(SimulationOptions options) : options_(std::move(options)) {}

  void Update() override;

  Phase phase() const { return phase_; }
  const std::string& error() const { return error_; }
  const SimulationTally& tally() const { return tally_; }

 private:
  void ConfigureMatch();
  void Fail(std::string why);
  static std::string BallReport(const BallEvent* ball);
  // Presses `button` once it has been showing for a second of real time.
  void PressWhenShown(engine::Button* button, double& shownSince);

  SimulationOptions options_;
  Phase phase_ = Phase::Loading;
  std::string error_;
  void OnRallyStart();
  void OnLaunch(const BallEvent& ball, ActionState state);

  engine::Subscription rallyStart_, p1Point_, p2Point_, hit_, block_;
  std::string rallyStory_;
  int rallyAttacks_ = 0;
  SimulationTally tally_;
  int lastSet_ = 0;
  int lastRotation_[2] = {1, 1};
  double rallyStartedAt_ = -1.0;
  double nextShownSince_ = -1.0;
  double resultShownSince_ = -1.0;
  bool rallyLive_ = false;
  int lastAttackSide_ = 0;  // side whose attack is in the air, 0 when none
};

}  // namespace game
