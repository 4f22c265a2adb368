// Keeping Bullet in step with the scene: before each step, poses, shapes,
// layers and compound layouts follow the Transforms and components; after
// it, dynamic bodies write their poses back.
//
// A Transform's version tells whether someone moved it since we last
// looked. Write-backs record the new versions, so only outside moves count:
// a kinematic body then moves (Bullet derives its velocity from the move),
// a dynamic body teleports, a static collider is simply put there.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using physics_detail::BodyRec;
using physics_detail::ColliderRec;
using physics_detail::ToBt;
using physics_detail::ToGlm;

namespace physics_detail {

namespace {

// The compound keeps its local box to itself; a member pointer formed in a
// derived class reads it without touching the shape.
struct CompoundFields : btCompoundShape {
  static const btVector3& LocalMin(const btCompoundShape& s) { return s.*(&CompoundFields::m_localAabbMin); }
  static const btVector3& LocalMax(const btCompoundShape& s) { return s.*(&CompoundFields::m_localAabbMax); }
};

}  // namespace

// Inlined into the sync's own call; KinematicCompoundBox is the same for the
// tests.
[[gnu::always_inline]] inline void CompoundBox(const btCompoundShape& shape, const btTransform& pose,
                                               CompoundBoxCache& cache, btVector3& aabbMin,
                                               btVector3& aabbMax) {
  const btVector3& localMin = CompoundFields::LocalMin(shape);
  const btVector3& localMax = CompoundFields::LocalMax(shape);
  const btScalar margin = shape.getMargin();
  const bool empty = shape.getNumChildShapes() == 0;
  const btMatrix3x3& basis = pose.getBasis();
  // The basis first: it is what changes most.
  if (!cache.valid || !SameBits(cache.basis, basis) || !SameBits(cache.localMin, localMin) ||
      !SameBits(cache.localMax, localMax) || cache.empty != empty ||
      std::memcmp(&cache.margin, &margin, sizeof margin) != 0) {
    // As btCompoundShape::getAabb: the local box's centre turned, and its
    // half extents grown by the margin and taken through |basis|.
    btVector3 half = btScalar(0.5) * (localMax - localMin);
    btVector3 centre = btScalar(0.5) * (localMax + localMin);
    if (empty) {
      half.setValue(0.0f, 0.0f, 0.0f);
      centre.setValue(0.0f, 0.0f, 0.0f);
    }
    half += btVector3(margin, margin, margin);
    const btMatrix3x3 absBasis = basis.absolute();
    cache.turnedCentre = centre.dot3(basis[0], basis[1], basis[2]);
    cache.extent = btVector3(absBasis[0].dot(half), absBasis[1].dot(half), absBasis[2].dot(half));
    cache.valid = true;
    cache.empty = empty;
    cache.margin = margin;
    cache.localMin = localMin;
    cache.localMax = localMax;
    cache.basis = basis;
  }
  const btVector3 centre = cache.turnedCentre + pose.getOrigin();
  // As updateSingleAabb: widened by the contact threshold.
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  aabbMin = (centre - cache.extent) - threshold;
  aabbMax = (centre + cache.extent) + threshold;
}

void KinematicCompoundBox(const btCompoundShape& shape, const btTransform& pose, CompoundBoxCache& cache,
                          btVector3& aabbMin, btVector3& aabbMax) {
  CompoundBox(shape, pose, cache, aabbMin, aabbMax);
}

}  // namespace physics_detail

namespace {

btTransform BodyPose(const Transform& t) { return btTransform(ToBt(t.rotation()), ToBt(t.position())); }

btTransform ColliderPose(const Collider& c) {
  const Transform& t = c.gameObject()->transform();
  return btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(c.center())));
}

glm::vec3 ShapeDims(const Collider& c, bool sphere) {
  const glm::vec3 scale = glm::abs(c.gameObject()->transform().lossyScale());
  if (sphere) {
    const float r = static_cast<const SphereCollider&>(c).radius() * std::max({scale.x, scale.y, scale.z});
    return glm::vec3(std::max(r, physics_detail::kMinExtent));
  }
  const glm::vec3 half = 0.5f * static_cast<const BoxCollider&>(c).size() * scale;
  return glm::max(half, glm::vec3(physics_detail::kMinExtent));
}

