#include "engine/anim/InverseKinematics.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

bool Valid(const Skeleton& s, int bone) { return bone >= 0 && bone < s.boneCount(); }

// Any unit vector at right angles to `d`.
glm::vec3 Perpendicular(const glm::vec3& d) {
  const glm::vec3 axis = std::abs(d.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  return glm::normalize(glm::cross(d, axis));
}

// The part of `v` at right angles to the unit vector `d`, made unit; zero
// when there is none.
glm::vec3 Across(const glm::vec3& v, const glm::vec3& d) {
  const glm::vec3 p = v - d * glm::dot(v, d);
  const float len = glm::length(p);
  return len > kTiny ? p / len : glm::vec3(0.0f);
}

// Turns `bone` so that the direction from `pivot` to `from` points toward `to`.
void Aim(const Skeleton& s, Pose& pose, std::vector<glm::mat4>& model, int bone, const glm::vec3& pivot,
         const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 a = from - pivot;
  const glm::vec3 b = to - pivot;
  if (glm::length(a) < kTiny || glm::length(b) < kTiny) return;
  s.RotateInModelSpace(pose, model, bone, glm::rotation(glm::normalize(a), glm::normalize(b)));
}

}  // namespace

glm::vec3 FacingOf(const Skeleton& skeleton, const std::vector<glm::mat4>& model, const LookAtChain& chain) {
  if (!Valid(skeleton, chain.head)) return chain.restForward;
  const auto h = static_cast<std::size_t>(chain.head);
  const glm::quat now = RotationOf(model[h]);
  return glm::normalize(now * glm::inverse(skeleton.restModelRotations()[h]) * chain.restForward);
}

void ApplyLookAt(const Skeleton& skeleton, Pose& pose, std::vector<glm::mat4>& model,
                 const LookAtChain& chain, const glm::vec3& target, float weight) {
  if (weight <= 0.0f || !Valid(skeleton, chain.head)) return;
  const glm::vec3 facing = FacingOf(skeleton, model, chain);
  const glm::vec3 toTarget = target - PositionOf(model[static_cast<std::size_t>(chain.head)]);
  if (glm::length(toTarget) < kTiny) return;
  const glm::vec3 want = glm::normalize(toTarget);
  const float angle = std::acos(std::clamp(glm::dot(facing, want), -1.0f, 1.0f));
  if (angle < kTiny) return;
  // Straight behind: any axis at right angles will do; prefer turning about up.
  glm::vec3 axis = glm::cross(facing, want);
  if (glm::length(axis) < kTiny) {
    axis = Across(glm::vec3(0, 1, 0), facing);
    if (glm::length(axis) < kTiny) axis = Perpendicular(facing);
  }
  axis = glm::normalize(axis);
  const float turn = std::min(angle, chain.maxAngle) * std::min(weight, 1.0f);
  const float share = Valid(skeleton, chain.neck) ? std::clamp(chain.neckShare, 0.0f, 1.0f) : 0.0f;
  // Directions do not depend on the pivot, so the neck's part and the
  // head's part add up to the whole turn of the face.
  if (share > 0.0f) skeleton.RotateInModelSpace(pose, model, chain.neck, glm::angleAxis(turn * share, axis));
  skeleton.RotateInModelSpace(pose, model, chain.head, glm::angleAxis(turn * (1.0f - share), axis));
}

bool SolveTwoBone(const Skeleton& skeleton, Pose& pose, std::vector<glm::mat4>& model,
                  const TwoBoneChain& chain, const glm::vec3& target, float weight) {
  if (weight <= 0.0f || !Valid(skeleton, chain.upper) || !Valid(skeleton, chain.lower) ||
      !Valid(skeleton, chain.end))
    return false;
  const glm::vec3 a = PositionOf(model[static_cast<std::size_t>(chain.upper)]);
  const glm::vec3 b = PositionOf(model[static_cast<std::size_t>(chain.lower)]);
  const glm::vec3 c = PositionOf(model[static_cast<std::size_t>(chain.end)]);
  const glm::vec3 goal = glm::mix(c, target, std::min(weight, 1.0f));
  const float upperLength = glm::length(b - a);
  const float lowerLength = glm::length(c - b);
  const float distance = glm::length(goal - a);
  if (upperLength < kTiny || lowerLength < kTiny || distance < kTiny) return false;
  const glm::vec3 dir = (goal - a) / distance;
  // Out of reach either way: too far stretches the arm straight at the goal,
  // too near folds it as far as the bones allow.
  const float longest = upperLength + lowerLength;
  const float shortest = std::abs(upperLength - lowerLength);
  const bool reachable = distance <= longest && distance >= shortest;
  const float reach = std::clamp(distance, shortest, longest);
  // The bend plane holds the shoulder-goal line and the pole (or the
  // animated elbow when no pole is given).
  glm::vec3 bend = glm::length(chain.pole) > kTiny ? Across(chain.pole, dir) : glm::vec3(0.0f);
  if (glm::length(bend) < kTiny) bend = Across(b - a, dir);
  if (glm::length(bend) < kTiny) bend = Perpendicular(dir);
  // Law of cosines for the angle at the shoulder.
  const float cosShoulder = std::clamp(
      (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2.0f * upperLength * reach),
      -1.0f, 1.0f);
  const float sinShoulder = std::sqrt(std::max(0.0f, 1.0f - cosShoulder * cosShoulder));
  const glm::vec3 elbow = a + upperLength * (cosShoulder * dir + sinShoulder * bend);
  Aim(skeleton, pose, model, chain.upper, a, b, elbow);
  const glm::vec3 newElbow = PositionOf(model[static_cast<std::size_t>(chain.lower)]);
  const glm::vec3 newHand = PositionOf(model[static_cast<std::size_t>(chain.end)]);
  Aim(skeleton, pose, model, chain.lower, newElbow, newHand, a + dir * reach);
  return reachable;
}

}  // namespace engine
