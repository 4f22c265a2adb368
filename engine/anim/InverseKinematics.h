#pragma once
// Pose corrections applied after sampling, in model space: a head that turns
// toward a point within a limit, and two-bone reaches (shoulder, elbow, hand)
// that put a hand on a goal. Each takes the pose and its model matrices and
// leaves both up to date.
#include <glm/glm.hpp>

#include "engine/anim/Skeleton.h"

namespace engine {

struct LookAtChain {
  int head = -1;
  int neck = -1;  // may be -1: the head turns alone
  // The way the face points, in model space, when the head is at rest.
  glm::vec3 restForward{0.0f, 0.0f, 1.0f};
  float maxAngle = 1.2f;   // radians away from the animated facing
  float neckShare = 0.4f;  // of the turn, taken by the neck
};

// Turns the head (and neck) toward `target` by `weight` of the way, at most
// `maxAngle` from where the animation points it.
void ApplyLookAt(const Skeleton& skeleton, Pose& pose, std::vector<glm::mat4>& model,
                 const LookAtChain& chain, const glm::vec3& target, float weight);
// Where the face points now, in model space.
glm::vec3 FacingOf(const Skeleton& skeleton, const std::vector<glm::mat4>& model, const LookAtChain& chain);

struct TwoBoneChain {
  int upper = -1;  // shoulder joint: the upper arm
  int lower = -1;  // elbow joint: the forearm
  int end = -1;    // the hand
  // Where the elbow should point, in model space from the shoulder; zero
  // keeps the bend of the animated pose.
  glm::vec3 pole{0.0f};
};

// Reaches the chain's end for `target` (mixed from the animated hand by
// `weight`). A goal too far is pointed at with the arm straight; true when
// the goal was within reach.
bool SolveTwoBone(const Skeleton& skeleton, Pose& pose, std::vector<glm::mat4>& model,
                  const TwoBoneChain& chain, const glm::vec3& target, float weight);

}  // namespace engine
