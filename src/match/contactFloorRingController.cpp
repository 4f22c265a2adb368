/*
 * Replays the landing mark each time its object is activated: OnEnable takes the landing point,
 * starts the spark and resets the fade, which FixedUpdate then runs down. A new landing needs the
 * object switched off and on again.
 */
#include "match/contactFloorRingController.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/BallEvent.h"

namespace game {

void contactFloorRingController::Awake() {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (!spark) spark = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
  // Hidden until a ball lands.
  gameObject()->SetActive(false);
}

void contactFloorRingController::OnEnable() {
  speed = 1.0f;
  // Lying flat on the floor at the landing point.
  transform()->SetRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f)));
  if (BallEvent* ev = ballEvent.Get()) transform()->SetPosition({ev->groundPoint.x, 0.0f, ev->groundPoint.z});
  if (spark) spark->Play();
}

void contactFloorRingController::FixedUpdate() {
  if (speed <= 0.0f) return;
  // Here speed is the seconds of fade left, and also the blend: 0.4 gives b plus 0.4 of the way to
  // a.
  speed -= engine::Time::fixedDeltaTime;
  const float t = std::clamp(speed, 0.0f, 1.0f);
  if (spriteRenderer) spriteRenderer->SetColor(b + t * (a - b));
}

}  // namespace game
