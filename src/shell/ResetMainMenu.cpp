#include "shell/ResetMainMenu.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "services/SceneNames.h"
#include "services/SoundMger.h"
#include "shell/SceneMager.h"
#include "shell/SetAudioLevels.h"

namespace game {
namespace {

void PlayMusic(std::size_t index) {
  SoundMger* sound = SoundMger::Ins;
  if (!sound) return;
  // A run without sound has no clip list; the change still runs its fade.
  sound->PlayBackgroundMusic(index < sound->background_music.size() ? sound->background_music[index]
                                                                    : SoundClip());
}

}  // namespace

void ResetMainMenu::OnEnable() {
  loaded_ = engine::World::Current().scenes().sceneLoaded.Subscribe(
      [this](engine::Scene& scene, engine::LoadSceneMode) { SceneLoaded(scene); });
}

void ResetMainMenu::OnDisable() { loaded_.Reset(); }

void ResetMainMenu::SceneLoaded(engine::Scene& scene) {
  const std::string& name = scene.name();
  // The saved levels hold in every scene, the menu's settings panel or not.
  ApplyStoredAudioLevels();
  if (name == SceneNames::kMainMenu) {
    if (SceneMager::Ins) SceneMager::Ins->ActiveScene(SceneNames::kPreloadPlayer);
    PlayMusic(SoundMger::kMenuMusic);
  } else if (name == SceneNames::kStage) {
    // New objects of the match (its players, pop-ups) belong to it and go
    // with it, not into the base scene that outlives it.
    if (SceneMager::Ins) SceneMager::Ins->ActiveScene(SceneNames::kStage);
    PlayMusic(SoundMger::kMatchMusic);
  } else if (name == SceneNames::kReward) {
    PlayMusic(SoundMger::kRewardMusic);
  }
}

}  // namespace game
