/*
 * Places a score board to suit the screen's orientation, turns a two-finger pinch into a camera's
 * field of view, and turns a one-finger drag into a rotation about y. The two touch components
 * share TakenByInterface and check the exact finger count, so one frame's touches can drive one of
 * them but not both. Each zoom ends in HoldSteady, which tilts the camera to suit the field of
 * view and so has to run after it is set.
 */
#include "control/ScoreboardShiftPos.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ScoreboardShiftPos::Start() {
  if (!rect) rect = gameObject()->GetComponent<engine::RectTransform>();
  Place();
}

void ScoreboardShiftPos::FixedUpdate() {
  if (engine::Screen::orientation() != screenOrientation || !placed_) Place();
}

void ScoreboardShiftPos::Place() {
  screenOrientation = engine::Screen::orientation();
  screenWidth = static_cast<float>(engine::Screen::width());
  engine::RectTransform* r = rect.Get();
  if (!r) return;
  // Set only once a rect exists, so FixedUpdate keeps retrying until there is one to place.
  placed_ = true;
  if (screenOrientation == engine::ScreenOrientation::Portrait) {
    r->anchorMin = r->anchorMax = r->pivot = {0.5f, 1.0f};
    r->anchoredPosition = {0.0f, -100.0f};
  } else {
    r->anchorMin = r->anchorMax = r->pivot = {0.0f, 1.0f};
    r->anchoredPosition = {60.0f, -50.0f};
  }
}

namespace {

// A touch that began on a button or a list belongs to the interface.
bool TakenByInterface(const engine::Touch& touch) {
  const engine::EventSystem* events = engine::EventSystem::current();
  return events && events->IsPointerOverGameObject(touch.fingerId);
}

}  // namespace

void CamZoom::Update() {
  engine::Camera* cam = camera.Get();
  if (!cam) return;
  const bool two = engine::Input::touchCount() == 2 && !TakenByInterface(engine::Input::GetTouch(0)) &&
                   !TakenByInterface(engine::Input::GetTouch(1));
  if (!two) {
    if (pinching_) engine::Log::Info("camera zoom: field of view {:.2f}", cam->fieldOfView());
    pinching_ = false;
    return;
  }
  pinching_ = true;
  const engine::Touch& a = engine::Input::GetTouch(0);
  const engine::Touch& b = engine::Input::GetTouch(1);
  // Position minus delta is where a finger was before this movement. Fingers spreading from 200 to
  // 210 at speed 0.5 give (200 - 210) * 0.5 = -5, so a view of 20 degrees narrows to 15.
  const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  const float now = glm::distance(a.position, b.position);
  const float fov = cam->fieldOfView() + (before - now) * perspectiveZoomSpeed;
  cam->SetFieldOfView(std::clamp(fov, kMinFov, kMaxFov));
  HoldSteady();
}

void CamZoom::Zoom_beginning() {
  engine::Camera* cam = camera.Get();
  if (!cam) return;
  cam->SetFieldOfView(kMinFov);
  HoldSteady();
}

void CamZoom::HoldSteady() {
  engine::Camera* cam = camera.Get();
  if (!cam || !steady) return;
  engine::Transform& eye = *cam->transform();
  const glm::vec3 to = *steady - eye.position();
  const float flat = glm::length(glm::vec2(to.x, to.z));
  // A point straight above or below the eye has no heading, and the division by flat would fail.
  if (flat <= 0.0f) return;
  const float elevation = std::atan2(to.y, flat);
  const float halfTan = std::tan(glm::radians(cam->fieldOfView() / 2.0f));
  // The first time, as the camera was aimed: where the point stands.
  if (!steadyHeight_) {
    const glm::vec3 f = eye.forward();
    const float pitch = std::atan2(f.y, glm::length(glm::vec2(f.x, f.z)));
    steadyHeight_ = std::tan(elevation - pitch) / halfTan;
  }
  // Solves the stored ratio for the pitch. With a ratio of 0.5 and the point level with the eye, a
  // 20 degree view needs about -5.0 degrees and a 12 degree view about -3.0.
  const float pitch = elevation - std::atan(*steadyHeight_ * halfTan);
  const glm::vec2 across = glm::vec2(to.x, to.z) / flat;
  eye.LookAt(eye.position() +
             glm::vec3(across.x * std::cos(pitch), std::sin(pitch), across.y * std::cos(pitch)));
}

engine::Transform* TouchRotation::Target() {
  engine::Transform* t = target ? target() : nullptr;
  return t ? t : transform();
}

void TouchRotation::Update() {
  const bool one = engine::Input::touchCount() == 1 && !TakenByInterface(engine::Input::GetTouch(0));
  const engine::Touch* t = one ? &engine::Input::GetTouch(0) : nullptr;
  // The lifting frame's last bit of movement counts too.
  if (t && t->phase != engine::TouchPhase::Began && t->deltaPosition.x != 0.0f) {
    engine::Transform* body = Target();
    // Another object shown since: its turn starts afresh.
    if (body != turning_) {
      turned_ = 0.0f;
      before_ = body->localRotation();
    }
    turning_ = body;
    dragging_ = true;
    const float degrees = -t->deltaPosition.x * speed;
    body->Rotate({0.0f, degrees, 0.0f});
    // fmod keeps the sign, so the total stays between -360 and 360: 350 + 20 becomes 10, and -350
    // - 20 becomes -10.
    turned_ = std::fmod(turned_ + degrees, 360.0f);
  }
  // A second finger landing also ends the drag, since t is then null.
  if (dragging_ && (!t || t->phase == engine::TouchPhase::Ended)) {
    engine::Log::Info("touch rotation: turned {:.1f} degrees", turned_);
    dragging_ = false;
  }
}

void TouchRotation::Rotate_beginning() {
  engine::Transform* body = Target();
  // before_ belongs to the object last turned, so a different target is left as it stands.
  // Clearing turning_ makes the next drag record a fresh starting rotation.
  if (body == turning_) body->SetLocalRotation(before_);
  turning_ = nullptr;
  turned_ = 0.0f;
}

}  // namespace game
