// Ray casts against the one physics world.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using physics_detail::ColliderRec;
using physics_detail::ToBt;
using physics_detail::ToGlm;

namespace {

// Layers are checked against the ray's mask alone: Bullet's own two-way
// group test would also demand that the collider's mask name the ray.
class NearestHit : public btCollisionWorld::ClosestRayResultCallback {
 public:
  NearestHit(const btVector3& from, const btVector3& to, std::uint32_t layerMask, bool hitTriggers)
      : ClosestRayResultCallback(from, to), layerMask_(layerMask), hitTriggers_(hitTriggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // A body's group holds every layer of its colliders; each shape is
    // checked exactly below.
    if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & layerMask_) == 0) return false;
    const ColliderRec* rec =
        physics_detail::ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return !(rec && rec->trigger && !hitTriggers_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRec* rec = physics_detail::ResolveCollider(r.m_collisionObject, child);
    if (!rec || ((layerMask_ >> rec->layer) & 1u) == 0 || (rec->trigger && !hitTriggers_))
      return m_closestHitFraction;
    hit_ = rec;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }

  ColliderRec* hit() const { return hit_; }

 private:
  std::uint32_t layerMask_;
  bool hitTriggers_;
  ColliderRec* hit_ = nullptr;
};

// Where the ray leaves the box, or a negative value if it misses it.
float ExitDistance(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& lo, const glm::vec3& hi) {
  float tNear = 0.0f;
  float tFar = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(dir[axis]) < 1e-12f) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return -1.0f;
      continue;
    }
    float t0 = (lo[axis] - origin[axis]) / dir[axis];
    float t1 = (hi[axis] - origin[axis]) / dir[axis];
    if (t0 > t1) std::swap(t0, t1);
    tNear = std::max(tNear, t0);
    tFar = std::min(tFar, t1);
    if (tNear > tFar) return -1.0f;
  }
  return tFar;
}

}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                           bool hitTriggers) const {
  Impl& im = *impl_;
  im.Sync();  // see colliders switched on or moved since the last step
  const float length = glm::length(ray.direction);
  if (!(length > 1e-12f) || !(maxDistance > 0.0f) || layerMask == 0) return false;
  const glm::vec3 dir = ray.direction / length;

  // Clip the ray to the world's extent: an endless ray in single precision
  // would put its hit points metres off.
  btVector3 lo;
  btVector3 hi;
  im.broadphase->getBroadphaseAabb(lo, hi);
  const glm::vec3 margin(1.0f);
  const float exit = ExitDistance(ray.origin, dir, ToGlm(lo) - margin, ToGlm(hi) + margin);
  if (exit <= 0.0f) return false;
  const float reach = std::min(maxDistance, exit);

  const btVector3 from = ToBt(ray.origin);
  const btVector3 to = ToBt(ray.origin + dir * reach);
  NearestHit result(from, to, layerMask, hitTriggers);
  im.world->rayTest(from, to, result);
  ColliderRec* rec = result.hit();
  if (!result.hasHit() || !rec) return false;

  hit.point = ToGlm(result.m_hitPointWorld);
  btVector3 normal = result.m_hitNormalWorld;
  if (normal.length2() > 0.0f) normal.normalize();
  hit.normal = ToGlm(normal);
  hit.distance = result.m_closestHitFraction * reach;
  hit.collider = rec->component;
  hit.rigidbody = rec->body ? rec->body->component : nullptr;
  hit.transform = hit.rigidbody ? hit.rigidbody->transform() : rec->component->transform();
  return true;
}

bool PhysicsWorld::OverlapsStaticBounds(const glm::vec3& min, const glm::vec3& max) const {
  for (const ColliderRec* rec : impl_->statics) {
    const Collider& c = *rec->component;
    if (!c.isActiveAndEnabled()) continue;
    glm::vec3 lo;
    glm::vec3 hi;
    c.GetBounds(lo, hi);
    if (lo.x <= max.x && hi.x >= min.x && lo.y <= max.y && hi.y >= min.y && lo.z <= max.z && hi.z >= min.z)
      return true;
  }
  return false;
}

}  // namespace engine
