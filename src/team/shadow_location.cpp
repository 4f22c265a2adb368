/*
 * Half a second after start this spawns a single marker from the template; from then on every late
 * update keeps it on the floor under the object, and until then the handle is empty, so each
 * callback checks it first.
 */
#include "team/shadow_location.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

void shadow_location::Start() { StartCoroutine(Init()); }

engine::Coroutine shadow_location::Init() {
  co_await engine::Wait::Seconds(kInitDelay);
  if (!shadow || clone) co_return;
  engine::GameObject* marker =
      shadow(transform()->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), transform()->parent());
  if (!marker) co_return;
  marker->SetName("shadow_" + name());
  clone = marker;
}

void shadow_location::LateUpdate() {
  engine::GameObject* marker = clone.Get();
  if (!marker) return;
  if (!gameObject()->activeInHierarchy()) {
    marker->SetActive(false);
    return;
  }
  const glm::vec3 p = transform()->position();
  marker->transform().SetPosition(glm::vec3(p.x, kFloorY, p.z));
  // Height 30 gives scale 3; anything under 10 stays at 1, anything over 50 at 5.
  marker->transform().SetLocalScale(glm::vec3(std::clamp(0.1f * p.y, 1.0f, 5.0f)));
}

void shadow_location::OnEnable() {
  if (engine::GameObject* marker = clone.Get()) marker->SetActive(true);
}

void shadow_location::OnDisable() {
  if (engine::GameObject* marker = clone.Get()) marker->SetActive(false);
}

}  // namespace game
