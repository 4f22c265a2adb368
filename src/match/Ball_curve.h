#pragma once
// Flight test bench: a ball that is launched from one scene point to another
// in T seconds whenever the launch key goes down, with its arc drawn.
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

class Ball_curve : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> ball;
  engine::Ref<engine::GameObject> Endpoint;
  engine::Ref<engine::GameObject> StartPoint;
  float process = 0.0f;  // seconds since launch
  float T = 1.0f;
  glm::vec3 initialVelocity{0.0f};
  // True in the frame the launch key (space) went down; wired by whoever
  // owns the keyboard.
  std::function<bool()> launchKeyDown;

  void Start() override;
  void Update() override;
};

}  // namespace game
