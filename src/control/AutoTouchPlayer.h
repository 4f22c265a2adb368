#pragma once
// A person's side played by script: each control is tapped at its best
// moment and place, through the same scripted touches a finger makes, once
// it has been on screen for a person's reaction time. Perfect in judgement,
// not in speed. Drives the perfect-player bench headless and `--autoplay`
// in the window (a demo match, and the way to photograph controls that come
// late in a match).
#include <cstdio>
#include <glm/glm.hpp>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class ScriptedInput;
class UiSystem;
}  // namespace engine

namespace game {

class Stage1Handles;

// A person's hand rather than a perfect one: each control's showing is seen
// after its own reaction time, a share `missRate` of showings goes unnoticed, and
// a finger lands up to `aimError` pixels from where it aims (uniform in the
// disc). Its draws come from its own stream, never the game's, so the match
// the game plays out is the same with or without it.
struct PersonHand {
  double reaction = 0.35;        // the mean, real seconds
  double reactionSpread = 0.10;  // uniform either side of the mean
  float aimError = 30.0f;        // pixels
  double missRate = 0.1;
  std::mt19937 rng;

  double Reaction();
  bool Misses();
  glm::vec2 AimOffset();
};

class AutoTouchPlayer : public engine::Component {
 public:
  AutoTouchPlayer();
  // Out of line: it owns scripted inputs this header only names.
  ~AutoTouchPlayer() override;
  // The controls it watches, in the order its counts keep.
  static constexpr int kControls = 6;
  static constexpr const char* kControlNames[kControls] = {"serve prompt",   "power ring",  "spike panel",
                                                           "setter options", "target ring", "block ring"};
  struct Settings {
    double reaction = 0.25;  // real seconds from a control showing to the tap
    int setterOption = 0;    // 0 front-row set to the far wing, 1 quick spike, 2 back-row set
    float blockLead = 0.6f;  // game seconds before the attacker's contact
  };
  // What it tapped, for the bench's report.
  struct Taps {
    int serves = 0, computerServes = 0, powerTaps = 0, receptionTaps = 0, attackTaps = 0, freeBallTaps = 0,
        setTaps = 0, setterTaps = 0, blockTaps = 0, spikePanelTaps = 0;
    int missed[kControls] = {};  // showings a person's hand let pass, by control
    double powerSum = 0.0;       // the gauge's value at each power tap
  };

  engine::UiSystem* ui = nullptr;  // where the buttons lie on screen
  Settings settings;
  std::mt19937 rng;
  Taps did;
  std::string error;  // a tap that could not be written
  // When set, every tap as a touch-script line and each control's showing
  // as a comment, with the touch clock and game time.
  std::FILE* record = nullptr;
  // Each control's showing in the game's log, for finding the moment to
  // photograph.
  bool logShowings = false;
  // When set, a person's hand: its reactions, misses and aim replace the
  // fixed reaction time and the exact aim.
  PersonHand* hand = nullptr;

  void Update() override;

 private:
  void Look(Stage1Handles& stage, double now);
  void Tap(const std::string& where, glm::vec2 courtShift = glm::vec2(0.0f));
  void TapCourt(const glm::vec3& p);
  bool TapWidget(engine::GameObject* widget);
  bool Seen(int key, bool shown, double now);
  float FarWing(float x);

  double nextTapAt_ = 0.0;
  double shownSince_[kControls] = {-1, -1, -1, -1, -1, -1};
  double reactionFor_[kControls] = {};
  bool missedNow_[kControls] = {};
  bool lookedForAssist_ = false;
  engine::GameObject* blockAssist_ = nullptr;
  glm::vec3 blockedFlight_{0.0f};
  std::vector<std::unique_ptr<engine::ScriptedInput>> scripts_;
};

}  // namespace game
