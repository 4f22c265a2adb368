#pragma once
// The match's pause menu: shown, it stops game time; hidden, time runs again.
// Its back control leaves the match for the menu.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class GameManager_ToggleMenu : public engine::Component {
 public:
  engine::Ref<engine::GameObject> menu;

  void Start() override;
  void ToggleMenu();
  void BackToMenuScene();

  // The way from a match back to the menu: the match scene goes, the menu
  // comes back, two-player mode ends and time runs at its normal rate.
  // False (and nothing done) when the run has no menu to go back to, as in
  // a headless simulation that opened the match on its own.
  static bool ReturnToMenu();
};

// A bare pause switch for a pause control.
class GameManager_TogglePause : public engine::Component {
 public:
  bool isPaused = false;
  void togglePause();
};

class QuitApplication : public engine::Component {
 public:
  void Quit();
};

}  // namespace game
