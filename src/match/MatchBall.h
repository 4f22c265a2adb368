#pragma once
// The match's one rally record, found by the ball's tag, for components that
// take their reference when they become active and were not wired by the
// scene. Not for the per-frame path.
#include "engine/core/GameObject.h"
#include "match/BallEvent.h"
#include "match/GameTags.h"

namespace game {

inline BallEvent* FindMatchBall() {
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(Tags::kBall)) {
    if (auto* ball = go->GetComponent<BallEvent>()) return ball;
  }
  return nullptr;
}

}  // namespace game
