/*
 * Recomputes a child's local z from its parent's x scale every late update.
 */
#include "control/DrawnLift.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace game {

// Lift 0.4 at scale 2 gives -0.2, which the parent doubles; the 1e-3 floor avoids dividing by
// zero.
float DrawnLift::LocalZ(float lift, float scale) { return -lift / std::max(std::fabs(scale), 1e-3f); }

void DrawnLift::LateUpdate() {
  engine::Transform* t = transform();
  const engine::Transform* parent = t->parent();
  const float scale = parent ? parent->lossyScale().x : 1.0f;
  glm::vec3 at = t->localPosition();
  const float z = LocalZ(lift, scale);
  if (at.z != z) {
    at.z = z;
    t->SetLocalPosition(at);
  }
}

}  // namespace game
