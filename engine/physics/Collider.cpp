/*
 * Keeps a collider's shape settings, registers it with the physics world as it is enabled and
 * disabled, and works out its world-space bounds. Setters that alter the shape mark it dirty,
 * which also drops the cached bounds; friction and bounciness leave both alone.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
  // Normally gone already through OnDisable; this covers a world torn down
  // in an unusual order.
  if (backend_)
    if (PhysicsWorld* world = PhysicsWorld::Instance()) world->RemoveCollider(this);
}

void Collider::SetTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  MarkShapeDirty();
}

void Collider::SetCenter(const glm::vec3& c) {
  center_ = c;
  MarkShapeDirty();
}

void Collider::SetFriction(float f) { friction_ = std::max(0.0f, f); }

void Collider::SetBounciness(float b) { bounciness_ = std::clamp(b, 0.0f, 1.0f); }

// Climbs from the collider's own object to the root, and the nearest enabled body wins. A disabled
// body is passed over, so one on a parent can still be found.
Rigidbody* Collider::attachedRigidbody() const {
  const GameObject* object = gameObject();
  if (!object) return nullptr;
  for (const Transform* t = &object->transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components())
      if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->isActiveAndEnabled()) return body;
  }
  return nullptr;
}

void Collider::GetBounds(glm::vec3& min, glm::vec3& max) const {
  const Transform* t = transform();
  if (!t) {
    // Without a transform the box shrinks to a point at the local centre, and nothing is cached.
    min = max = center_;
    return;
  }
  const unsigned version = t->version();
  // Both checks are needed: the flag covers changes to the shape, the version covers changes to
  // the transform.
  if (boundsValid_ && boundsVersion_ == version) {
    min = boundsMin_;
    max = boundsMax_;
    return;
  }
  const glm::vec3 c = t->TransformPoint(center_);
  const glm::vec3 scale = glm::abs(t->lossyScale());
  // A collider that is neither box nor sphere keeps zero extents, a point at its centre.
  glm::vec3 extents(0.0f);
  if (const auto* box = dynamic_cast<const BoxCollider*>(this)) {
    const glm::vec3 half = 0.5f * glm::abs(box->size()) * scale;
    const glm::mat3 r = glm::mat3_cast(t->rotation());
    // Each world axis gathers the rotated box's reach along it.
    for (int axis = 0; axis < 3; ++axis)
      extents[axis] =
          std::abs(r[0][axis]) * half.x + std::abs(r[1][axis]) * half.y + std::abs(r[2][axis]) * half.z;
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(this)) {
    // The largest scale axis sets the radius: 0.5 under scale (1, 3, 2) gives 1.5.
    extents = glm::vec3(std::abs(sphere->radius()) * std::max({scale.x, scale.y, scale.z}));
  }
  min = c - extents;
  max = c + extents;
  boundsMin_ = min;
  boundsMax_ = max;
  boundsVersion_ = version;
  boundsValid_ = true;
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Instance()) world->AddCollider(this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Instance()) world->RemoveCollider(this);
}

void Collider::OnDestroy() {
  if (PhysicsWorld* world = PhysicsWorld::Instance()) world->RemoveCollider(this);
}

void BoxCollider::SetSize(const glm::vec3& s) {
  size_ = glm::abs(s);
  MarkShapeDirty();
}

void SphereCollider::SetRadius(float r) {
  radius_ = std::abs(r);
  MarkShapeDirty();
}

const std::string& Collision::tag() const {
  // The return is a reference, so the empty fallback must outlive the call.
  static const std::string kNone;
  return gameObject ? gameObject->tag() : kNone;
}

const Transform* Collision::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

}  // namespace engine
