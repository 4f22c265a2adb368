// The physics world: Bullet set-up, registration of bodies and colliders,
// gravity and the layer matrix, and the fixed step. Keeping Bullet in step
// with the scene is in PhysicsSync.cpp, contacts in PhysicsContacts.cpp and
// ray casts in PhysicsQueries.cpp.
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cassert>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using physics_detail::BodyRec;
using physics_detail::ColliderRec;

namespace {

PhysicsWorld* gInstance = nullptr;
PhysicsWorld::Impl* gImpl = nullptr;

const ColliderRec* RecOfShape(const btCollisionShape* shape) {
  return shape ? static_cast<const ColliderRec*>(shape->getUserPointer()) : nullptr;
}

// Compound children are filtered one by one, so a player's hand collider on
// its own layer meets only what that layer meets.
bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
  const ColliderRec* ra = RecOfShape(a);
  const ColliderRec* rb = RecOfShape(b);
  if (!ra || !rb || !gImpl) return true;
  return gImpl->LayersCollide(ra->layer, rb->layer);
}

float FrictionOf(const btCollisionObjectWrapper* w) {
  const ColliderRec* rec = RecOfShape(w->getCollisionShape());
  return rec && rec->component ? rec->component->friction() : w->getCollisionObject()->getFriction();
}

float BouncinessOf(const btCollisionObjectWrapper* w) {
  const ColliderRec* rec = RecOfShape(w->getCollisionShape());
  return rec && rec->component ? rec->component->bounciness() : w->getCollisionObject()->getRestitution();
}

// Each collider keeps its own material even inside a compound; a contact
// takes the average of the two.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
  cp.m_combinedFriction = 0.5f * (FrictionOf(w0) + FrictionOf(w1));
  cp.m_combinedRestitution = 0.5f * (BouncinessOf(w0) + BouncinessOf(w1));
  return true;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

namespace physics_detail {

BodyRec* BodyOf(const btCollisionObject* o) {
  return o && o->getUserIndex() == kKindBody ? static_cast<BodyRec*>(o->getUserPointer()) : nullptr;
}

ColliderRec* ColliderOf(const btCollisionObject* o) {
  return o && o->getUserIndex() == kKindCollider ? static_cast<ColliderRec*>(o->getUserPointer()) : nullptr;
}

ColliderRec* ResolveCollider(const btCollisionObject* o, int childIndex) {
  if (ColliderRec* rec = ColliderOf(o)) return rec;
  BodyRec* body = BodyOf(o);
  if (!body) return nullptr;
  if (const btCollisionShape* own = o->getCollisionShape(); own && !own->isCompound())
    return static_cast<ColliderRec*>(own->getUserPointer());
  const btCompoundShape& compound = *body->compound;
  const int count = compound.getNumChildShapes();
  if (childIndex >= 0 && childIndex < count)
    return static_cast<ColliderRec*>(compound.getChildShape(childIndex)->getUserPointer());
  return count == 1 ? static_cast<ColliderRec*>(compound.getChildShape(0)->getUserPointer()) : nullptr;
}

BodyRec* OwnerOf(const btCollisionObject* o) {
  if (BodyRec* body = BodyOf(o)) return body;
  if (ColliderRec* rec = ColliderOf(o)) return rec->body;
  return nullptr;
}

bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  // Bullet skips pairs where neither side is awake; a static or kinematic
  // collider counts as awake so that its contacts are still reported.
  const auto awake = [](const btCollisionObject* o) {
    return o->isActive() || o->isStaticOrKinematicObject();
  };
  if (!awake(a) && !awake(b)) return false;
  return a->checkCollideWith(b) && b->checkCollideWith(a);
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
  if (timeStep == btScalar(0.0)) return;  // Bullet leaves everything then
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
    if (!body || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
    BodyRec* rec = BodyOf(body);
    if (rec && rec->restSaved && rec->savedRevision == body->getUpdateRevisionInternal() &&
        rec->savedStep == timeStep)
      continue;
    const btTransform& from = body->getInterpolationWorldTransform();
    const btTransform& to = body->getWorldTransform();
    // Only a body that never sleeps may have its spin left for later: the
    // step's sleep test reads the spin of any other.
    if (!rec || body->getMotionState() || body->getActivationState() != DISABLE_DEACTIVATION) {
      if (rec) {
        rec->spinKnown = false;
        rec->spinPending = false;
        rec->restSaved = false;
      }
      body->saveKinematicState(timeStep);
      continue;
    }
    const bool resting = std::memcmp(&from, &to, sizeof(btTransform)) == 0;
    const bool same = (rec->spinKnown || rec->spinPending) && rec->spinStep == timeStep &&
                      SameBits(from.getBasis(), rec->spinFrom) && SameBits(to.getBasis(), rec->spinTo);
    if (!same) {
      rec->spinFrom = from.getBasis();
      rec->spinTo = to.getBasis();
      rec->spinStep = timeStep;
      rec->spinKnown = false;
      rec->spinPending = true;
    }
    // What btTransformUtil::calculateVelocity gives; the spin only if known.
    const btVector3 velocity = (to.getOrigin() - from.getOrigin()) / timeStep;
    body->setLinearVelocity(velocity);
    body->setInterpolationLinearVelocity(velocity);
    if (rec->spinKnown) {
      body->setAngularVelocity(rec->spin);
      body->setInterpolationAngularVelocity(rec->spin);
    }
    body->setInterpolationWorldTransform(to);
    rec->restSaved = resting;
    rec->savedRevision = body->getUpdateRevisionInternal();
    rec->savedStep = timeStep;
  }
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
  const int count = m_dispatcher1->getNumManifolds();
  if (solveLoneBodies && count == 0 && SolveLoneBodies(solverInfo)) return;
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = m_dispatcher1->getManifoldByIndexInternal(i);
    for (const btCollisionObject* o : {m->getBody0(), m->getBody1()})
      if (BodyRec* rec = BodyOf(o); rec && rec->spinPending) ResolveSpin(*rec);
  }
  btDiscreteDynamicsWorld::solveConstraints(solverInfo);
}

