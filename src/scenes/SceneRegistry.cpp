#include "scenes/SceneRegistry.h"

#include "engine/core/GameObject.h"
#include "scenes/SceneNames.h"

namespace game {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(SceneNames::kStartup, [](engine::Scene&) { engine::GameObject::Create("Startup"); });
}

}  // namespace game
