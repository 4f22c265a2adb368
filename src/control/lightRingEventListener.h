#pragma once
// The rings that tell a person where and when to act. The target ring stands
// where the ball is going and shrinks as it flies: gone when the ball
// arrives, and a reception tapped while it is still larger than 45 % of its
// start is a good save. While the computer sets up an attack on a human
// side, the chase ring wanders over the human half toward where the attack
// will land, and the block-assist ring marks the point on the net in line
// with it.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "match/ActionState.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class BallEvent;

class lightRingEventListener : public engine::Component {
 public:
  static constexpr float kReceptionScale = 42.0f;
  static constexpr float kOtherScale = 35.0f;
  // The share of the flight after which a reception is no longer a good save.
  static constexpr float kGoodSaveProgress = 0.55f;
  static constexpr float kChaseSpeed = 50.0f;  // units per second of fixed steps

  engine::Ref<BallEvent> ballEvent;
  engine::Ref<engine::GameObject> lightRing;
  engine::Ref<engine::GameObject> ChaseRing;
  engine::Ref<engine::GameObject> Block_Assist_Ring;
  float scaleRate = kOtherScale;
  // The ring's overlay: the good-save window, shown while a tap is still good.
  engine::Ref<engine::GameObject> lightRingSuper;
  engine::Ref<engine::MeshRenderer> lightRing_image;
  float chaseRingSwiftTime = 2.0f;
  engine::Ref<engine::GameObject> LightRingParent;  // places and turns the ring

  void LightRing_DefaultSetting(ActionState actionState);
  void LightRingOn(bool P1, ActionState actionState);
  engine::Coroutine LightingRing(bool P1, ActionState actionState);
  void LightRingScale();
  void LightRingToss();
  void LightRingMode(float angle);
  void LightRingOff();
  void LightRingOff(bool P1);
  void ChasetRingOn(bool P1, ActionState actionState);
  engine::Coroutine ChaseRingMode(bool p1, ActionState actionState);
  static glm::vec3 GeneEndPoint(bool p1);
  glm::vec3 GeneBlockPoint(const glm::vec3& destination) const;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  bool SideHuman(bool p1) const;
  std::vector<engine::Subscription> subs_;
  bool reception_ = false;  // the ring shown is a reception's
};

}  // namespace game