bool DynamicsWorld::SolveLoneBodies(const btContactSolverInfo& info) {
  if (m_constraints.size() != 0) return false;
  // Every moving object must make an island of its own (two that overlap
  // share one), and be a body with mass, which is all the solver's set-up
  // expects of it.
  loneIslands_.assign(static_cast<size_t>(m_collisionObjects.size()), 0);
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    const btCollisionObject* o = m_collisionObjects[i];
    if (o->isStaticOrKinematicObject()) continue;
    const int tag = o->getIslandTag();
    if (tag < 0 || tag >= m_collisionObjects.size() || loneIslands_[static_cast<size_t>(tag)]) return false;
    loneIslands_[static_cast<size_t>(tag)] = 1;
    const btRigidBody* body = btRigidBody::upcast(o);
    if (!body || body->getInvMass() == btScalar(0.0)) return false;
  }
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* o = m_collisionObjects[i];
    if (o->isStaticOrKinematicObject()) continue;
    // The island manager's sleep rule for an island of one.
    const int state = o->getActivationState();
    if (state != ACTIVE_TAG && state != DISABLE_DEACTIVATION) o->setActivationState(ISLAND_SLEEPING);
    if (!o->isActive()) continue;
    // What the sequential impulse solver does to a body with nothing to
    // push against: the step's force and torque, and the gyroscopic term.
    btRigidBody* body = btRigidBody::upcast(o);
    const btScalar dt = info.m_timeStep;
    btVector3 linear = body->getLinearVelocity();
    btVector3 angular = body->getAngularVelocity();
    const btVector3 forceImpulse = body->getTotalForce() * body->getInvMass() * dt;
    btVector3 torqueImpulse = body->getTotalTorque() * body->getInvInertiaTensorWorld() * dt;
    const int flags = body->getFlags();
    if (flags & BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT)
      torqueImpulse -= body->computeGyroscopicForceExplicit(info.m_maxGyroscopicForce) *
                       body->getInvInertiaTensorWorld() * dt;
    if (flags & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD)
      torqueImpulse += body->computeGyroscopicImpulseImplicit_World(dt);
    if (flags & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY)
      torqueImpulse += body->computeGyroscopicImpulseImplicit_Body(dt);
    // The solver adds its (here zero) velocity changes before the impulses.
    const btVector3 zero(btScalar(0.0), btScalar(0.0), btScalar(0.0));
    linear += zero;
    angular += zero;
    body->setLinearVelocity(linear + forceImpulse);
    body->setAngularVelocity(angular + torqueImpulse);
    if (info.m_splitImpulse) body->setWorldTransform(btTransform(body->getWorldTransform()));
    body->setCompanionId(-1);
  }
  return true;
}

