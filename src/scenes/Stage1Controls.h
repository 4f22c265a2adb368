#pragma once
// The touch controls of "Stage 1" for one screen: the rings, panels, star
// and error ring in the court, the serve prompt on the screen, and the
// touch input that reads them. Every court target is a trigger on a layer
// of its own that meets nothing, so the ball and the players pass through.
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class BallEvent;
class InputTouchManager;
class TimeOut_Manager;

struct Stage1ControlParts {
  BallEvent* ball = nullptr;
  engine::GameObject* powerMeter = nullptr;  // the gauge on the ball: it is the power ring
  engine::GameObject* canvas = nullptr;      // the screen's canvas
  TimeOut_Manager* timeOut = nullptr;
  engine::Camera* camera = nullptr;
  bool p1Screen = true;
  bool half = false;  // the screen is half of a split screen
};

struct Stage1Controls {
  InputTouchManager* input = nullptr;
  std::vector<engine::GameObject*> roots;  // built switched off; the scene switches them on
};

Stage1Controls BuildStage1Controls(const Stage1ControlParts& parts);

// The second screen of a two-player game: its own touch input, on its own
// camera and canvas, reading the court targets of the first screen's (the
// cameras show each player the ones meant for them), and its own serve
// prompt and waiting panel. Built under the first screen's controls.
InputTouchManager* BuildSecondScreenControls(InputTouchManager& first, engine::GameObject* canvas,
                                             engine::Camera* camera, engine::GameObject* scoreboard);

// The panel a screen of a two-player game shows while the other player is busy.
engine::GameObject* MakeWaitPanel(engine::GameObject* canvas);

// Pixels of the 720 px wide reference screen that `worldSize` court units
// at `worldPoint` span through `camera` (the screen of Screen::width()).
float TargetPixels(const engine::Camera& camera, const glm::vec3& worldPoint, float worldSize);

}  // namespace game
