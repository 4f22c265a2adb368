/*
 * Turns calls on a body component into changes to its Bullet body, reached through the record that
 * the backend pointer holds. While there is a record, Bullet's values are the live ones and the
 * readers return them; without one, the component's own fields answer and collect what is set. A
 * kinematic body is driven from its Transform, so velocities set on it are only stored and forces
 * are dropped. Changes that should set a dynamic body moving also wake it, because sleep here is
 * entered by an explicit call. Teleports write the Transform first, then bring the body and record
 * into line with it.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using physics_detail::BodyRec;
using physics_detail::ToBt;
using physics_detail::ToGlm;

namespace {

// Null while the component has no record, so callers test the result before they use it.
BodyRec* RecOf(const Rigidbody* body) { return static_cast<BodyRec*>(body->backend()); }

PhysicsWorld::Impl* ImplOrNull() {
  PhysicsWorld* w = PhysicsWorld::Instance();
  return w ? w->impl() : nullptr;
}

// Shortens w to the limit and keeps its direction: (0, 10, 0) with limit 7 is scaled by 0.7 to (0,
// 7, 0). A limit of zero gives the zero vector.
glm::vec3 Clamped(const glm::vec3& w, float limit) {
  const float length = glm::length(w);
  return length > limit && length > 0.0f ? w * (limit / length) : w;
}

// Does nothing unless the record is marked asleep. DISABLE_DEACTIVATION also stops Bullet from
// putting a slow body to sleep by itself.
void Wake(BodyRec& rec) {
  if (!rec.sleeping) return;
  rec.sleeping = false;
  rec.body->forceActivationState(DISABLE_DEACTIVATION);
}

}  // namespace

Rigidbody::~Rigidbody() {
  if (backend_)
    if (PhysicsWorld* world = PhysicsWorld::Instance()) world->RemoveBody(this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Instance()) world->AddBody(this);
}

void Rigidbody::OnDisable() {
  // Read before RemoveBody, since the record belongs to the world. A kinematic body is passed
  // over: its Bullet velocity is that of its last move and would overwrite one stored for when it
  // turns dynamic.
  if (BodyRec* rec = RecOf(this); rec && !rec->kinematic) {
    // Keep the motion, so switching the body back on carries on from it.
    velocity_ = ToGlm(rec->body->getLinearVelocity());
    angularVelocity_ = ToGlm(rec->body->getAngularVelocity());
  }
  if (PhysicsWorld* world = PhysicsWorld::Instance()) world->RemoveBody(this);
}

void Rigidbody::OnDestroy() {
  if (PhysicsWorld* world = PhysicsWorld::Instance()) world->RemoveBody(this);
}

void Rigidbody::SetMass(float m) {
  // The floor keeps the division by mass in AddForce finite, and Bullet takes a mass of zero to
  // mean a static body.
  mass_ = std::max(m, 1e-7f);
  BodyRec* rec = RecOf(this);
  PhysicsWorld::Impl* im = ImplOrNull();
  if (rec && im) im->ApplyMassProperties(*rec);
}

void Rigidbody::SetUseGravity(bool value) {
  useGravity_ = value;
  BodyRec* rec = RecOf(this);
  if (PhysicsWorld::Impl* im = ImplOrNull(); rec && im) {
    im->ApplyMotionSettings(*rec);
    Wake(*rec);
  }
}

void Rigidbody::SetKinematic(bool value) {
  // Setting the same value again must not reach the code below, which would reset velocities and
  // clear forces.
  if (isKinematic_ == value) return;
  isKinematic_ = value;
  BodyRec* rec = RecOf(this);
  PhysicsWorld::Impl* im = ImplOrNull();
  if (!rec || !im) return;
  btRigidBody& b = *rec->body;
  // Bullet settles a body's kind when it joins the world, so it leaves and
  // joins again.
  const bool wasInWorld = rec->inWorld;
  if (wasInWorld) im->RemoveBodyFromWorld(*rec);
  rec->kinematic = value;
  rec->spinPending = false;  // the spin is set afresh below
  int flags = b.getCollisionFlags();
  if (value) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // The old motion is dropped, so a later return to dynamic starts from rest unless a velocity
    // is set in the meantime.
    velocity_ = glm::vec3(0.0f);
    angularVelocity_ = glm::vec3(0.0f);
  } else {
    flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
  }
  b.setCollisionFlags(flags);
  im->ApplyMassProperties(*rec);
  im->ApplyContinuous(*rec);
  // Start from the current pose without a jump in velocity.
  b.setInterpolationWorldTransform(b.getWorldTransform());
  b.setLinearVelocity(value ? btVector3(0.0f, 0.0f, 0.0f) : ToBt(velocity_));
  b.setAngularVelocity(value ? btVector3(0.0f, 0.0f, 0.0f)
                             : ToBt(Clamped(angularVelocity_, maxAngularVelocity_)));
  // Forces gathered under the old kind must not act under the new one.
  b.clearForces();
  rec->sleeping = false;
  b.forceActivationState(DISABLE_DEACTIVATION);
  // A body that was already out, for example with collision detection off, stays out.
  if (wasInWorld) im->AddBodyToWorld(*rec);
}

void Rigidbody::SetDetectCollisions(bool value) {
  detectCollisions_ = value;
  BodyRec* rec = RecOf(this);
  PhysicsWorld::Impl* im = ImplOrNull();
  if (!rec || !im) return;
  if (value) {
    im->AddBodyToWorld(*rec);
  } else {
    im->RemoveBodyFromWorld(*rec);
  }
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode m) {
  ccd_ = m;
  BodyRec* rec = RecOf(this);
  if (PhysicsWorld::Impl* im = ImplOrNull(); rec && im) im->ApplyContinuous(*rec);
}

// Negative drag becomes zero. The value is only stored here; nothing is passed to Bullet by this
// call.
void Rigidbody::SetDrag(float d) { drag_ = std::max(0.0f, d); }

void Rigidbody::SetAngularDrag(float d) { angularDrag_ = std::max(0.0f, d); }

void Rigidbody::SetMaxAngularVelocity(float w) {
  maxAngularVelocity_ = std::max(0.0f, w);
  // A lower limit cuts the present spin at once, both in Bullet and in the stored copy. A
  // kinematic body's live spin comes from its move, so it is left alone.
  if (BodyRec* rec = RecOf(this); rec && !rec->kinematic)
    rec->body->setAngularVelocity(ToBt(Clamped(ToGlm(rec->body->getAngularVelocity()), maxAngularVelocity_)));
  angularVelocity_ = Clamped(angularVelocity_, maxAngularVelocity_);
}

void Rigidbody::SetFreezeRotation(bool value) {
  freezeRotation_ = value;
  BodyRec* rec = RecOf(this);
  if (PhysicsWorld::Impl* im = ImplOrNull(); rec && im) im->ApplyMotionSettings(*rec);
}

glm::vec3 Rigidbody::velocity() const {
  if (const BodyRec* rec = RecOf(this)) return ToGlm(rec->body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  velocity_ = v;
  BodyRec* rec = RecOf(this);
  if (!rec || rec->kinematic) return;
  rec->body->setLinearVelocity(ToBt(v));
  Wake(*rec);
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (BodyRec* rec = RecOf(this)) {
    // A kinematic body's spin may still be pending, and Bullet's value is stale until this has
    // run.
    physics_detail::ResolveSpin(*rec);
    return ToGlm(rec->body->getAngularVelocity());
  }
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  angularVelocity_ = Clamped(freezeRotation_ ? glm::vec3(0.0f) : w, maxAngularVelocity_);
  BodyRec* rec = RecOf(this);
  if (!rec || rec->kinematic) return;
  rec->body->setAngularVelocity(ToBt(angularVelocity_));
  Wake(*rec);
}

glm::vec3 Rigidbody::position() const {
  // This is the body's pose, not the Transform's: after MovePosition on a kinematic body it still
  // gives the old place until the world has followed the Transform.
  if (const BodyRec* rec = RecOf(this)) return ToGlm(rec->body->getWorldTransform().getOrigin());
  const Transform* t = transform();
  return t ? t->position() : glm::vec3(0.0f);
}

glm::quat Rigidbody::rotation() const {
  if (const BodyRec* rec = RecOf(this)) return ToGlm(rec->body->getWorldTransform().getRotation());
  const Transform* t = transform();
  return t ? t->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

namespace {

// A jump to a pose: the Transform goes there too, and the body starts there
// on the next step with no motion in between.
void Teleport(Rigidbody& body, const glm::vec3& p, const glm::quat& q) {
  Transform* t = body.transform();
  if (!t) return;
  t->SetPositionAndRotation(p, q);
  BodyRec* rec = RecOf(&body);
  if (!rec) return;
  // Read back from the Transform instead of using p and q, so that body, record and Transform hold
  // the same values.
  const btTransform pose(ToBt(t->rotation()), ToBt(t->position()));
  btRigidBody& b = *rec->body;
  b.setCenterOfMassTransform(pose);
  // Must follow setCenterOfMassTransform, which for a kinematic body puts the old pose here.
  // Bullet works out a kinematic velocity from the gap between the two poses, so the jump would
  // otherwise count as a very fast move.
  b.setInterpolationWorldTransform(pose);
  // A dynamic body keeps its velocity through a teleport.
  if (rec->kinematic) b.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
  rec->version = t->version();
  rec->versionValid = true;
  rec->lastPosition = t->position();
  rec->lastRotation = t->rotation();
  rec->teleport = true;
  Wake(*rec);
  // Moves the bounding box along at once, so the broadphase does not keep the body at its old
  // place. Outside the world there is no broadphase entry to update.
  if (rec->inWorld)
    if (PhysicsWorld::Impl* im = ImplOrNull()) im->world->updateSingleAabb(&b);
}

}  // namespace

void Rigidbody::SetPosition(const glm::vec3& p) { Teleport(*this, p, rotation()); }

void Rigidbody::SetRotation(const glm::quat& q) { Teleport(*this, position(), q); }

void Rigidbody::MovePosition(const glm::vec3& p) {
  BodyRec* rec = RecOf(this);
  // A kinematic body without a record falls through to SetPosition, which then just places the
  // Transform.
  if (rec && rec->kinematic) {
    if (Transform* t = transform()) t->SetPosition(p);  // followed as a move on the next step
    return;
  }
  SetPosition(p);
}

void Rigidbody::MoveRotation(const glm::quat& q) {
  BodyRec* rec = RecOf(this);
  if (rec && rec->kinematic) {
    if (Transform* t = transform()) t->SetRotation(q);
    return;
  }
  SetRotation(q);
}

void Rigidbody::AddForce(const glm::vec3& f, ForceMode mode) {
  if (isKinematic_) return;
  BodyRec* rec = RecOf(this);
  if (!rec) {
    // Not simulated yet: only the instant changes can be kept.
    if (mode == ForceMode::Impulse) velocity_ += f / mass_;
    if (mode == ForceMode::VelocityChange) velocity_ += f;
    return;
  }
  btRigidBody& b = *rec->body;
  switch (mode) {
    case ForceMode::Force:
      b.applyCentralForce(ToBt(f));
      break;
    case ForceMode::Acceleration:
      // Bullet divides force by mass, so multiplying first cancels it: an acceleration of 10 on
      // mass 2 goes in as force 20 and comes out as 10 again.
      b.applyCentralForce(ToBt(f * mass_));
      break;
    case ForceMode::Impulse:
      b.applyCentralImpulse(ToBt(f));
      break;
    case ForceMode::VelocityChange:
      b.setLinearVelocity(b.getLinearVelocity() + ToBt(f));
      break;
  }
  Wake(*rec);
}

void Rigidbody::AddTorque(const glm::vec3& t, ForceMode mode) {
  if (isKinematic_ || freezeRotation_) return;
  BodyRec* rec = RecOf(this);
  if (!rec) {
    // An angular impulse cannot be kept here, as turning it into spin takes the inertia, which
    // depends on the shape.
    if (mode == ForceMode::VelocityChange)
      angularVelocity_ = Clamped(angularVelocity_ + t, maxAngularVelocity_);
    return;
  }
  btRigidBody& b = *rec->body;
  switch (mode) {
    case ForceMode::Force:
      b.applyTorque(ToBt(t));
      break;
    case ForceMode::Acceleration:
      // Summed in the record, because applyTorque expects a torque and this value has not been
      // multiplied by the inertia.
      rec->pendingAngularAcceleration += t;
      break;
    case ForceMode::Impulse:
      b.applyTorqueImpulse(ToBt(t));
      break;
    case ForceMode::VelocityChange:
      b.setAngularVelocity(b.getAngularVelocity() + ToBt(t));
      break;
  }
  // Impulse and VelocityChange alter the spin at once and can pass the limit: 6 plus 3 about one
  // axis is 9, cut to 7 by default.
  b.setAngularVelocity(ToBt(Clamped(ToGlm(b.getAngularVelocity()), maxAngularVelocity_)));
  Wake(*rec);
}

void Rigidbody::Sleep() {
  BodyRec* rec = RecOf(this);
  if (!rec || rec->kinematic) return;
  rec->sleeping = true;
  rec->body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
  rec->body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
  // Forced, because Bullet's plain setActivationState is ignored while the state is
  // DISABLE_DEACTIVATION. The velocities were zeroed above, so a woken body starts from rest.
  rec->body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (BodyRec* rec = RecOf(this)) Wake(*rec);
}

bool Rigidbody::IsSleeping() const {
  const BodyRec* rec = RecOf(this);
  return rec && rec->sleeping;
}

}  // namespace engine
