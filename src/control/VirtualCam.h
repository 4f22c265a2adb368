#pragma once
// A virtual camera of a two-player screen: a pose the screen's camera glides
// to while this one is live (active). It stands at `offset` plus the followed
// object's position weighted by `followWeight` (1: follows that axis fully,
// 0: stays put on it), looks at `lookPoint` plus the followed position
// weighted by `lookWeight`, with its field of view and a roll about the view
// axis, so a player across the device sees the picture upright.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class VirtualCam : public engine::Component {
 public:
  engine::Ref<engine::GameObject> follow;
  glm::vec3 offset{0.0f, 100.0f, -235.0f};
  glm::vec3 followWeight{0.0f};
  glm::vec3 lookPoint{0.0f, 0.0f, -17.0f};
  glm::vec3 lookWeight{0.0f};
  glm::vec2 followReach{1e6f, 1e6f};  // how far from the middle it follows, across and up
  float fieldOfView = 40.0f;
  float roll = 0.0f;  // degrees

  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 40.0f;
  };
  Pose Evaluate() const;
};

}  // namespace game
