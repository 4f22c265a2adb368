#pragma once
// The player component's small helpers that every step asks many times,
// inline for the player's own files (ActionBase*.cpp).
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "match/BallEvent.h"
#include "team/ActionBase.h"

namespace game {

inline ActionState ActionBase::OwnState() const {
  const BallEvent* be = ballEvent.Get();
  if (!be) return ActionState::none;
  return P1_Side ? be->P1State : be->P2State;
}

inline float ActionBase::RemainingFlight() const {
  const BallEvent* be = ballEvent.Get();
  if (!be) return kInfinity;
  return be->duration * (1.0f - be->progress);
}

inline bool ActionBase::BallInPlay() const {
  const BallEvent* be = ballEvent.Get();
  return be && !be->ballgrounded;
}

inline bool ActionBase::BallGrounded() const {
  const BallEvent* be = ballEvent.Get();
  return be && be->ballgrounded;
}

inline float ActionBase::BallProgress() const {
  const BallEvent* be = ballEvent.Get();
  return be ? be->progress : 0.0f;
}

inline glm::vec3 ActionBase::EndPoint() const {
  const BallEvent* be = ballEvent.Get();
  return be ? be->EndPoint : Position();
}

inline glm::vec3 ActionBase::BallPosition() const {
  const engine::GameObject* ball = ballpos.Get();
  return ball ? ball->transform().position() : Position();
}

inline float ActionBase::LifeLeft() const { return LifeBar ? LifeBar->value() : life_; }

inline void ActionBase::SetGravity(bool on) {
  engine::Rigidbody* body = rb.Get();
  if (body && body->useGravity() != on) body->SetUseGravity(on);
  gravityOn_ = on;
  // Switching gravity off holds the body where it is, as a real body's
  // velocity would be taken over by the sequence moving it.
  if (!on) verticalSpeed_ = 0.0f;
}

}  // namespace game
