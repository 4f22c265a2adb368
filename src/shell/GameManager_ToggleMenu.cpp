/*
 * Pauses the match by taking one named hold on the clock, kPauseHold, and resumes it by releasing
 * that hold. The panel's own active state tells ToggleMenu which way to go, so there is no
 * separate flag to keep in step. The Escape switch works through the menu when it has one, and
 * otherwise takes the same hold itself and tracks it in isPaused.
 */
#include "shell/GameManager_ToggleMenu.h"

#include "data/DataList.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "services/SceneNames.h"
#include "services/TimeScaleManager.h"
#include "shell/SceneMager.h"

namespace game {

namespace {

// Makes the object the last of its parent's children; one without a parent stays where it is.
void ToFront(engine::GameObject* object) {
  if (!object) return;
  if (engine::Transform* parent = object->transform().parent())
    object->transform().SetSiblingIndex(parent->childCount() - 1);
}

}  // namespace

// The hold is kept by TimeScaleManager, not by this component, so without a release here and in
// OnDestroy the clock could stay held after the menu is gone.
GameManager_ToggleMenu::~GameManager_ToggleMenu() {
  TimeScaleManager::ReleaseTime(TimeScaleManager::kPauseHold);
}

void GameManager_ToggleMenu::Start() {
  if (menu) menu->SetActive(false);
  for (auto& s : shades)
    if (s) s->SetActive(false);
}

void GameManager_ToggleMenu::OnDestroy() { TimeScaleManager::ReleaseTime(TimeScaleManager::kPauseHold); }

void GameManager_ToggleMenu::ToggleMenu() {
  engine::GameObject* panel = menu.Get();
  if (!panel) return;
  // Read before anything changes: a hidden panel means this call pauses, a shown one means it
  // resumes.
  const bool show = !panel->activeSelf();
  if (show) {
    // Over everything, a tip's panel too, so RESUME is always in reach.
    ToFront(gameObject());
    for (auto& s : shades) ToFront(s.Get());
    TimeScaleManager::HoldTime(TimeScaleManager::kPauseHold);
  } else {
    // Another holder (a tip) may still keep the clock; if not, the speed
    // that ran before, or was asked for under the pause, comes back.
    TimeScaleManager::ReleaseTime(TimeScaleManager::kPauseHold);
  }
  panel->SetActive(show);
  for (auto& s : shades)
    if (s) s->SetActive(show);
  if (show)
    engine::Log::Info("pause menu shown, time stopped at game time {:.3f}, running {:.3f}",
                      engine::Time::time, TimeScaleManager::RunningTimeScale());
  else
    engine::Log::Info("pause menu hidden at game time {:.3f}, time scale {:.3f}, running {:.3f}",
                      engine::Time::time, engine::Time::timeScale, TimeScaleManager::RunningTimeScale());
}

void GameManager_ToggleMenu::BackToMenuScene() {
  TimeScaleManager::ReleaseTime(TimeScaleManager::kPauseHold);
  if (!ReturnToMenu()) {
    // Nowhere to go: at least let the match run again.
    if (menu) menu->SetActive(false);
    for (auto& s : shades)
      if (s) s->SetActive(false);
    TimeScaleManager::SetTimeScale(1.0f);
  }
}

// The checks all come before the first action, so a false result leaves everything as it was and
// BackToMenuScene can resume the match instead.
bool GameManager_ToggleMenu::ReturnToMenu() {
  engine::World* world = engine::World::TryCurrent();
  if (!world || !SceneMager::Ins || !world->scenes().GetSceneByName(SceneNames::kPreloadPlayer)) return false;
  SceneMager::Ins->BackToMenuScene();
  engine::Log::Info("back to the menu");
  return true;
}

GameManager_TogglePause::~GameManager_TogglePause() {
  if (isPaused) TimeScaleManager::ReleaseTime(TimeScaleManager::kPauseHold);
}

void GameManager_TogglePause::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Escape)) togglePause();
}

void GameManager_TogglePause::togglePause() {
  if (GameManager_ToggleMenu* toggle = pauseMenu.Get()) {
    engine::Log::Info("pause key");
    toggle->ToggleMenu();
    // Taken from the panel rather than flipped, since ToggleMenu does nothing when it has no
    // panel; the flag then stays false.
    isPaused = toggle->menu && toggle->menu->activeSelf();
    return;
  }
  if (isPaused)
    TimeScaleManager::ReleaseTime(TimeScaleManager::kPauseHold);
  else
    TimeScaleManager::HoldTime(TimeScaleManager::kPauseHold);
  isPaused = !isPaused;
}

void QuitApplication::Quit() { engine::Application::Quit(); }

}  // namespace game
