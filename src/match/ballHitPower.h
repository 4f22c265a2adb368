#pragma once
// The power meter on the ball for a human's powerful hit: a gauge running
// 0..100 in half a second of game time and starting over. Its value when it
// is switched off becomes the hit's power.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Image;
class Slider;
}  // namespace engine

namespace game {

class BallEvent;

class ballHitPower : public engine::Component {
 public:
  engine::Ref<BallEvent> ballEvent;
  engine::Ref<engine::Slider> slider;  // the gauge, 0..100
  engine::Ref<engine::Image> FillImage;
  glm::vec4 FullPowerColor{0.0f, 1.0f, 0.0f, 1.0f};
  glm::vec4 ZeroPowerColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Ref<engine::Collider> powerCol;
  bool hitPowerOn = false;

  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;
};

}  // namespace game