void DynamicsWorld::createPredictiveContacts(btScalar timeStep) {
  // Bullet's own works out every moving body's next pose only to see whether
  // it needs a sweep; the rest of its work is for those that do.
  releasePredictiveContacts();
  sweepers_.clear();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (SweepFor(*body, timeStep) == Sweep::CouldHit)
      sweepers_.push_back(body);
    else
      body->setHitFraction(btScalar(1.0));
  }
  if (!sweepers_.empty())
    createPredictiveContactsInternal(sweepers_.data(), static_cast<int>(sweepers_.size()), timeStep);
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
  SkipClearSweeps(timeStep);
  btDiscreteDynamicsWorld::integrateTransforms(timeStep);
  RestoreSweeps();
}

namespace {

bool BoxesMeet(const btVector3& mins, const btVector3& maxs, const btVector3& lo, const btVector3& hi) {
  return mins.x() <= hi.x() && maxs.x() >= lo.x() && mins.y() <= hi.y() && maxs.y() >= lo.y() &&
         mins.z() <= hi.z() && maxs.z() >= lo.z();
}

// Whether the segment a-b passes through the box [lo, hi].
bool SegmentMeetsBox(const btVector3& a, const btVector3& b, const btVector3& lo, const btVector3& hi) {
  btScalar enter = 0.0f;
  btScalar leave = 1.0f;
  for (int k = 0; k < 3; ++k) {
    const btScalar d = b[k] - a[k];
    if (d == btScalar(0.0)) {
      if (a[k] < lo[k] || a[k] > hi[k]) return false;
      continue;
    }
    btScalar near = (lo[k] - a[k]) / d;
    btScalar far = (hi[k] - a[k]) / d;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  return true;
}

// Whether a sphere of radius `pad` moved from a to b could touch any object
// but `self`. Either of two things rules an object out: the sweep's
// broadphase never offers it (its leaf's box, which may be wider than the
// object, is off the path), or the path keeps clear of the object's own
// box, which holds its shape with the margins, so the sweep cannot hit it.
bool PathMeetsAnything(const btCollisionObjectArray& objects, const btCollisionObject* self,
                       const btVector3& a, const btVector3& b, btScalar pad) {
  const btVector3 grow(pad, pad, pad);
  btVector3 lo = a;
  lo.setMin(b);
  btVector3 hi = a;
  hi.setMax(b);
  lo -= grow;
  hi += grow;
  for (int i = 0; i < objects.size(); ++i) {
    const btCollisionObject* o = objects[i];
    // A sweep never hits what gives no contact response.
    if (o == self || !o->hasContactResponse()) continue;
    // The world's broadphase is always a btDbvtBroadphase (Impl makes it).
    const auto* proxy = static_cast<const btDbvtProxy*>(o->getBroadphaseHandle());
    if (!proxy) continue;
    if (!BoxesMeet(proxy->leaf->volume.Mins(), proxy->leaf->volume.Maxs(), lo, hi)) continue;
    btVector3 mins, maxs;
    o->getCollisionShape()->getAabb(o->getWorldTransform(), mins, maxs);
    if (SegmentMeetsBox(a, b, mins - grow, maxs + grow)) return true;
  }
  return false;
}

}  // namespace

DynamicsWorld::Sweep DynamicsWorld::SweepFor(const btRigidBody& body, btScalar timeStep) const {
  if (!getDispatchInfo().m_useContinuous || !body.isActive() || body.isStaticOrKinematicObject())
    return Sweep::None;
  // Bullet sweeps when the step moves the body further than its threshold;
  // the pose it predicts has this position (btTransformUtil::integrateTransform).
  const btScalar threshold = body.getCcdSquareMotionThreshold();
  const btVector3& from = body.getWorldTransform().getOrigin();
  const btVector3 to = from + body.getLinearVelocity() * timeStep;
  if (threshold == btScalar(0.0) || !(threshold < (to - from).length2())) return Sweep::None;
  if (!skipClearSweeps) return Sweep::CouldHit;
  // The swept sphere and a tenth of a unit more, far beyond any rounding
  // of the sweep's own tests.
  const btScalar pad = body.getCcdSweptSphereRadius() + btScalar(0.1);
  return PathMeetsAnything(m_collisionObjects, &body, from, to, pad) ? Sweep::CouldHit : Sweep::Clear;
}

void DynamicsWorld::SkipClearSweeps(btScalar timeStep) {
  skippedSweeps_.clear();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (SweepFor(*body, timeStep) != Sweep::Clear) continue;
    skippedSweeps_.push_back({body, body->getCcdMotionThreshold()});
    body->setCcdMotionThreshold(btScalar(0.0));
  }
}

