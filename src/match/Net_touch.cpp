/*
 * Finds an animation among its children at start and plays it when an object tagged as the ball
 * collides; without one, nothing happens.
 */
#include "match/Net_touch.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "match/GameTags.h"

namespace game {

void Net_touch::Start() { anim = gameObject()->GetComponentInChildren<engine::Animation>(true); }

void Net_touch::OnCollisionEnter(const engine::Collision& col) {
  if (anim && col.gameObject && col.gameObject->CompareTag(Tags::kBall)) anim->Play();
}

}  // namespace game
