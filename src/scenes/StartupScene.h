#pragma once
// The start-up scene: the long-lived managers of the run (data holder, save
// manager, scene manager with its cover, sound manager, information panel,
// the scene-loaded listener) and the start-up screen with its sequence.
#include <string>

namespace engine {
class Button;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class InfoPanelController;
class SceneMager;
class preloader;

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