void DynamicsWorld::RestoreSweeps() {
  for (const SkippedSweep& s : skippedSweeps_) s.body->setCcdMotionThreshold(s.threshold);
  skippedSweeps_.clear();
}

void ResolveSpin(BodyRec& rec) {
  if (!rec.spinPending) return;
  // Bullet's own sum, on a body of its own, so this body keeps its poses.
  static btRigidBody scratch(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, nullptr));
  scratch.setInterpolationWorldTransform(btTransform(rec.spinFrom));
  scratch.setWorldTransform(btTransform(rec.spinTo));
  scratch.saveKinematicState(rec.spinStep);
  rec.spin = scratch.getAngularVelocity();
  rec.spinPending = false;
  rec.spinKnown = true;
  rec.body->setAngularVelocity(rec.spin);
  rec.body->setInterpolationAngularVelocity(rec.spin);
}

void DynamicsWorld::updateAabbs() {
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* o = m_collisionObjects[i];
    if (o->isStaticOrKinematicObject()) continue;
    if (m_forceUpdateAllAabbs || o->isActive()) updateSingleAabb(o);
  }
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0) return false;
  if ((p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) return false;
  const BodyRec* b0 = OwnerOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
  const BodyRec* b1 = OwnerOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
  if (!b0 && !b1) return false;  // two static colliders never meet
  return b0 != b1;               // nor do the parts of one body
}

}  // namespace physics_detail

PhysicsWorld::Impl::Impl() {
  layerMasks.fill(0xFFFFFFFFu);
  // Bullet's default pools hold 4,096 contacts and pair tests each (3.6 MB);
  // a world of a few dozen bodies uses a handful, and a pool that runs out
  // only falls back to the heap.
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = 128;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = 128;
  configuration = std::make_unique<btDefaultCollisionConfiguration>(sizes);
  dispatcher = std::make_unique<physics_detail::Dispatcher>(configuration.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  // A moving box is widened ahead of its motion by its own half size, so a
  // walking player leaves it every few steps rather than every step (each
  // time costs a tree update and a search for new pairs).
  broadphase->m_prediction = 1.0f;
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<physics_detail::DynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                          configuration.get());
  world->setGravity(physics_detail::ToBt(gravity));
  // Bullet's ten solver passes buy stacking stability this game never needs;
  // six, as many engines use by default, keep resting contacts steady.
  world->getSolverInfo().m_numIterations = 6;
  gImpl = this;
  gCompoundChildShapePairCallback = &ChildShapesCollide;
  gCompoundCompoundChildShapePairCallback = &ChildShapesCollide;
  gContactAddedCallback = &CombineMaterials;
}

PhysicsWorld::Impl::~Impl() {
  for (auto& rec : colliders) {
    RemoveObject(*rec);
    rec->component->SetBackend(nullptr);
  }
  for (auto& rec : bodies) {
    RemoveBodyFromWorld(*rec);
    rec->component->SetBackend(nullptr);
  }
  world.reset();
  colliders.clear();
  bodies.clear();
  gCompoundChildShapePairCallback = nullptr;
  gCompoundCompoundChildShapePairCallback = nullptr;
  gContactAddedCallback = nullptr;
  gImpl = nullptr;
}

