/*
 * Registers the scenes, then loads the start-up one, which needs them registered; a failed load
 * gives false and fills error when provided.
 */
#include "shell/GameBoot.h"

#include "engine/core/Log.h"
#include "scenes/SceneNames.h"
#include "scenes/SceneRegistry.h"

namespace game {

bool Boot(engine::Application& app, const BootOptions&, std::string* error) {
  engine::SceneManager& scenes = app.world().scenes();
  RegisterScenes(scenes);
  if (!scenes.LoadScene(SceneNames::kStartup)) {
    if (error) *error = "the start-up scene could not be built";
    return false;
  }
  return true;
}

}  // namespace game
