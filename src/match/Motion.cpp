/*
 * Solves a ballistic arc for its launch velocity and reads points off it. CAL_Motion sets that
 * velocity on the body and returns it with the start point, the pair GetPoint needs to retrace the
 * same arc.
 */
#include "match/Motion.h"

#include <cassert>

#include "engine/physics/Rigidbody.h"
#include "engine/render/DebugDraw.h"

namespace game {

glm::vec3 Motion::LaunchVelocity(const glm::vec3& from, const glm::vec3& to, float T) {
  assert(T > 0.0f && "a flight needs a positive time; clamp it where the time is chosen");
  // Only y feels gravity, so its speed also makes up the fall of half g times T squared. Between
  // equal heights in 1 s that is 49 up, with the peak at 0.5 s.
  return {(to.x - from.x) / T, (to.y - from.y + 0.5f * kGravity * T * T) / T, (to.z - from.z) / T};
}

Motion::MotionData Motion::CAL_Motion(engine::Rigidbody& Obj, const glm::vec3& EndPoint, float T) {
  const glm::vec3 p = Obj.position();
  const glm::vec3 v = LaunchVelocity(p, EndPoint, T);
  Obj.SetVelocity(v);
  return MotionData{v, p};
}

glm::vec3 Motion::GetPoint(const glm::vec3& startPoint, const glm::vec3& initialVelocity, float CurrentTime) {
  const float t = CurrentTime;
  return startPoint + initialVelocity * t + glm::vec3(0.0f, -0.5f * kGravity * t * t, 0.0f);
}

void Motion::DrawCurveLine(const glm::vec3& startPoint, float timeToTarget,
                           const glm::vec3& initialVelocity) {
  if (!engine::DebugDraw::enabled()) return;
  constexpr glm::vec4 kGreen(0.0f, 1.0f, 0.0f, 1.0f);
  glm::vec3 previous = startPoint;
  for (int i = 1; i <= kCurveSegments; ++i) {
    // i ends at 99, so the line stops at 99% of the flight time.
    const float t = static_cast<float>(i) / 100.0f * timeToTarget;
    const glm::vec3 next = GetPoint(startPoint, initialVelocity, t);
    engine::DebugDraw::Line(previous, next, kGreen);
    previous = next;
  }
}

}  // namespace game
