#pragma once
// Plays the person's part in a computer-against-computer match: starts the
// match once the game has loaded, confirms the starting line-ups, presses
// "NEXT" at each set break and the result panel's button at the end, each a
// second after it appears, and watches that no rally gets stuck.
#include <functional>
#include <glm/glm.hpp>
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

// Tells a stuck ball from a long live rally. A rally is stuck when nothing has
// touched the ball and it has not landed for `stuckSeconds` of game time, or
// when the ball and the rally record have stayed exactly as they are for longer
// than any flight lasts (a ball frozen in the air, a flight that no longer
// moves). A ball held for the serve may stand still; the first rule covers it.
class RallyWatch {
 public:
  // The longest flight a touch launches (a reception, 3 s), with a margin.
  static constexpr double kFrozenSeconds = 4.0;

  // What the watch compares from one frame to the next.
  struct Snapshot {
    int p1State = 0, p2State = 0;
    int p1Touches = 0, p2Touches = 0;
    bool p1Turn = false, p1LastTouched = false;
    bool inControl = false, held = false;
    float progress = 0.0f;
    glm::vec3 ball{0.0f};
    bool SameRecord(const Snapshot& o) const {
      return p1State == o.p1State && p2State == o.p2State && p1Touches == o.p1Touches &&
             p2Touches == o.p2Touches && p1Turn == o.p1Turn && p1LastTouched == o.p1LastTouched;
    }
    bool operator==(const Snapshot& o) const {
      return SameRecord(o) && inControl == o.inControl && held == o.held && progress == o.progress &&
             ball == o.ball;
    }
  };

  explicit RallyWatch(double stuckSeconds = 15.0) : stuckSeconds_(stuckSeconds) {}

  void Start(double now, const Snapshot& s);
  // A launch or a block.
  void Touch(double now);
  // Empty while the rally looks alive; otherwise why it is stuck.
  std::string Check(double now, const Snapshot& s);

 private:
  double stuckSeconds_;
  double lastTouch_ = 0.0;
  double sameSince_ = 0.0;
  Snapshot last_;
};

class SimulationDriver : public engine::Component {
 public:
  enum class Phase { Loading, WaitingForTeams, Playing, Finished, Failed };

  explicit SimulationDriver(SimulationOptions options)
      : options_(std::move(options)), watch_(options_.stuckSeconds) {}

  void Update() override;

  Phase phase() const { return phase_; }
  const std::string& error() const { return error_; }
  const SimulationTally& tally() const { return tally_; }

 private:
  void ConfigureMatch();
  static RallyWatch::Snapshot Look(const BallEvent& ball);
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
  RallyWatch watch_;
  // The match length the settings record held before this run's overrides.
  int storedPoints_ = 0, storedSets_ = 0;
  bool restoreMatchLength_ = false;
  double nextShownSince_ = -1.0;
  double resultShownSince_ = -1.0;
  bool rallyLive_ = false;
  int lastAttackSide_ = 0;  // side whose attack is in the air, 0 when none
};

}  // namespace game
