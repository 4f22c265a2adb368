#include "shell/GameManager_ToggleMenu.h"

#include "data/DataList.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "shell/SceneMager.h"
#include "shell/SceneNames.h"

namespace game {

void GameManager_ToggleMenu::Start() {
  if (menu) menu->SetActive(false);
}

void GameManager_ToggleMenu::ToggleMenu() {
  engine::GameObject* panel = menu.Get();
  if (!panel) return;
  const bool show = !panel->activeSelf();
  // While something else holds the game (a tip waiting for its "OK"), the
  // pause menu would start time again when it closes: it stays shut.
  if (show && engine::Time::timeScale == 0.0f) return;
  panel->SetActive(show);
  engine::Time::timeScale = show ? 0.0f : 1.0f;
  engine::Log::Info("pause menu {}", show ? "shown, time stopped" : "hidden, time runs");
}

void GameManager_ToggleMenu::BackToMenuScene() {
  if (!ReturnToMenu()) {
    // Nowhere to go: at least let the match run again.
    if (menu) menu->SetActive(false);
    engine::Time::timeScale = 1.0f;
  }
}

bool GameManager_ToggleMenu::ReturnToMenu() {
  engine::World* world = engine::World::TryCurrent();
  if (!world || !SceneMager::Ins || !world->scenes().GetSceneByName(SceneNames::kPreloadPlayer)) return false;
  SceneMager::Ins->BackToMenuScene();
  engine::Log::Info("back to the menu");
  return true;
}

void GameManager_TogglePause::togglePause() {
  engine::Time::timeScale = isPaused ? 1.0f : 0.0f;
  isPaused = !isPaused;
}

void QuitApplication::Quit() { engine::Application::Quit(); }

}  // namespace game