bool Near(const glm::vec3& a, const glm::vec3& b, float eps) {
  const glm::vec3 d = glm::abs(a - b);
  return d.x <= eps && d.y <= eps && d.z <= eps;
}

bool SamePose(const btTransform& a, const btTransform& b) {
  if ((a.getOrigin() - b.getOrigin()).length2() > 1e-10f) return false;
  return std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

// Drag as a per-step slowdown of 1 / (1 + drag * dt), expressed as Bullet's
// damping, which slows by (1 - damping) ^ dt.
float DampingFor(float drag, float dt) {
  if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
  const float perStep = 1.0f / (1.0f + drag * dt);
  return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

// Inertia of the solid colliders about the body's origin, each one's share
// of the mass following its volume.
float VolumeOf(const ColliderRec& child) {
  const glm::vec3 d = child.dims;
  return child.sphere ? 4.18879f * d.x * d.x * d.x : 8.0f * d.x * d.y * d.z;
}

btVector3 InertiaOf(const BodyRec& rec, float mass) {
  // The solid colliders and where each sits in the body.
  const btCompoundShape& compound = *rec.compound;
  const int count = rec.direct ? 1 : compound.getNumChildShapes();
  if (count == 0) return btVector3(0.1f, 0.1f, 0.1f) * mass;
  const auto childAt = [&](int i) {
    return rec.direct ? rec.children.front()
                      : static_cast<const ColliderRec*>(compound.getChildShape(i)->getUserPointer());
  };
  const auto placedAt = [&](int i) {
    return rec.direct ? btTransform::getIdentity() : compound.getChildTransform(i);
  };
  float total = 0.0f;
  for (int i = 0; i < count; ++i) total += VolumeOf(*childAt(i));
  glm::vec3 inertia(0.0f);
  for (int i = 0; i < count; ++i) {
    const ColliderRec& child = *childAt(i);
    const float m = total > 0.0f ? mass * VolumeOf(child) / total : mass / static_cast<float>(count);
    const glm::vec3 d = child.dims;
    const glm::vec3 local =
        child.sphere
            ? glm::vec3(0.4f * m * d.x * d.x)
            : m / 3.0f * glm::vec3(d.y * d.y + d.z * d.z, d.x * d.x + d.z * d.z, d.x * d.x + d.y * d.y);
    const btTransform placed = placedAt(i);
    const btMatrix3x3& r = placed.getBasis();
    const glm::vec3 offset = ToGlm(placed.getOrigin());
    for (int axis = 0; axis < 3; ++axis) {
      // Diagonal of R * I * R^T, then the parallel-axis shift.
      float rotated = 0.0f;
      for (int k = 0; k < 3; ++k) rotated += r[axis][k] * r[axis][k] * local[k];
      inertia[axis] += rotated + m * (glm::dot(offset, offset) - offset[axis] * offset[axis]);
    }
  }
  inertia = glm::max(inertia, glm::vec3(1e-6f * mass));
  return ToBt(inertia);
}

// Equal as floats to a kept value that holds no NaN: the same bits say so
// at once, and only a zero of the other sign needs the float compare.
template <typename T>
bool EqualsKept(const T& now, const T& kept) {
  return std::memcmp(&now, &kept, sizeof(T)) == 0 || now == kept;
}

bool HasNaN(const glm::vec3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
bool HasNaN(const glm::quat& q) {
  return std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w);
}

// True when the collider sits under its body exactly as it did at the last
// full look: on the body's own object, or on a direct child with the same
// local pose, and at the same scale. Then a move was only the body's.
bool RidesAlong(const ColliderRec& rec, const Transform& t) {
  if (!rec.relationKnown || !rec.body) return false;
  const Transform& bodyT = rec.body->component->gameObject()->transform();
  if (&t == &bodyT) return EqualsKept(t.lossyScale(), rec.parentScale);
  return t.parent() == &bodyT && t.parent() == rec.parent &&
         EqualsKept(t.localPosition(), rec.localPosition) &&
         EqualsKept(t.localRotation(), rec.localRotation) && EqualsKept(t.localScale(), rec.localScale) &&
         EqualsKept(bodyT.lossyScale(), rec.parentScale);
}

void RememberRelation(ColliderRec& rec, const Transform& t) {
  rec.relationKnown = false;
  if (!rec.body) return;
  const Transform& bodyT = rec.body->component->gameObject()->transform();
  if (&t == &bodyT) {
    rec.parentScale = t.lossyScale();
    if (HasNaN(rec.parentScale)) return;  // equal to nothing: never rides along
  } else if (t.parent() == &bodyT) {
    rec.parent = t.parent();
    rec.localPosition = t.localPosition();
    rec.localRotation = t.localRotation();
    rec.localScale = t.localScale();
    rec.parentScale = bodyT.lossyScale();
    if (HasNaN(rec.localPosition) || HasNaN(rec.localRotation) || HasNaN(rec.localScale) ||
        HasNaN(rec.parentScale))
      return;
  } else {
    return;
  }
  rec.relationKnown = true;
}

}  // namespace

void PhysicsWorld::Impl::Sync() {
  if (attachDirty) {
    attachDirty = false;
    for (auto& rec : colliders) {
      BodyRec* want = ResolveBody(*rec->component);
      const bool placed = rec->standalone() ? rec->object != nullptr : true;
      if (want != rec->body || !placed) {
        Detach(*rec);
        Attach(*rec, want);
      }
    }
  }
  for (auto& owned : colliders) {
    // Most colliders are as they were at the last look, and most of the
    // rest are solid children their body carried along (which needs nothing
    // here, the body's own move is all): tell them apart here, without the
    // call. SyncCollider would find the same.
    ColliderRec& rec = *owned;
    const Collider& c = *rec.component;
    const GameObject& object = *c.gameObject();
    if (rec.versionValid && !c.shapeDirty() && object.layer() == rec.layer && c.isTrigger() == rec.trigger) {
      const Transform& t = object.transform();
      const unsigned version = t.version();
      if (version == rec.version) {
        if (rec.settled) continue;
      } else if (!rec.object && RidesAlong(rec, t)) {
        rec.version = version;
        rec.settled = true;
        continue;
      }
    }
    SyncCollider(rec);
  }
  // The bodies Bullet moves itself, for the step's before and after: no
  // component runs between here and there to change what is on this list.
  dynamicBodies.clear();
  for (auto& owned : bodies) {
    // Most bodies stand still, or were moved by the step alone: SyncBody
    // would find nothing to do.
    BodyRec& rec = *owned;
    const Rigidbody& c = *rec.component;
    const unsigned version = c.gameObject()->transform().version();
    if (rec.rebuild || rec.teleport || !rec.versionValid || c.detectCollisions() != rec.inWorld ||
        version != rec.version)
      SyncBody(rec, version);
    if (rec.inWorld && !rec.kinematic) dynamicBodies.push_back(&rec);
  }
  if (filtersDirty) RefilterAll();
}

bool PhysicsWorld::Impl::RefreshShape(ColliderRec& rec) {
  const glm::vec3 dims = ShapeDims(*rec.component, rec.sphere);
  if (rec.shape && Near(dims, rec.dims, 1e-6f)) return false;
  rec.dims = dims;
  std::unique_ptr<btCollisionShape> old = std::move(rec.shape);
  if (rec.sphere) {
    rec.shape = std::make_unique<btSphereShape>(dims.x);
  } else {
    rec.shape = std::make_unique<btBoxShape>(ToBt(dims));
  }
  rec.shape->setUserIndex(physics_detail::kKindCollider);
  rec.shape->setUserPointer(&rec);
  if (rec.object) {
    rec.object->setCollisionShape(rec.shape.get());
    // Cached pair algorithms know the old shape's type; drop them.
    if (rec.inWorld) {
      broadphase->getOverlappingPairCache()->cleanProxyFromPairs(rec.object->getBroadphaseHandle(),
                                                                 dispatcher.get());
      world->updateSingleAabb(rec.object.get());
    }
  }
  if (BodyRec* body = rec.body; body && !rec.trigger) {
    if (old) LetGoOfShape(*body, old.get());
    body->rebuild = true;
  }
  return true;
}

void PhysicsWorld::Impl::SyncCollider(ColliderRec& rec) {
  Collider& c = *rec.component;
  const GameObject& object = *c.gameObject();
  const Transform& t = object.transform();

  const bool changed = !rec.versionValid || t.version() != rec.version;
  if (!changed && rec.settled && !c.shapeDirty() && object.layer() == rec.layer &&
      c.isTrigger() == rec.trigger)
    return;
  if (changed && !c.shapeDirty() && object.layer() == rec.layer && c.isTrigger() == rec.trigger &&
      RidesAlong(rec, t)) {
    // Carried by its body: a solid child needs nothing, a trigger its pose.
    if (rec.object) {
      const btTransform pose = ColliderPose(c);
      rec.object->setWorldTransform(pose);
      rec.object->setInterpolationWorldTransform(pose);
      if (rec.inWorld) world->updateSingleAabb(rec.object.get());
    }
    rec.version = t.version();
    rec.settled = true;
    return;
  }

  const int layer = object.layer();
  if (layer != rec.layer) {
    rec.layer = layer;
    if (rec.object && rec.inWorld) {
      const std::uint32_t bits = 1u << layer;
      Refilter(*rec.object, bits, MaskFor(bits));
    }
    if (rec.body && !rec.trigger) rec.body->rebuild = true;  // the body's filter changes too
  }

  const bool moved = !rec.versionValid || t.version() != rec.version;
  if (c.isTrigger() != rec.trigger) {
    Detach(rec);
    rec.trigger = c.isTrigger();
    Attach(rec, ResolveBody(c));
  } else if (moved) {
    // A move may be a new parent, and with it a new body.
    if (BodyRec* want = ResolveBody(c); want != rec.body) {
      Detach(rec);
      Attach(rec, want);
    }
  }

  const bool dirty = c.shapeDirty();
  if (dirty) c.ClearShapeDirty();
  if (dirty || moved) RefreshShape(rec);

  if (rec.standalone()) {
    if ((dirty || moved) && rec.object) {
      const btTransform pose = ColliderPose(c);
      rec.object->setWorldTransform(pose);
      rec.object->setInterpolationWorldTransform(pose);
      if (rec.inWorld) world->updateSingleAabb(rec.object.get());
    }
  } else if ((dirty || moved) && !rec.body->rebuild && rec.childIndex >= 0) {
    BodyRec& body = *rec.body;
    const btTransform local = BodyPose(body.component->gameObject()->transform()).inverse() * ColliderPose(c);
    if (body.direct) {
      // Moved off the body's origin: it needs the compound now.
      if (!SamePose(local, btTransform::getIdentity())) body.rebuild = true;
    } else if (!SamePose(local, body.compound->getChildTransform(rec.childIndex))) {
      body.compound->updateChildTransform(rec.childIndex, local, true);
      if (body.inWorld) UpdateBodyBox(body);
    }
  }
  rec.version = t.version();
  rec.versionValid = true;
  RememberRelation(rec, t);
  rec.settled = true;
}

void PhysicsWorld::Impl::RebuildBody(BodyRec& rec) {
  btCompoundShape& compound = *rec.compound;
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  const btTransform inverse = BodyPose(rec.component->gameObject()->transform()).inverse();
  const auto placeOf = [&](const ColliderRec& child) { return inverse * ColliderPose(*child.component); };
  // A lone child's place decides whether it needs the compound at all, and
  // is its place in the compound if it does.
  const bool alone = rec.children.size() == 1;
  const btTransform lonePlace = alone ? placeOf(*rec.children.front()) : btTransform::getIdentity();
  rec.direct = alone && SamePose(lonePlace, btTransform::getIdentity());
  if (rec.direct) {
    rec.children.front()->childIndex = 0;
  } else {
    for (std::size_t i = 0; i < rec.children.size(); ++i) {
      ColliderRec& child = *rec.children[i];
      child.childIndex = static_cast<int>(i);
      compound.addChildShape(alone ? lonePlace : placeOf(child), child.shape.get());
    }
    compound.recalculateLocalAabb();
  }
  rec.rebuild = false;
  SetBodyShape(rec, rec.direct ? rec.children.front()->shape.get() : rec.compound.get());
  ApplyMassProperties(rec);
  ApplyContinuous(rec);
  if (rec.inWorld) {
    const std::uint32_t group = LayerBitsOf(rec);
    const std::uint32_t mask = MaskFor(group);
    if (group != rec.group || mask != rec.mask) {
      rec.group = group;
      rec.mask = mask;
      Refilter(*rec.body, group, mask);
    }
    broadphase->getOverlappingPairCache()->cleanProxyFromPairs(rec.body->getBroadphaseHandle(),
                                                               dispatcher.get());
    UpdateBodyBox(rec);
  }
}

void PhysicsWorld::Impl::SetBodyShape(BodyRec& rec, btCollisionShape* shape) {
  if (rec.body->getCollisionShape() == shape) return;
  rec.body->setCollisionShape(shape);
  // Cached pair algorithms know the old shape's type; drop them.
  if (rec.inWorld) {
    broadphase->getOverlappingPairCache()->cleanProxyFromPairs(rec.body->getBroadphaseHandle(),
                                                               dispatcher.get());
    UpdateBodyBox(rec);
  }
}

void PhysicsWorld::Impl::LetGoOfShape(BodyRec& rec, btCollisionShape* shape) {
  rec.compound->removeChildShape(shape);
  if (rec.body->getCollisionShape() == shape) {
    rec.direct = false;
    SetBodyShape(rec, rec.compound.get());
  }
  rec.rebuild = true;
}

void PhysicsWorld::Impl::ApplyMassProperties(BodyRec& rec) {
  btRigidBody& b = *rec.body;
  if (rec.kinematic) {
    b.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
  } else {
    const float mass = rec.component->mass();
    b.setMassProps(mass, InertiaOf(rec, mass));
  }
  b.updateInertiaTensor();
  ApplyMotionSettings(rec);
}

void PhysicsWorld::Impl::ApplyMotionSettings(BodyRec& rec) {
  const Rigidbody& c = *rec.component;
  btRigidBody& b = *rec.body;
  const bool falls = c.useGravity() && !rec.kinematic;
  b.setGravity(falls ? ToBt(gravity) : btVector3(0.0f, 0.0f, 0.0f));
  const float turn = c.freezeRotation() ? 0.0f : 1.0f;
  b.setAngularFactor(btVector3(turn, turn, turn));
  if (c.freezeRotation() && !rec.kinematic) b.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
  rec.dampingDt = -1.0f;  // recomputed on the next step
}

void PhysicsWorld::Impl::ApplyContinuous(BodyRec& rec) {
  btRigidBody& b = *rec.body;
  const bool wanted = !rec.kinematic && !rec.children.empty() &&
                      rec.component->collisionDetectionMode() == CollisionDetectionMode::Continuous;
  if (!wanted) {
    b.setCcdMotionThreshold(0.0f);
    b.setCcdSweptSphereRadius(0.0f);
    return;
  }
  // Sweep a sphere a little smaller than the body whenever a step moves it
  // more than half its size, so it stops at the surface it would skip.
  float inner = 0.0f;
  for (const ColliderRec* child : rec.children) {
    const glm::vec3 d = child->dims;
    inner = std::max(inner, child->sphere ? d.x : std::min({d.x, d.y, d.z}));
  }
  b.setCcdMotionThreshold(0.5f * inner);
  b.setCcdSweptSphereRadius(0.9f * inner);
}

void PhysicsWorld::Impl::SyncBody(BodyRec& rec, unsigned version) {
  Rigidbody& c = *rec.component;
  const Transform& t = c.gameObject()->transform();
  if (rec.rebuild) RebuildBody(rec);

  const bool wantInWorld = c.detectCollisions();
  if (wantInWorld && !rec.inWorld) AddBodyToWorld(rec);
  if (!wantInWorld && rec.inWorld) RemoveBodyFromWorld(rec);

  if (!rec.versionValid || version != rec.version) {
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    // The same rotation gives the same basis.
    if (!rec.poseBasisKnown || std::memcmp(&rotation, &rec.poseRotation, sizeof rotation) != 0) {
      rec.pose.getBasis().setRotation(ToBt(rotation));
      rec.poseRotation = rotation;
      rec.poseBasisKnown = true;
    }
    rec.pose.setOrigin(ToBt(position));
    const btTransform& pose = rec.pose;
    btRigidBody& b = *rec.body;
    if (rec.kinematic && !rec.teleport) {
      b.setWorldTransform(pose);
    } else {
      b.setCenterOfMassTransform(pose);
      b.setInterpolationWorldTransform(pose);
      if (rec.kinematic) b.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    }
    if (rec.sleeping) {  // put somewhere new, it wakes
      rec.sleeping = false;
      b.forceActivationState(DISABLE_DEACTIVATION);
    }
    if (rec.inWorld) UpdateBodyBox(rec);
    rec.lastPosition = position;
    rec.lastRotation = rotation;
    rec.version = version;
    rec.versionValid = true;
  }
  rec.teleport = false;
}

void PhysicsWorld::Impl::UpdateBodyBox(BodyRec& rec) {
  btRigidBody& b = *rec.body;
  // Anything else (the ball, a dynamic body, whose box also spans its last
  // pose) is left to Bullet.
  if (!b.isStaticOrKinematicObject() || b.getCollisionShape() != rec.compound.get() ||
      !b.getBroadphaseHandle()) {
    world->updateSingleAabb(&b);
    return;
  }
  btVector3 aabbMin;
  btVector3 aabbMax;
  physics_detail::CompoundBox(*rec.compound, b.getWorldTransform(), rec.box, aabbMin, aabbMax);
  // Bullet takes an oversized box out of the simulation; let it.
  if (!b.isStaticObject() && !((aabbMax - aabbMin).length2() < btScalar(1e12))) {
    world->updateSingleAabb(&b);
    return;
  }
  world->getBroadphase()->setAabb(b.getBroadphaseHandle(), aabbMin, aabbMax, world->getDispatcher());
}

void PhysicsWorld::Impl::PrepareStep(float dt) {
  for (BodyRec* dynamic : dynamicBodies) {
    BodyRec& rec = *dynamic;
    btRigidBody& b = *rec.body;
    const Rigidbody& c = *rec.component;
    if (rec.dampingDt != dt || rec.dampingDrag != c.drag() || rec.dampingAngularDrag != c.angularDrag()) {
      b.setDamping(DampingFor(c.drag(), dt), DampingFor(c.angularDrag(), dt));
      rec.dampingDt = dt;
      rec.dampingDrag = c.drag();
      rec.dampingAngularDrag = c.angularDrag();
    }
    if (rec.pendingAngularAcceleration != glm::vec3(0.0f)) {
      b.setAngularVelocity(b.getAngularVelocity() +
                           ToBt(rec.pendingAngularAcceleration * dt) * b.getAngularFactor());
      rec.pendingAngularAcceleration = glm::vec3(0.0f);
    }
    // A sleeping body that something hit is awake again; keep it awake
    // until told otherwise.
    const int state = b.getActivationState();
    if (rec.sleeping && state != ISLAND_SLEEPING) rec.sleeping = false;
    if (!rec.sleeping && state != DISABLE_DEACTIVATION) b.forceActivationState(DISABLE_DEACTIVATION);
    rec.preStepVelocity = ToGlm(b.getLinearVelocity());
  }
}

void PhysicsWorld::Impl::WriteBack() {
  for (BodyRec* dynamic : dynamicBodies) {
    BodyRec& rec = *dynamic;
    if (rec.sleeping) continue;
    btRigidBody& b = *rec.body;
    const float maxSpin = rec.component->maxAngularVelocity();
    const btVector3 spin = b.getAngularVelocity();
    if (spin.length2() > maxSpin * maxSpin) b.setAngularVelocity(spin * (maxSpin / spin.length()));

    const btTransform& pose = b.getWorldTransform();
    const glm::vec3 position = ToGlm(pose.getOrigin());
    const glm::quat rotation = ToGlm(pose.getRotation());
    Transform& t = rec.component->gameObject()->transform();
    if (position != rec.lastPosition || rotation != rec.lastRotation) {
      t.SetPositionAndRotation(position, rotation);
      rec.lastPosition = position;
      rec.lastRotation = rotation;
    }
    rec.version = t.version();
    // The solid colliders rode along; their relative poses are unchanged.
    for (ColliderRec* child : rec.children) {
      child->version = child->component->gameObject()->transform().version();
      child->settled = false;
    }
  }
}

}  // namespace engine
