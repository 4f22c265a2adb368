#include "progression/RewardGame_Cam_Manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "match/BallEvent.h"

namespace game {
namespace {

bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

}  // namespace

void RewardGame_Cam_Manager::OnEnable() {
  if (ballEvent && !rewardSub_.Active())
    rewardSub_ = ballEvent->GetRewardEvent.Subscribe([this](engine::GameObject* box) { TopViewCam(box); });
}

void RewardGame_Cam_Manager::OnDisable() { rewardSub_.Reset(); }

void RewardGame_Cam_Manager::Start() {
  if (engine::Camera* cam = camBrain.Get()) courtNearClip_ = cam->nearClipPlane();
  Show(CM_closeup_cam, false);
  Show(CM_PreServeView_cam, false);
  Show(CM_TopView_cam, true);
}

engine::GameObject* RewardGame_Cam_Manager::live() const {
  for (const auto* view : {&CM_PreServeView_cam, &CM_closeup_cam, &CM_TopView_cam})
    if (Shown(*view)) return view->Get();
  return nullptr;
}

float RewardGame_Cam_Manager::liveFieldOfView() const {
  const engine::GameObject* view = live();
  if (view && view == CM_closeup_cam.Get())
    return engine::Screen::height() > engine::Screen::width() ? kTallFieldOfView : kWideFieldOfView;
  if (view && view == CM_PreServeView_cam.Get()) return kPrizeFieldOfView;
  return engine::Screen::height() > engine::Screen::width() ? kTopFieldOfView : kTopFieldOfViewWide;
}

void RewardGame_Cam_Manager::LateUpdate() {
  if (!Shown(CM_PreServeView_cam)) {
    const bool ring = Shown(powerRing);
    Show(CM_closeup_cam, ring);
    Show(CM_TopView_cam, !ring);
    if (ring && CM_closeup_cam) {
      engine::Transform& view = CM_closeup_cam->transform();
      const glm::vec3 at = powerRing->transform().position();
      view.SetPosition(at + kCloseUpOffset);
      view.LookAt(at);
      // The ring faces the close view, so it reads as a round target.
      powerRing->transform().LookAt(view.position());
    }
  } else if (engine::GameObject* box = prize_.Get()) {
    engine::Transform& view = CM_PreServeView_cam->transform();
    view.SetPosition(box->transform().position() + kPrizeOffset);
    view.LookAt(box->transform().position());
  }

  engine::GameObject* view = live();
  engine::Camera* cam = camBrain.Get();
  if (!view || !cam) return;
  engine::Transform& t = cam->gameObject()->transform();
  // Glides to a new view; the close view cuts straight to the ring and
  // keeps it exactly in the middle, where it is tapped.
  const bool follow = view == CM_closeup_cam.Get();
  const float k =
      snapped_ && !follow ? std::clamp(kBlendRate * engine::Time::unscaledDeltaTime, 0.0f, 1.0f) : 1.0f;
  snapped_ = true;
  t.SetPositionAndRotation(glm::mix(t.position(), view->transform().position(), k),
                           glm::slerp(t.rotation(), view->transform().rotation(), k));
  cam->SetFieldOfView(cam->fieldOfView() + (liveFieldOfView() - cam->fieldOfView()) * k);
  // Close behind the ball: no arm in the way.
  const float nearClip = follow ? kCloseNearClip : courtNearClip_;
  if (cam->nearClipPlane() != nearClip) cam->SetClipPlanes(nearClip, cam->farClipPlane());
  // The tiles' labels and the names read from above only: the prize on the
  // overlay is the one thing to read once the ball has met a box.
  cam->SetDrawsWorldCanvases(view == CM_TopView_cam.Get());
}

void RewardGame_Cam_Manager::TopViewCam(engine::GameObject* reward) {
  Show(CM_closeup_cam, false);
  Show(CM_TopView_cam, false);
  Show(CM_PreServeView_cam, true);
  prize_ = reward;
  if (reward) {
    engine::Transform& view = CM_PreServeView_cam->transform();
    view.SetPosition(reward->transform().position() + kPrizeOffset);
    view.LookAt(reward->transform().position());
  }
  engine::Log::Info("reward cam on {}", reward ? reward->name() : std::string("the floor"));
}

}  // namespace game
