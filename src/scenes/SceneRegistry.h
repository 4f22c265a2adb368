#pragma once
#include "engine/core/SceneManager.h"

namespace game {

// Registers every scene builder of the game by name.
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace game
