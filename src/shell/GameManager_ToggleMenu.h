#pragma once
// The match's pause menu: shown, it holds the game clock (TimeScaleManager)
// and the game takes no touch; hidden, the speed that ran before comes back.
// Its back control leaves the match for the menu.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class GameManager_ToggleMenu : public engine::Component {
 public:
  engine::Ref<engine::GameObject> menu;
  // Shown with the menu over the other screens of a split screen, so their
  // controls take no touch under the pause.
  std::vector<engine::Ref<engine::GameObject>> shades;

  ~GameManager_ToggleMenu() override;
  void Start() override;
  void OnDestroy() override;
  void ToggleMenu();
  void BackToMenuScene();

  // The way from a match back to the menu: the match scene goes, the menu
  // comes back, two-player mode ends and time runs at its normal rate.
  // False (and nothing done) when the run has no menu to go back to, as in
  // a headless simulation that opened the match on its own.
  static bool ReturnToMenu();
};

// The pause switch of the keyboard's Escape and a phone's back key in a
// match: with a pause menu it opens and closes that menu (so its panel shows
// and no touch reaches the game under it); without, it holds the clock bare.
class GameManager_TogglePause : public engine::Component {
 public:
  bool isPaused = false;
  engine::Ref<GameManager_ToggleMenu> pauseMenu;
  ~GameManager_TogglePause() override;
  void Update() override;
  void togglePause();
};

class QuitApplication : public engine::Component {
 public:
  void Quit();
};

}  // namespace game
