#pragma once
// The landing mark: a flat ring where the rally's ball came down, which
// sparks and fades from white to black over a second.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BallEvent;

class contactFloorRingController : public engine::Component {
 public:
  engine::Ref<BallEvent> ballEvent;
  engine::Ref<engine::ParticleSystem> spark;
  float speed = 0.0f;
  glm::vec4 a{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 b{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
};

}  // namespace game
