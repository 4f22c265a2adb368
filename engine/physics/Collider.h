#pragma once
// Colliders: shapes on a GameObject that take part in contacts, triggers and
// ray casts. A collider without a Rigidbody on its object (or a parent) is
// static. A trigger reports enter and exit and never pushes.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool value);
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& c);
  // The body this collider moves with, if any (on its object or a parent).
  Rigidbody* attachedRigidbody() const;
  // World-space bounding box; kept until the shape or a transform above it
  // changes, so fixed colliders are asked for it at no cost.
  void GetBounds(glm::vec3& min, glm::vec3& max) const;
  // Surface material. A contact uses the average of the two colliders'
  // values; a bounciness of 0 absorbs the hit, 1 keeps all of its speed.
  float friction() const { return friction_; }
  void SetFriction(float f);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);

  // Backend handle; opaque outside the physics implementation.
  void* backend() const { return backend_; }
  void SetBackend(void* b) { backend_ = b; }
  // The shape changed: the backend rebuilds it on the next step.
  bool shapeDirty() const { return shapeDirty_; }
  void ClearShapeDirty() { shapeDirty_ = false; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  void MarkShapeDirty() {
    shapeDirty_ = true;
    boundsValid_ = false;
  }

 private:
  bool isTrigger_ = false;
  glm::vec3 center_{0.0f};
  float friction_ = 0.6f;
  float bounciness_ = 0.0f;
  void* backend_ = nullptr;
  bool shapeDirty_ = true;
  mutable bool boundsValid_ = false;
  mutable unsigned boundsVersion_ = 0;  // the transform's version they were made for
  mutable glm::vec3 boundsMin_{0.0f};
  mutable glm::vec3 boundsMax_{0.0f};
};

class BoxCollider : public Collider {
 public:
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& s);

 private:
  glm::vec3 size_{1.0f};
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);

 private:
  float radius_ = 0.5f;
};

struct ContactPoint {
  glm::vec3 point{0.0f};    // world space, midway between the two surfaces
  glm::vec3 normal{0.0f};   // pointing from the other collider towards this one
  float separation = 0.0f;  // negative while the colliders overlap
};

// What a contact callback receives: the other side of the pair. The pointers
// are valid for the duration of the callback; keep a Ref to hold on to one.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // its object
  Rigidbody* rigidbody = nullptr;    // its body, if any
  // The other body's velocity minus this one's, as they met (static: zero).
  glm::vec3 relativeVelocity{0.0f};
  // Empty in OnCollisionExit.
  std::vector<ContactPoint> contacts;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int i) const { return contacts[static_cast<std::size_t>(i)]; }
  const std::string& tag() const;
  const Transform* transform() const;
};

}  // namespace engine
