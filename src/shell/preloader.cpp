#include "shell/preloader.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "save/SaveManager.h"
#include "services/SceneNames.h"
#include "shell/SceneMager.h"

namespace game {

void preloader::Start() {
  if (VersionText) VersionText->SetText(std::string("V") + QUENZA_VERSION);
  StartCoroutine(StartUp());
}

engine::Coroutine preloader::StartUp() {
  // A developer opening a scene directly does not wait for the start-up
  // screen; the save manager has loaded before the first frame's end.
  const bool direct = !firstScene.empty();
  co_await engine::Wait::Seconds(direct ? 0.0f : 2.0f);
  if (SaveManager::Ins) SaveManager::Ins->FillShownNames();
  co_await engine::Wait::Seconds(direct ? 0.0f : 1.0f);
  SceneMager* scenes = SceneMager::Ins;
  if (!scenes) {
    engine::Log::Error("start-up: no scene manager; the menu cannot be loaded");
    co_return;
  }
  scenes->Fade_In_Now();
  if (scenes->progressText) scenes->progressText->SetText("");
  const std::string next = firstScene.empty() ? SceneNames::kMainMenu : firstScene;
  if (next == SceneNames::kPreloadPlayer)
    scenes->Load_SingleScene(SceneNames::kPreloadPlayer);
  else
    scenes->Load_SingleScene(SceneNames::kPreloadPlayer, next);
}

}  // namespace game
