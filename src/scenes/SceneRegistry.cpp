/*
 * Pairs each scene name with the function that builds that scene and hands both to the scene
 * manager; no builder is called here.
 */
#include "scenes/SceneRegistry.h"

#include "scenes/MainMenuScene.h"
#include "scenes/RewardScene.h"
#include "scenes/Stage1Scene.h"
#include "scenes/StartupScene.h"
#include "services/SceneNames.h"

namespace game {

void RegisterScenes(engine::SceneManager& scenes) {
  // A builder goes in as a function, so its signature must stay one that Register accepts.
  scenes.Register(SceneNames::kStartup, BuildStartupScene);
  scenes.Register(SceneNames::kPreloadPlayer, BuildPreloadPlayerScene);
  scenes.Register(SceneNames::kMainMenu, BuildMainMenuScene);
  scenes.Register(SceneNames::kStage, BuildStage1);
  scenes.Register(SceneNames::kReward, BuildRewardScene);
}

}  // namespace game
