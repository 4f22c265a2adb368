#pragma once
// Puts the game into a fresh engine: registers the scenes and loads the
// start-up scene.
#include <string>

#include "engine/core/Application.h"

namespace game {

struct BootOptions {
  // A scene to open over the base scene instead of the menu, for
  // development; empty for the normal start.
  std::string startScene;
};

// False, with a message for the player, when the game cannot start.
bool Boot(engine::Application& app, const BootOptions& options, std::string* error);

}  // namespace game