PhysicsWorld::PhysicsWorld() {
  assert(!gInstance && "only one PhysicsWorld may exist at a time");
  gInstance = this;
  impl_ = std::make_unique<Impl>();
  // Components enabled before the world existed join it now.
  if (World* w = World::TryCurrent()) {
    w->scenes().ForEachScene([&](Scene& scene) {
      for (const auto& object : scene.objects())
        for (const auto& c : object->components()) {
          if (!c->isActiveAndEnabled()) continue;
          if (auto* body = dynamic_cast<Rigidbody*>(c.get())) AddBody(body);
          if (auto* collider = dynamic_cast<Collider*>(c.get())) AddCollider(collider);
        }
    });
  }
}

PhysicsWorld::~PhysicsWorld() {
  // The engine World may outlive us; make sure it never calls a dead system.
  if (World* w = World::TryCurrent()) w->RemoveSystem(this);
  impl_.reset();
  gInstance = nullptr;
}

PhysicsWorld* PhysicsWorld::Instance() { return gInstance; }

void PhysicsWorld::SetGravity(const glm::vec3& g) {
  impl_->gravity = g;
  impl_->world->setGravity(physics_detail::ToBt(g));
  for (auto& rec : impl_->bodies) impl_->ApplyMotionSettings(*rec);
}

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Error("IgnoreLayerCollision: layers must be 0 to 31, got {} and {}", a, b);
    return;
  }
  auto& m = impl_->layerMasks;
  const std::uint32_t bitA = 1u << a;
  const std::uint32_t bitB = 1u << b;
  const std::uint32_t oldA = m[a];
  const std::uint32_t oldB = m[b];
  if (ignore) {
    m[a] &= ~bitB;
    m[b] &= ~bitA;
  } else {
    m[a] |= bitB;
    m[b] |= bitA;
  }
  if (m[a] != oldA || m[b] != oldB) impl_->filtersDirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return !impl_->LayersCollide(a, b);
}

void PhysicsWorld::OnFixedStep(float dt) {
  Impl& im = *impl_;
  im.Sync();
  im.PrepareStep(dt);
  // Exactly one internal step of dt: physics follows the game's fixed step.
  im.world->stepSimulation(dt, 0);
  im.WriteBack();
  im.GatherContacts();
  im.DiffContacts();
  im.DispatchContacts();
}

void PhysicsWorld::OnObjectDestroyed(GameObject* object) {
  // Components leave in OnDisable and OnDestroy; this only catches records a
  // hook could not reach, so none outlives its object.
  Impl& im = *impl_;
  for (std::size_t i = im.colliders.size(); i-- > 0;)
    if (i < im.colliders.size() && im.colliders[i]->component->gameObject() == object)
      im.RemoveCollider(im.colliders[i]->component);
  for (std::size_t i = im.bodies.size(); i-- > 0;)
    if (i < im.bodies.size() && im.bodies[i]->component->gameObject() == object)
      im.RemoveBody(im.bodies[i]->component);
}

void PhysicsWorld::AddBody(Rigidbody* body) { impl_->AddBody(body); }
void PhysicsWorld::RemoveBody(Rigidbody* body) { impl_->RemoveBody(body); }
void PhysicsWorld::AddCollider(Collider* collider) { impl_->AddCollider(collider); }
void PhysicsWorld::RemoveCollider(Collider* collider) { impl_->RemoveCollider(collider); }
void PhysicsWorld::SetSkipsClearSweeps(bool skip) { impl_->world->skipClearSweeps = skip; }
void PhysicsWorld::SetSolvesLoneBodies(bool direct) { impl_->world->solveLoneBodies = direct; }
int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }
int PhysicsWorld::contactPairCount() const { return static_cast<int>(impl_->pairs.size()); }

// ---- Registration ---------------------------------------------------------

