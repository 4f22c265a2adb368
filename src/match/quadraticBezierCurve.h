#pragma once
// Arc indicator: three markers at a start, a raised control point and a
// destination, in the component's local frame. The control point follows
// the destination whenever it moves.
#include <array>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class quadraticBezierCurve : public engine::Component {
 public:
  float upHeight = 0.0f;
  std::array<glm::vec3, 3> points{};  // start, control point, destination
  glm::vec3 destinationPoint{0.0f};   // the destination seen last
  std::array<engine::Ref<engine::GameObject>, 3> Indication_Point;

  void FixedUpdate() override;
};

}  // namespace game
