#pragma once
// A template object ("prefab"): a function that builds an object tree at a
// world pose under a parent (none for the scene root).
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

using ObjectTemplate = std::function<engine::GameObject*(const glm::vec3& position, const glm::quat& rotation,
                                                         engine::Transform* parent)>;

}  // namespace game
