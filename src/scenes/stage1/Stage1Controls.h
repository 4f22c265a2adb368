#pragma once
// The touch controls of "Stage 1" for one screen: the rings, panels, star
// and error ring in the court, the serve prompt on the screen, and the
// touch input that reads them (one builder per control: ControlParts.h).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class BallEvent;
class InputTouchManager;
class Setter_Ring_Manager;
class TimeOut_Manager;

struct Stage1ControlParts {
  BallEvent* ball = nullptr;
  engine::GameObject* powerMeter = nullptr;  // the gauge on the ball: it is the power ring
  engine::GameObject* canvas = nullptr;      // the screen's canvas
  TimeOut_Manager* timeOut = nullptr;
  engine::GameObject* scoreboard = nullptr;
  engine::GameObject* ballHighlight =
      nullptr;        // the screen's score board, out of the way at the serve prompt
  bool half = false;  // the screen is half of a split screen
};

// What a screen's touch input reads: the court targets (the cameras show
// each player of a two-player game the ones meant for them, so both screens
// read the same) and the interface's hit test.
struct TouchWiring {
  engine::Ref<BallEvent> ball;
  engine::Ref<engine::GameObject> lightRing, powerRing, spikePanel, blockRing, tossRing, setterRing;
  engine::Ref<Setter_Ring_Manager> setterRingManager;
  engine::Ref<engine::GameObject> hitStar, errorRing, ballHighlight;
  float powerRingRadius = 0.0f;
};
void WireTouchInput(InputTouchManager& input, const TouchWiring& wiring);

struct Stage1Controls {
  InputTouchManager* input = nullptr;
  std::vector<engine::GameObject*> roots;  // built switched off; the scene switches them on
  TouchWiring wiring;
};

// The first screen's controls; its camera is given later (BuildMainCamera).
Stage1Controls BuildStage1Controls(const Stage1ControlParts& parts);

// The second screen of a two-player game: its own touch input, on its own
// camera and canvas, wired as the first screen's, and its own serve
// prompt. Built under the first screen's controls.
InputTouchManager* BuildSecondScreenControls(const Stage1Controls& first, engine::GameObject* canvas,
                                             engine::Camera* camera, engine::GameObject* scoreboard);

// Pixels of the 720 px wide reference screen that `worldSize` court units
// at `worldPoint` span through `camera` (the screen of Screen::width()).
float TargetPixels(const engine::Camera& camera, const glm::vec3& worldPoint, float worldSize);

}  // namespace game
