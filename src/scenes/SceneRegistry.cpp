#include "scenes/SceneRegistry.h"

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "save/SaveManager.h"
#include "scenes/SceneNames.h"
#include "scenes/Stage1Scene.h"

namespace game {

namespace {

// The long-lived managers of the start-up scene: made once, kept across every
// scene change. The data holder comes first, so the save manager finds it
// when it starts loading before the first frame.
void BuildStartupScene(engine::Scene&) {
  engine::SceneManager& scenes = engine::World::Current().scenes();
  engine::GameObject::Create("Startup");

  engine::GameObject* data = engine::GameObject::Create("DataList");
  data->AddComponent<DataList>();
  scenes.DontDestroyOnLoad(data);

  engine::GameObject* save = engine::GameObject::Create("SaveManager");
  save->AddComponent<SaveManager>();  // keeps itself across scene changes
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(SceneNames::kStartup, BuildStartupScene);
  scenes.Register(SceneNames::kStage, BuildStage1);
}

}  // namespace game
