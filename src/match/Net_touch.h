#pragma once
// Shakes the net when the ball touches it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
struct Collision;
}  // namespace engine

namespace game {

class Net_touch : public engine::Component {
 public:
  engine::Ref<engine::Animation> anim;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& col) override;
};

}  // namespace game
