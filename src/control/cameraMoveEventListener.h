#pragma once
// The match camera of one screen. In a one-player game it glides along the
// court to a viewpoint chosen by what the own side is doing, follows the ball
// from behind while the power ring aims, and looks at the court from the own
// side. In a two-player game it glides between the screen's virtual cameras
// (the court view, and the close view behind the ball while its side aims
// with the power ring) and shows each player only the touch targets meant
// for them. It also ends the set break and switches to the winners' view.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "match/ActionState.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BallEvent;

class cameraMoveEventListener : public engine::Component {
 public:
  // Rendering layers of the two screens' own objects.
  static constexpr int kP1OnlyLayer = 9;
  static constexpr int kP2OnlyLayer = 10;
  // The touch targets: the block ring for the side not in turn, the rest for the side in turn.
  static constexpr int kBlockRingLayer = 7;
  static constexpr int kInTurnLayer = 8;
  static constexpr float kBlendRate = 8.0f;  // of the way to a virtual camera each second
  static constexpr float kBehindBall = 7.0f;
  static constexpr float kFollowFovPortrait = 55.0f;
  static constexpr float kFollowFovLandscape = 40.0f;
  // Behind the ball the server's or attacker's own body stands between the
  // camera and the power ring: the close view draws nothing nearer than
  // this, short of the ring, which is drawn about 6 units from the camera.
  static constexpr float kFollowNearClip = 5.0f;
  // Off while nobody watches (a simulated match): the view is then not
  // steered at all.
  static inline bool steersView = true;

  engine::Ref<engine::GameObject> ballpos;  // the ball's object
  engine::Ref<BallEvent> ballEvent;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::GameObject> lightRingpos;  // the target ring
  engine::Ref<engine::GameObject> powerRing;
  engine::Ref<engine::GameObject> spikePanel;
  engine::Ref<engine::GameObject> startupCam;
  engine::Ref<engine::GameObject> closeUpCam;
  engine::Ref<engine::GameObject> normalCam;
  engine::Ref<engine::GameObject> report_LIVE_Cam;
  engine::Ref<engine::GameObject> celebrationCam;
  bool P1Cam = true;
  bool followCam = false;
  engine::Transform* origin = nullptr;
  glm::vec3 offset{0.0f, -2.0f, 7.0f};
  glm::vec3 CamPos{0.0f, 100.0f, -170.0f};
  glm::vec3 focusPoint{0.0f, 0.0f, 0.0f};
  glm::vec3 serveViewPoint{0.0f, 50.0f, -235.0f};
  glm::vec3 spikePanelPoint{0.0f, 135.0f, -53.0f};
  glm::vec3 tossViewPoint{0.0f, 168.0f, -275.0f};
  engine::Ref<engine::GameObject> waitPanel;
  bool P2_Game = false;
  bool isScreen2 = false;  // the second screen of a two-player game
  bool winCamOn = false;
  bool winCamP1 = false;
  float courtNearClip = 0.3f;  // the camera's own near plane, taken before the first frame

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  void Cam_SideChange(bool p1cam);
  void InputDisplayChange(bool p1Turn);
  void ViewPointShift(bool P1);
  void Viewmode(float Portrait_fieldView, float Landscape_fieldView, const glm::vec3& camPos);
  void CammeraAlignToCenter();
  void CameraFollow();
  float SHiftX() const;
  void VitualCamSwitch(engine::GameObject* which);
  void WaitPanelSwitch(bool on);
  void Report_LIVE_Cam();
  void Setbreak_End_Ads();
  void P1win_CamOn(bool p1);

 private:
  // The close view behind the ball: its own near plane, and no names over
  // the players drawn over the ring being aimed at.
  void ShowCloseView(bool close);
  engine::Coroutine CelebrationCamOn();
  // Two-player: the camera toward the live virtual camera.
  void FollowVirtualCam(bool snap);
  bool blended_ = false;
  bool Shown(const engine::Ref<engine::GameObject>& o) const;

  engine::Subscription setEnd_;
  engine::Subscription win_;
};

}  // namespace game
