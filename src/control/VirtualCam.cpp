/*
 * Works out a virtual camera's pose from its settings and the followed object's position at the
 * time of the call, keeping no state between calls.
 */
#include "control/VirtualCam.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

VirtualCam::Pose VirtualCam::Evaluate() const {
  const glm::vec3 target = follow ? follow->transform().position() : glm::vec3(0.0f);
  glm::vec3 along = target * followWeight;
  // With weight 1 and reach 45, an object at x = 60 moves the camera only 45 across. Depth has no
  // limit.
  along.x = std::clamp(along.x, -followReach.x, followReach.x);
  along.y = std::clamp(along.y, -followReach.y, followReach.y);
  Pose pose;
  pose.position = offset + along;
  pose.fieldOfView = fieldOfView;
  glm::vec3 dir = lookPoint + target * lookWeight - pose.position;
  // A camera standing on its look point has no direction, and normalising zero would give NaN.
  if (glm::dot(dir, dir) < 1e-8f) dir = glm::vec3(0.0f, 0.0f, 1.0f);
  dir = glm::normalize(dir);
  // Looking straight up or down, the usual up vector would be parallel to the view, so z takes its
  // place.
  const glm::vec3 up = std::abs(dir.y) > 0.9999f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  // Forward is +z; the roll turns the picture about it.
  pose.rotation =
      glm::quatLookAtLH(dir, up) * glm::angleAxis(glm::radians(roll), glm::vec3(0.0f, 0.0f, 1.0f));
  return pose;
}

}  // namespace game
