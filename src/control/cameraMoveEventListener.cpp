/*
 * Steers one screen's match camera. In a one-player game FixedUpdate eases it towards a viewpoint
 * chosen from the ball's state, and LateUpdate takes over when followCam puts it behind the ball.
 * In a two-player game FixedUpdate switches which virtual camera is active, and LateUpdate glides
 * to that one's pose. Set-end and win events arrive through subscriptions held while the component
 * is enabled, and a win starts a timed celebration view. Awake and Start settle the side, the
 * parent and the near clip that the steering relies on.
 */
#include "control/cameraMoveEventListener.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "control/VirtualCam.h"
#include "data/DataList.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "match/BallEvent.h"

namespace game {
namespace {

// The layer must lie in 0..31, as it is a shift within a 32-bit mask.
std::uint32_t WithLayer(std::uint32_t mask, int layer, bool on) {
  const std::uint32_t bit = 1u << layer;
  return on ? (mask | bit) : (mask & ~bit);
}

}  // namespace

// In a two-player game P1Cam keeps the value it was wired with. Without settings this counts as a
// one-player game seen from side 1.
void cameraMoveEventListener::Awake() {
  const GameData* gd = CurrentSettings();
  P2_Game = gd && gd->Is2playGame;
  // In a one-player game the camera stands on the human's side.
  if (!P2_Game) P1Cam = !(gd && gd->P2Control);
  if (!cam) cam = gameObject()->GetComponent<engine::Camera>();
}

void cameraMoveEventListener::Start() {
  // Parent and near clip are kept because the close view changes both, and the court view restores
  // them from here.
  origin = transform()->parent();
  if (cam) courtNearClip = cam->nearClipPlane();
  Cam_SideChange(P1Cam);
}

void cameraMoveEventListener::OnEnable() {
  // The events are reached through ballEvent, so it has to be wired before the component is
  // enabled.
  if (!ballEvent) return;
  setEnd_ = ballEvent->GameSet_End_Event.Subscribe([this] { Report_LIVE_Cam(); });
  win_ = ballEvent->WinEvent.Subscribe([this](bool p1) { P1win_CamOn(p1); });
}

void cameraMoveEventListener::OnDisable() {
  // The handlers capture `this`, so they must not outlive the enabled state.
  setEnd_.Reset();
  win_.Reset();
}

void cameraMoveEventListener::Cam_SideChange(bool p1cam) {
  if (cam) {
    std::uint32_t mask = cam->cullingMask();
    mask = WithLayer(mask, kP1OnlyLayer, p1cam);
    mask = WithLayer(mask, kP2OnlyLayer, !p1cam);
    cam->SetCullingMask(mask);
  }
  // Side 1 needs only the mask; the changes below turn the views round for side 2.
  if (p1cam) return;
  if (!P2_Game) {
    if (report_LIVE_Cam) report_LIVE_Cam->SetLayer(kP2OnlyLayer);
    return;
  }
  // From behind side 2's end line, and behind the ball from side 2.
  if (normalCam)
    if (auto* v = normalCam->GetComponent<VirtualCam>()) {
      v->offset.z = 235.0f;
      // This negates the present value, so a second call for side 2 would turn the look point back
      // again.
      v->lookPoint.z = -v->lookPoint.z;
    }
  if (closeUpCam) {
    closeUpCam->transform().SetLocalEulerAngles({-15.0f, 180.0f, 0.0f});
    if (auto* v = closeUpCam->GetComponent<VirtualCam>()) v->offset.z = kBehindBall;
  }
  for (const auto* v : {&normalCam, &closeUpCam, &celebrationCam})
    if (*v) (*v)->SetLayer(kP2OnlyLayer);
}

void cameraMoveEventListener::InputDisplayChange(bool p1Turn) {
  const bool inTurn = p1Turn == P1Cam;
  // The main-camera tag moves to the screen whose turn it is, and is written only when it changes.
  if (!gameObject()->CompareTag(inTurn ? engine::Camera::kMainCameraTag : "Untagged"))
    gameObject()->SetTag(inTurn ? engine::Camera::kMainCameraTag : "Untagged");
  if (!cam) return;
  std::uint32_t mask = cam->cullingMask();
  mask = WithLayer(mask, kInTurnLayer, inTurn);
  // The block ring's layer goes the opposite way: the side out of turn is the one that blocks.
  mask = WithLayer(mask, kBlockRingLayer, !inTurn);
  cam->SetCullingMask(mask);
}

bool cameraMoveEventListener::Shown(const engine::Ref<engine::GameObject>& o) const {
  return o && o->activeInHierarchy();
}

void cameraMoveEventListener::FixedUpdate() {
  if (!steersView) return;
  if (P2_Game && ballEvent) InputDisplayChange(ballEvent->P1Turn);
  if (!ballEvent || ballEvent->preStarting) return;
  const bool inTurn = ballEvent->P1Turn == P1Cam;
  if (Shown(powerRing) && inTurn) {
    if (P2_Game)
      VitualCamSwitch(closeUpCam.Get());
    else
      followCam = true;
    // Going on would let CammeraAlignToCenter take the camera off the ball again and undo the
    // close view.
    return;
  }
  if (P2_Game) {
    VitualCamSwitch(normalCam.Get());
    return;
  }
  followCam = false;
  if (Shown(celebrationCam)) return;  // the celebration has the view
  ViewPointShift(P1Cam);
  CammeraAlignToCenter();
}

void cameraMoveEventListener::LateUpdate() {
  if (!steersView) return;
  if (P2_Game) {
    // Snaps on the first pass, while blended_ is still false, instead of gliding in from where the
    // scene placed the camera.
    FollowVirtualCam(!blended_);
    return;
  }
  if (Shown(celebrationCam)) {
    // A close view may have left the camera parented to the ball, which would carry it along
    // during the celebration.
    if (transform()->parent() != origin) transform()->SetParent(origin, true);
    ShowCloseView(false);
    FollowVirtualCam(false);
    return;
  }
  if (followCam) CameraFollow();
}

void cameraMoveEventListener::FollowVirtualCam(bool snap) {
  const VirtualCam* live = nullptr;
  // The order is the priority: celebration, then close-up, then normal. The first active one with
  // a VirtualCam wins; with none, the camera stays as it is.
  for (const auto* v : {&celebrationCam, &closeUpCam, &normalCam})
    if (*v && (*v)->activeInHierarchy())
      if ((live = (*v)->GetComponent<VirtualCam>())) break;
  if (!live) return;
  const VirtualCam::Pose pose = live->Evaluate();
  engine::Transform* t = transform();
  // Glides to a new view; once there, a view that follows the ball keeps
  // it exactly in the middle, where the ring is tapped.
  const bool following = glm::length(live->followWeight) > 0.0f;
  const bool there = glm::distance(t->position(), pose.position) < 1.0f;
  // k is the share of the remaining way covered in this frame; the clamp stops a long frame from
  // overshooting the pose.
  const float k = snap || (following && there)
                      ? 1.0f
                      : std::clamp(kBlendRate * engine::Time::unscaledDeltaTime, 0.0f, 1.0f);
  t->SetPositionAndRotation(glm::mix(t->position(), pose.position, k),
                            glm::slerp(t->rotation(), pose.rotation, k));
  ShowCloseView(live == (closeUpCam ? closeUpCam->GetComponent<VirtualCam>() : nullptr));
  // The same k as the pose, so the lens and the position arrive together.
  if (cam) cam->SetFieldOfView(cam->fieldOfView() + (pose.fieldOfView - cam->fieldOfView()) * k);
  blended_ = true;
}

// The light ring, while shown, takes precedence over the ball; a grounded ball brings the view
// back to the middle.
float cameraMoveEventListener::SHiftX() const {
  if (!ballEvent || ballEvent->ballgrounded) return 0.0f;
  if (Shown(lightRingpos)) return lightRingpos->transform().position().x;
  return ballpos ? ballpos->transform().position().x : 0.0f;
}

void cameraMoveEventListener::ViewPointShift(bool P1) {
  if (!ballEvent) return;
  // s is the sign of z behind the viewer's own end: 235 * s is -235 for side 1 and 235 for side 2.
  const float s = P1 ? -1.0f : 1.0f;
  const ActionState state = P1 ? ballEvent->P1State : ballEvent->P2State;
  const float x = SHiftX();
  if (state == ActionState::startServe) {
    Viewmode(28.0f, 24.0f, {std::clamp(x, -18.0f, 18.0f), serveViewPoint.y, -serveViewPoint.z * s});
  } else if (Shown(spikePanel)) {
    Viewmode(75.0f, 52.0f, {0.0f, spikePanelPoint.y, -spikePanelPoint.z * s});
  } else if (state == ActionState::bump) {
    float widen = 0.0f;
    if (Shown(lightRingpos)) {
      const glm::vec3 ring = lightRingpos->transform().position();
      if (ring.z < -80.0f || std::abs(ring.x) > 45.0f) widen = 10.0f;
    }
    // The camera stops at 45 across, so a ring at x = 50 is kept in view by the lens instead: 50
    // degrees upright, 38 on its side.
    Viewmode(40.0f + widen, 28.0f + widen, {std::clamp(x, -45.0f, 45.0f), 160.0f, 235.0f * s});
  } else if (state == ActionState::setterToss) {
    Viewmode(45.0f, 28.0f, {0.0f, 100.0f, 235.0f * s});
  } else {
    Viewmode(42.0f, 31.0f, {std::clamp(x, -35.0f, 35.0f), 160.0f, 235.0f * s});
  }
}

void cameraMoveEventListener::Viewmode(float Portrait_fieldView, float Landscape_fieldView,
                                       const glm::vec3& camPos) {
  if (cam) {
    const float target = engine::Screen::portrait() ? Portrait_fieldView : Landscape_fieldView;
    // Covers a tenth of the gap per call: from 40 towards 50 it gives 41, then 41.9. The position
    // is only stored here, for CammeraAlignToCenter to move to.
    cam->SetFieldOfView(cam->fieldOfView() + (target - cam->fieldOfView()) * 0.1f);
  }
  CamPos = camPos;
}

void cameraMoveEventListener::ShowCloseView(bool close) {
  if (!cam) return;
  const float nearClip = close ? kFollowNearClip : courtNearClip;
  // Called on each step, so the clip planes are written only when the near one really changes.
  if (cam->nearClipPlane() != nearClip) cam->SetClipPlanes(nearClip, cam->farClipPlane());
  cam->SetDrawsWorldCanvases(!close);
}

void cameraMoveEventListener::CammeraAlignToCenter() {
  engine::Transform* t = transform();
  if (t->parent() != origin) t->SetParent(origin, true);
  ShowCloseView(false);
  // A step of 0.02 s covers 6% of the way; anything from a third of a second up lands on the
  // target without passing it.
  const float step = std::clamp(3.0f * engine::Time::unscaledDeltaTime, 0.0f, 1.0f);
  const glm::vec3 here = t->position();
  t->SetPosition(here + (CamPos - here) * step);
  float depth = -17.0f;
  if (Shown(spikePanel)) depth = engine::Screen::portrait() ? 17.0f : 45.0f;
  // Side 2 aims at the mirrored depth: -17 for side 1 becomes 17.
  focusPoint.z = P1Cam ? depth : -depth;
  t->LookAt(focusPoint);
  glm::vec3 euler = t->eulerAngles();
  // Only the pitch of the aim is wanted. Fixing the yaw keeps the view straight along the court
  // while the camera slides sideways.
  euler.y = P1Cam ? 0.0f : 180.0f;
  t->SetEulerAngles(euler);
}

void cameraMoveEventListener::CameraFollow() {
  if (!ballpos) return;
  engine::Transform* t = transform();
  engine::Transform* ball = &ballpos->transform();
  if (t->parent() != ball) t->SetParent(ball, true);
  glm::vec3 behind = offset;
  // `behind` is subtracted from the ball's position, so side 2 stands at +kBehindBall, matching
  // the offset Cam_SideChange gives its close-up.
  behind.z = P1Cam ? kBehindBall : -kBehindBall;
  const glm::vec3 ballAt = ball->position();
  t->SetPosition(ballAt - behind);
  t->LookAt(ballAt);
  if (cam) {
    cam->SetFieldOfView(engine::Screen::portrait() ? kFollowFovPortrait : kFollowFovLandscape);
    ShowCloseView(true);
  }
}

// Leaves at most the given one active; null switches all three off.
void cameraMoveEventListener::VitualCamSwitch(engine::GameObject* which) {
  for (const auto* v : {&normalCam, &closeUpCam, &celebrationCam})
    if (*v) (*v)->SetActive(v->Get() == which);
}

void cameraMoveEventListener::WaitPanelSwitch(bool on) {
  // Asked before this camera has woken too (the scene's set-up): read the settings.
  const DataList* data = DataList::Instance;
  const bool twoPlayer = P2_Game || (data && data->gameData && data->gameData->Is2playGame);
  if (twoPlayer && waitPanel) waitPanel->SetActive(on);
}

void cameraMoveEventListener::Report_LIVE_Cam() {
  // Screen 2 of a two-player game stays put, so play resumes once.
  if (!isScreen2) Setbreak_End_Ads();
}

void cameraMoveEventListener::Setbreak_End_Ads() {
  // Also ends a celebration view that is still showing.
  VitualCamSwitch(normalCam.Get());
  if (report_LIVE_Cam) report_LIVE_Cam->SetActive(false);
  if (ballEvent) ballEvent->GameStartEventCaller();
}

void cameraMoveEventListener::P1win_CamOn(bool p1) {
  winCamOn = true;
  winCamP1 = p1;
  // From the net, over the winners' half, looking at them.
  if (VirtualCam* v = celebrationCam ? celebrationCam->GetComponent<VirtualCam>() : nullptr) {
    // For a side 1 win s is -1: the camera stands at z = -12, 38 up, and looks towards z = -80.
    const float s = p1 ? -1.0f : 1.0f;
    v->offset = {0.0f, 38.0f, 12.0f * s};
    v->lookPoint = {0.0f, 12.0f, 80.0f * s};
    v->fieldOfView = 50.0f;
  }
  // The flags and the pose are set even on an inactive object; only the timed view needs it
  // active.
  if (gameObject()->activeInHierarchy()) StartCoroutine(CelebrationCamOn());
}

engine::Coroutine cameraMoveEventListener::CelebrationCamOn() {
  co_await engine::Wait::Seconds(2.0f);
  VitualCamSwitch(celebrationCam.Get());
  // Counted in fixed steps of real time, not in game seconds.
  float shown = 0.0f;
  while (shown < 20.0f) {
    shown += 0.02f;
    co_await engine::Wait::NextFrame();
  }
  // Once it is hidden, FixedUpdate no longer stops at the celebration check and eases the
  // one-player camera back to the court.
  if (celebrationCam) celebrationCam->SetActive(false);
}

}  // namespace game
