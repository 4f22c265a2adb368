#pragma once
// Keeps a drawn child a fixed distance in front of its parent's face (along
// the parent's -z), whatever the parent's scale: a ring that lies on the
// floor is drawn just above the court's painted surface, and one that turns
// to the camera stays where it is, a hair behind its touch face.
#include "engine/core/Component.h"

namespace game {

class DrawnLift : public engine::Component {
 public:
  float lift = 0.4f;  // court units

  // The local z that puts the child `lift` units out at a parent scale of `scale`.
  static float LocalZ(float lift, float scale);

  void LateUpdate() override;
};

}  // namespace game