void PhysicsWorld::Impl::AddBody(Rigidbody* c) {
  if (!c || c->backend()) return;
  auto owned = std::make_unique<BodyRec>();
  BodyRec& rec = *owned;
  rec.component = c;
  rec.ref = c;
  rec.compound = std::make_unique<btCompoundShape>();
  rec.kinematic = c->isKinematic();
  btRigidBody::btRigidBodyConstructionInfo info(rec.kinematic ? 0.0f : c->mass(), nullptr,
                                                rec.compound.get());
  rec.body = std::make_unique<btRigidBody>(info);
  btRigidBody& b = *rec.body;
  b.setUserIndex(physics_detail::kKindBody);
  b.setUserPointer(&rec);
  b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  int flags = b.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (rec.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b.setCollisionFlags(flags);
  b.forceActivationState(DISABLE_DEACTIVATION);
  const Transform& t = c->gameObject()->transform();
  const btTransform pose(physics_detail::ToBt(t.rotation()), physics_detail::ToBt(t.position()));
  b.setCenterOfMassTransform(pose);
  b.setInterpolationWorldTransform(pose);
  // The component's own copy carries what was set before it joined.
  if (!rec.kinematic) {
    b.setLinearVelocity(physics_detail::ToBt(c->velocity()));
    b.setAngularVelocity(physics_detail::ToBt(c->angularVelocity()));
  }
  rec.version = t.version();
  rec.versionValid = true;
  rec.lastPosition = t.position();
  rec.lastRotation = t.rotation();
  c->SetBackend(&rec);
  bodies.push_back(std::move(owned));
  RebuildBody(rec);
  ApplyMotionSettings(rec);
  if (c->detectCollisions()) AddBodyToWorld(rec);
  attachDirty = true;  // colliders below may now belong to this body
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody* c) {
  if (!c || !c->backend()) return;
  auto* rec = static_cast<BodyRec*>(c->backend());
  // Its colliders fall back to static, or to a body further up.
  for (auto& col : colliders)
    if (col->body == rec) {
      Detach(*col);
      attachDirty = true;
    }
  RemoveBodyFromWorld(*rec);
  c->SetBackend(nullptr);
  std::erase_if(bodies, [rec](const std::unique_ptr<BodyRec>& b) { return b.get() == rec; });
}

void PhysicsWorld::Impl::AddCollider(Collider* c) {
  if (!c || c->backend()) return;
  auto owned = std::make_unique<ColliderRec>();
  ColliderRec& rec = *owned;
  rec.id = nextColliderId++;
  rec.component = c;
  rec.ref = c;
  rec.trigger = c->isTrigger();
  rec.sphere = dynamic_cast<SphereCollider*>(c) != nullptr;
  rec.layer = c->gameObject()->layer();
  c->SetBackend(&rec);
  colliders.push_back(std::move(owned));
  RefreshShape(rec);
  c->ClearShapeDirty();
  Attach(rec, ResolveBody(*c));
  rec.version = c->gameObject()->transform().version();
  rec.versionValid = true;
}

void PhysicsWorld::Impl::RemoveCollider(Collider* c) {
  if (!c || !c->backend()) return;
  auto* rec = static_cast<ColliderRec*>(c->backend());
  EndPairsOf(rec->id);
  Detach(*rec);
  c->SetBackend(nullptr);
  std::erase_if(colliders, [rec](const std::unique_ptr<ColliderRec>& r) { return r.get() == rec; });
}

BodyRec* PhysicsWorld::Impl::ResolveBody(const Collider& c) const {
  for (const Transform* t = &c.gameObject()->transform(); t; t = t->parent())
    for (const auto& comp : t->gameObject()->components())
      if (auto* body = dynamic_cast<Rigidbody*>(comp.get()); body && body->backend())
        return static_cast<BodyRec*>(body->backend());
  return nullptr;
}

void PhysicsWorld::Impl::Detach(ColliderRec& rec) {
  if (rec.object) {
    RemoveObject(rec);
    rec.object.reset();
    if (!rec.body) std::erase(statics, &rec);
  }
  if (BodyRec* body = rec.body) {
    if (!rec.trigger) {
      LetGoOfShape(*body, rec.shape.get());
      std::erase(body->children, &rec);
      body->rebuild = true;
    }
    rec.body = nullptr;
  }
  rec.childIndex = -1;
  rec.relationKnown = false;
  rec.settled = false;
}

void PhysicsWorld::Impl::Attach(ColliderRec& rec, BodyRec* body) {
  rec.body = body;
  rec.settled = false;
  if (!rec.trigger && body) {
    body->children.push_back(&rec);
    body->rebuild = true;
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setUserIndex(physics_detail::kKindCollider);
  object->setUserPointer(&rec);
  object->setCollisionShape(rec.shape.get());
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (rec.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  object->forceActivationState(DISABLE_DEACTIVATION);
  const Collider& c = *rec.component;
  const Transform& t = c.gameObject()->transform();
  const btTransform pose(physics_detail::ToBt(t.rotation()),
                         physics_detail::ToBt(t.TransformPoint(c.center())));
  object->setWorldTransform(pose);
  object->setInterpolationWorldTransform(pose);
  rec.object = std::move(object);
  if (!body) statics.push_back(&rec);
  // A trigger of a body left out of the simulation stays out with it.
  if (!body || body->inWorld) AddObject(rec);
}

void PhysicsWorld::Impl::AddObject(ColliderRec& rec) {
  if (!rec.object || rec.inWorld) return;
  const std::uint32_t bits = 1u << rec.layer;
  world->addCollisionObject(rec.object.get(), static_cast<int>(bits), static_cast<int>(MaskFor(bits)));
  rec.inWorld = true;
}

void PhysicsWorld::Impl::RemoveObject(ColliderRec& rec) {
  if (!rec.object || !rec.inWorld) return;
  world->removeCollisionObject(rec.object.get());
  rec.inWorld = false;
}

void PhysicsWorld::Impl::AddBodyToWorld(BodyRec& rec) {
  if (rec.inWorld) return;
  rec.group = LayerBitsOf(rec);
  rec.mask = MaskFor(rec.group);
  world->addRigidBody(rec.body.get(), static_cast<int>(rec.group), static_cast<int>(rec.mask));
  rec.inWorld = true;
  for (auto& col : colliders)
    if (col->body == &rec) AddObject(*col);
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(BodyRec& rec) {
  if (!rec.inWorld) return;
  world->removeRigidBody(rec.body.get());
  rec.inWorld = false;
  for (auto& col : colliders)
    if (col->body == &rec) RemoveObject(*col);
}

void PhysicsWorld::Impl::Refilter(btCollisionObject& object, std::uint32_t group, std::uint32_t mask) {
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return;
  if (static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) == group &&
      static_cast<std::uint32_t>(proxy->m_collisionFilterMask) == mask)
    return;
  // Bullet only pairs objects when they enter the broadphase, so a changed
  // filter means leaving and entering again.
  if (auto* body = btRigidBody::upcast(&object)) {
    world->removeRigidBody(body);
    world->addRigidBody(body, static_cast<int>(group), static_cast<int>(mask));
  } else {
    world->removeCollisionObject(&object);
    world->addCollisionObject(&object, static_cast<int>(group), static_cast<int>(mask));
  }
}

std::uint32_t PhysicsWorld::Impl::LayerBitsOf(const BodyRec& rec) const {
  if (rec.children.empty()) return 1u << rec.component->gameObject()->layer();
  std::uint32_t bits = 0;
  for (const ColliderRec* child : rec.children) bits |= 1u << child->layer;
  return bits;
}

std::uint32_t PhysicsWorld::Impl::MaskFor(std::uint32_t layerBits) const {
  std::uint32_t mask = 0;
  for (int layer = 0; layer < 32; ++layer)
    if (layerBits & (1u << layer)) mask |= layerMasks[static_cast<std::size_t>(layer)];
  return mask;
}

void PhysicsWorld::Impl::RefilterAll() {
  for (auto& rec : colliders)
    if (rec->object && rec->inWorld) {
      const std::uint32_t bits = 1u << rec->layer;
      Refilter(*rec->object, bits, MaskFor(bits));
    }
  for (auto& rec : bodies)
    if (rec->inWorld) {
      rec->group = LayerBitsOf(*rec);
      rec->mask = MaskFor(rec->group);
      Refilter(*rec->body, rec->group, rec->mask);
    }
  filtersDirty = false;
}

// ---- Physics: the static face of the one world -----------------------------

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
  PhysicsWorld* w = PhysicsWorld::Instance();
  return w && w->Raycast(ray, hit, maxDistance, layerMask, false);
}

void Physics::SetGravity(const glm::vec3& g) {
  if (PhysicsWorld* w = PhysicsWorld::Instance()) w->SetGravity(g);
}

glm::vec3 Physics::gravity() {
  PhysicsWorld* w = PhysicsWorld::Instance();
  return w ? w->gravity() : glm::vec3(0.0f, -98.0f, 0.0f);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld* w = PhysicsWorld::Instance()) w->IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* w = PhysicsWorld::Instance();
  return w && w->GetIgnoreLayerCollision(a, b);
}

}  // namespace engine
