/*
 * Each frame places the ball on the arc given by StartPoint, the launch velocity and the time
 * since launch; a launch recomputes that velocity and restarts the clock.
 */
#include "match/Ball_curve.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "match/Motion.h"

namespace game {

void Ball_curve::Start() {
  if (!ball) return;
  ball->SetUseGravity(false);
  if (StartPoint) ball->SetPosition(StartPoint->transform().position());
}

void Ball_curve::Update() {
  if (!ball || !StartPoint) return;
  const glm::vec3 start = StartPoint->transform().position();
  Motion::DrawCurveLine(start, T, initialVelocity);
  if (launchKeyDown && launchKeyDown() && Endpoint) {
    ball->SetPosition(start);
    initialVelocity = Motion::CAL_Motion(*ball, Endpoint->transform().position(), T).initialVelocity;
    process = 0.0f;
    ball->SetUseGravity(true);
    const glm::vec3 at = ball->position();
    engine::Log::Info("ball Launch: ({}, {}, {})", at.x, at.y, at.z);
  }
  // The launch frame already counts: a 0.02 s frame puts the ball at 0.02, and nothing stops the
  // clock at T.
  process += engine::Time::deltaTime;
  ball->SetPosition(Motion::GetPoint(start, initialVelocity, process));
}

}  // namespace game
