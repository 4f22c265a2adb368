#pragma once
// The match's pause control and pause menu (resume, back to the menu).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class GameManager_ToggleMenu;

struct PauseMenuUI {
  GameManager_ToggleMenu* toggle = nullptr;
  engine::GameObject* menu = nullptr;
  engine::Button* pauseButton = nullptr;
  engine::Button* resumeButton = nullptr;
  engine::Button* menuButton = nullptr;
};

// What tests reach of the pause menu.
class PauseMenuHandles : public engine::Component {
 public:
  static inline PauseMenuHandles* Instance = nullptr;
  engine::SingleInstance<PauseMenuHandles> instance_{Instance, this};
  PauseMenuUI ui;
  void Awake() override { instance_.Take(); }
  void OnDestroy() override { instance_.Release(); }
};

// `otherScreens`: the canvases of a split screen's other halves, shaded and
// closed to touches while the menu is up.
PauseMenuUI BuildPauseMenu(engine::Transform* canvas,
                           const std::vector<engine::Transform*>& otherScreens = {});

}  // namespace game
