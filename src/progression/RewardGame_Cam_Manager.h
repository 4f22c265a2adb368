#pragma once
// The reward game's three views: from above while the serve is set up, close
// on the power ring while it is showing, and on the prize once the ball has
// met a box. Each view is an object whose pose the camera glides to; the
// prize view follows the box it looks at.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class BallEvent;

class RewardGame_Cam_Manager : public engine::Component {
 public:
  static constexpr float kBlendRate = 8.0f;  // of the way to the live view each second
  static constexpr float kTallFieldOfView = 55.0f;
  static constexpr float kWideFieldOfView = 40.0f;
  static constexpr float kTopFieldOfView = 50.0f;
  // A wide screen shows the board larger, as tall as it can.
  static constexpr float kTopFieldOfViewWide = 30.0f;
  static constexpr float kPrizeFieldOfView = 35.0f;
  // The close view's near plane: the server's own arm and head are nearer.
  static constexpr float kCloseNearClip = 5.0f;
  // Where the prize view stands from the box it follows.
  static constexpr glm::vec3 kPrizeOffset{0.0f, 70.0f, -95.0f};
  // Where the close view stands from the power ring: behind it, so the ring
  // is in the middle of the screen, where the thumb is.
  static constexpr glm::vec3 kCloseUpOffset{0.0f, 2.0f, -7.0f};

  engine::Ref<BallEvent> ballEvent;
  engine::Ref<engine::GameObject> powerRing;
  engine::Ref<engine::Camera> camBrain;
  engine::Ref<engine::GameObject> CM_PreServeView_cam;
  engine::Ref<engine::GameObject> CM_closeup_cam;
  engine::Ref<engine::GameObject> CM_TopView_cam;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;

  // The ball met `reward` (none: the floor or the net).
  void TopViewCam(engine::GameObject* reward);
  // The view the camera is going to.
  engine::GameObject* live() const;
  float liveFieldOfView() const;

 private:
  engine::Subscription rewardSub_;
  engine::Ref<engine::GameObject> prize_;
  bool snapped_ = false;
  float courtNearClip_ = 0.3f;
};

}  // namespace game
