#pragma once
// The start-up scene: the long-lived managers of the run (data holder, save
// manager, scene manager with its cover, sound manager, information panel,
// the scene-loaded listener) and the start-up screen with its sequence.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class InfoPanelController;
class SceneMager;
class preloader;

// The interface draws no turned rectangles, so the loading ball shows its
// turn with its seam: as the ball's angle goes round, the seam sweeps from
// edge to edge across the face, like the seam of a ball rolling towards you.
class LoadingBallSeam : public engine::Component {
 public:
  engine::Ref<engine::GameObject> seam;
  float radius = 60.0f;
  void LateUpdate() override;
  // Where the seam's middle sits (up from the ball's centre) and how wide it
  // is, for the ball's angle in degrees.
  static float SeamOffset(float degrees, float radius);
  static float SeamWidth(float offset, float radius);
};

struct StartupHandles {
  SceneMager* scenes = nullptr;
  InfoPanelController* info = nullptr;
  engine::Button* infoClose = nullptr;
  preloader* start = nullptr;
};

// Where the start-up sequence goes after the base scene; empty for the menu.
void SetStartupFirstScene(std::string name);
void BuildStartupScene(engine::Scene& scene);

// The pieces, for tests that build them alone.
SceneMager* BuildSceneCover();
InfoPanelController* BuildInfoPanel(engine::Button** close = nullptr);

}  // namespace game
