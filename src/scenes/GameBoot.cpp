#include "scenes/GameBoot.h"

#include "data/ContentValidation.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "save/Helper.h"
#include "save/SaveManager.h"
#include "scenes/SceneRegistry.h"
#include "scenes/StartupScene.h"
#include "services/SceneNames.h"
#include "team/PlayerTemplate.h"

namespace game {

bool Boot(engine::Application& app, const BootOptions& options, std::string* error) {
  // Broken content or an unusable save key stop the game here, with one
  // clear message, rather than somewhere in the middle of play.
  std::string why;
  if (!Helper::PrivateKeyUsable(&why)) {
    if (error) *error = why;
    return false;
  }
  if (std::optional<std::string> broken = ValidateContentFolder(true)) {
    if (error) *error = *broken;
    return false;
  }
  if (std::optional<std::string> broken = CheckPlayerAnimations()) {
    if (error) *error = "Broken content: " + engine::DataFolder::contentPath() + "/" + *broken;
    return false;
  }
  // Without a window there is no panel to show a save problem on.
  SaveManager::noticesOnStandardError = app.options().headless;
  engine::SceneManager& scenes = app.world().scenes();
  RegisterScenes(scenes);
  // Asking for the start-up scene is asking for the normal start.
  const std::string first = options.startScene == SceneNames::kStartup ? std::string() : options.startScene;
  if (!first.empty() && !scenes.IsRegistered(first)) {
    if (error)
      *error = "no scene named \"" + first + "\" to open; the scenes are \"" + SceneNames::kPreloadPlayer +
               "\", \"" + SceneNames::kMainMenu + "\" and \"" + SceneNames::kStage + "\"";
    return false;
  }
  SetStartupFirstScene(first);
  if (!scenes.LoadScene(SceneNames::kStartup)) {
    if (error) *error = "the start-up scene could not be built";
    return false;
  }
  return true;
}

}  // namespace game
