/*
 * Destroys the scene objects listed for the stored graphics level, once, as the component wakes;
 * without settings the scene stays whole.
 */
#include "shell/Graphic_adjust.h"

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void Graphic_adjust::Awake() {
  const GameData* data = CurrentSettings();
  if (!data) return;
  auto drop = [](std::vector<engine::Ref<engine::GameObject>>& list) {
    for (auto& o : list)
      if (engine::GameObject* g = o.Get()) engine::GameObject::Destroy(g);
    list.clear();
  };
  // A stored -1 drops the low list, 0 drops the normal list, 1 drops neither.
  if (DropsLow(data->graphic_detail)) {
    engine::Log::Info("graphics low: {} scene parts left out", destroyObj_ForLOWGraphic.size());
    drop(destroyObj_ForLOWGraphic);
  }
  if (DropsNormal(data->graphic_detail)) drop(destroyObj_ForNORMALGraphic);
}

}  // namespace game
