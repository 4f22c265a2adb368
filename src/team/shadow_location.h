#pragma once
// A simple ground marker that follows a moving object: flat on the floor
// under it, growing with the object's height.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "team/ObjectTemplate.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class shadow_location : public engine::Component {
 public:
  static constexpr float kInitDelay = 0.5f;
  static constexpr float kFloorY = 0.1f;

  ObjectTemplate shadow;
  engine::Ref<engine::GameObject> clone;

  void Start() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Coroutine Init();
};

}  // namespace game
