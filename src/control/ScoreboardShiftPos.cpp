/*
 * Holds three components that share no state: one places the score board by screen orientation,
 * one turns a two-finger pinch into a field of view, one turns a sideways drag into rotation. The
 * board is placed in Start and again from FixedUpdate when needed; the touch components read the
 * input anew in each Update.
 */
#include "control/ScoreboardShiftPos.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ScoreboardShiftPos::Start() {
  if (!rect) rect = gameObject()->GetComponent<engine::RectTransform>();
  Place();
}

void ScoreboardShiftPos::FixedUpdate() {
  // Place records the orientation even when rect is empty, so placed_ is what keeps the retries
  // going until a rect is there.
  if (engine::Screen::orientation() != screenOrientation || !placed_) Place();
}

void ScoreboardShiftPos::Place() {
  screenOrientation = engine::Screen::orientation();
  screenWidth = static_cast<float>(engine::Screen::width());
  engine::RectTransform* r = rect.Get();
  if (!r) return;
  placed_ = true;
  if (screenOrientation == engine::ScreenOrientation::Portrait) {
    r->anchorMin = r->anchorMax = r->pivot = {0.5f, 1.0f};
    r->anchoredPosition = {0.0f, -100.0f};
  } else {
    r->anchorMin = r->anchorMax = r->pivot = {0.0f, 1.0f};
    r->anchoredPosition = {60.0f, -50.0f};
  }
}

void CamZoom::Update() {
  engine::Camera* cam = camera.Get();
  if (!cam || engine::Input::touchCount() != 2) return;
  const engine::Touch& a = engine::Input::GetTouch(0);
  const engine::Touch& b = engine::Input::GetTouch(1);
  // Subtracting the deltas gives the previous positions, so no state is kept. Fingers parting from
  // 100 to 110 give (100 - 110) * 0.5 = -5, which takes a view of 18 degrees to 13.
  const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  const float now = glm::distance(a.position, b.position);
  const float fov = cam->fieldOfView() + (before - now) * perspectiveZoomSpeed;
  cam->SetFieldOfView(std::clamp(fov, kMinFov, kMaxFov));
}

void CamZoom::Zoom_beginning() {
  if (engine::Camera* cam = camera.Get()) cam->SetFieldOfView(kMinFov);
}

void TouchRotation::Update() {
  if (engine::Input::touchCount() < 1) return;
  const engine::Touch& t = engine::Input::GetTouch(0);
  if (t.phase != engine::TouchPhase::Moved) return;
  transform()->Rotate({0.0f, -t.deltaPosition.x * speed, 0.0f});
}

// glm takes w first, so this is the identity rotation.
void TouchRotation::Rotate_beginning() { transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }

}  // namespace game
