#pragma once
// A physics body. A kinematic body follows its Transform; a dynamic body
// writes its pose back to it, and setting its position teleports it. The
// colliders on its object and on children without a body of their own move
// with it. The centre of mass is the object's origin.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class CollisionDetectionMode { Discrete, Continuous };

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool value);
  // Frozen bodies are left out of the simulation entirely.
  bool detectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool value);
  CollisionDetectionMode collisionDetectionMode() const { return ccd_; }
  void SetCollisionDetectionMode(CollisionDetectionMode m);
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  // Spin is clamped to this many radians per second (7 unless changed).
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float w);
  // Contacts and forces no longer turn the body; its rotation is still set
  // through the Transform.
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool value);

  // A kinematic body reports the velocity of its last move; a velocity set
  // while kinematic is kept and becomes the body's when it turns dynamic.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& w);
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& p);  // teleport
  // Kinematic: moves there over the next step, pushing what is in the way.
  // Dynamic: the same as SetPosition.
  void MovePosition(const glm::vec3& p);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& q);  // teleport
  void MoveRotation(const glm::quat& q);
  // Force and Acceleration act over the next step; Impulse and
  // VelocityChange at once. A kinematic body ignores them all.
  void AddForce(const glm::vec3& f, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& t, ForceMode mode = ForceMode::Force);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void* backend() const { return backend_; }
  void SetBackend(void* b) { backend_ = b; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool detectCollisions_ = true;
  CollisionDetectionMode ccd_ = CollisionDetectionMode::Discrete;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  bool freezeRotation_ = false;
  // Kept here too so the body can be read before the world has seen it.
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  void* backend_ = nullptr;
};

}  // namespace engine
