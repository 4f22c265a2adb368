#pragma once
// Shows or hides a scene object that may not be wired (a test scene, a
// screen without that panel).
#include "engine/core/GameObject.h"

namespace game {

inline void Show(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace game
