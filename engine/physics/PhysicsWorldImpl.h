#pragma once
// Private to the physics implementation: the Bullet world behind
// PhysicsWorld and the records that tie components to Bullet objects. Only
// engine/physics/*.cpp include this; Bullet types stay out of every other
// header.
//
// How components map onto Bullet:
// - A Rigidbody is one btRigidBody with a compound shape. Every solid
//   collider attached to it (on its object, or on a child with no body of
//   its own) is one child of that compound, so contacts on a player's hand
//   or dive colliders move the body and are told apart by child index.
//   A body whose only solid collider sits at its origin (a ball) uses that
//   shape directly instead: Bullet's continuous detection works only on a
//   convex shape, never on a compound.
// - A collider with no body is a static collision object that follows its
//   Transform when it moves.
// - A trigger is always an object of its own that never responds: static,
//   or kinematic following its Transform when it belongs to a body.
// - Layers: each child shape and each object knows its collider's layer;
//   the broadphase filter, the compound child filter and the ray callbacks
//   all read the one symmetric layer matrix.
// - Contacts come from Bullet's own narrowphase manifolds. Pairs with at
//   least one body (kinematic included) are always tested, so a kinematic
//   collider driven into a kinematic ball still reports; only pairs of two
//   static colliders and colliders of the same body are never paired.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace physics_detail {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// What a Bullet collision object's user index says it is.
enum ObjectKind : int { kKindNone = 0, kKindBody = 1, kKindCollider = 2 };

// Points further apart than this are Bullet's look-ahead, not a touch.
constexpr float kTouchSlop = 0.05f;
// Shapes never get thinner than this, so a collider scaled flat still has a
// well-formed box.
constexpr float kMinExtent = 0.001f;

// Bit for bit, x, y and z (the fourth float is padding): the same inputs
// are then sure to give the same answer.
inline bool SameBits(const btVector3& a, const btVector3& b) {
  return std::memcmp(&a, &b, 3 * sizeof(btScalar)) == 0;
}
inline bool SameBits(const btMatrix3x3& a, const btMatrix3x3& b) {
  return SameBits(a[0], b[0]) && SameBits(a[1], b[1]) && SameBits(a[2], b[2]);
}

struct BodyRec;

// What a compound's bounding box takes from the rotation and the compound's
// local box alone, kept while neither changes: a player who walks without
// turning needs only the last additions.
struct CompoundBoxCache {
  bool valid = false;
  bool empty = false;
  btScalar margin = 0.0f;
  btVector3 localMin{0.0f, 0.0f, 0.0f};
  btVector3 localMax{0.0f, 0.0f, 0.0f};
  btMatrix3x3 basis;
  btVector3 turnedCentre{0.0f, 0.0f, 0.0f};
  btVector3 extent{0.0f, 0.0f, 0.0f};
};

// The box Bullet's updateSingleAabb gives a kinematic object of this
// compound shape at pose, to the bit: Bullet's own getAabb widened by the
// contact threshold, the same operations on the same values.
void KinematicCompoundBox(const btCompoundShape& shape, const btTransform& pose, CompoundBoxCache& cache,
                          btVector3& aabbMin, btVector3& aabbMax);

struct ColliderRec {
  std::uint64_t id = 0;
  Collider* component = nullptr;
  Ref<Collider> ref;
  BodyRec* body = nullptr;  // the body it moves with, if any
  bool trigger = false;     // as applied to Bullet
  bool sphere = false;
  int layer = 0;
  std::unique_ptr<btCollisionShape> shape;
  // A trigger or a static collider has an object of its own; a solid
  // collider of a body is a child of the body's compound instead.
  std::unique_ptr<btCollisionObject> object;
  bool inWorld = false;
  int childIndex = -1;
  unsigned version = 0;
  bool versionValid = false;
  glm::vec3 dims{-1.0f};  // box half extents, or the sphere radius in x
  // Where it sat under its body at the last full look: if none of this has
  // changed, a move was only the body carrying it along.
  bool relationKnown = false;
  const Transform* parent = nullptr;
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};
  glm::vec3 parentScale{1.0f};
  // Fully looked at since it was last attached or carried: until its
  // transform, shape, layer or trigger flag changes, a look finds nothing.
  bool settled = false;
  bool standalone() const { return trigger || !body; }
};

struct BodyRec {
  Rigidbody* component = nullptr;
  Ref<Rigidbody> ref;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderRec*> children;  // solid colliders, in compound order
  bool direct = false;                 // the body's shape is children[0]'s own
  bool inWorld = false;
  bool rebuild = true;
  bool kinematic = false;  // as applied to Bullet
  bool sleeping = false;
  bool teleport = false;  // next pose from outside is a jump, not a move
  unsigned version = 0;
  bool versionValid = false;
  std::uint32_t group = 0;
  std::uint32_t mask = 0;
  glm::vec3 preStepVelocity{0.0f};
  glm::vec3 pendingAngularAcceleration{0.0f};
  glm::vec3 lastPosition{0.0f};
  glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float dampingDt = -1.0f;
  float dampingDrag = -1.0f;
  float dampingAngularDrag = -1.0f;
  // The spin Bullet last gave this kinematic body for its move, and the
  // rotations and step it came from. Working it out is left until someone
  // needs it (the solver, for a contact; a reader of the body's spin):
  // until then it is pending, and the body's own spin is stale.
  bool spinKnown = false;
  bool spinPending = false;
  btMatrix3x3 spinFrom;
  btMatrix3x3 spinTo;
  btScalar spinStep = 0.0f;
  btVector3 spin{0.0f, 0.0f, 0.0f};
  // The last step found this kinematic body where it was the step before,
  // and nothing has been set on it since (Bullet counts every change in its
  // update revision): the next step would find and set the same again.
  bool restSaved = false;
  int savedRevision = 0;
  btScalar savedStep = 0.0f;
  // The pose last taken from the Transform, whose basis is Bullet's for
  // poseRotation: a body that moves without turning keeps it.
  bool poseBasisKnown = false;
  glm::quat poseRotation{1.0f, 0.0f, 0.0f, 0.0f};
  btTransform pose = btTransform::getIdentity();
  CompoundBoxCache box;
};

// One contact point of this step, oriented for the pair's side A.
struct ContactSample {
  glm::vec3 point{0.0f};
  glm::vec3 normalOnLow{0.0f};  // from side B's collider towards side A's
  float separation = 0.0f;
};

// Consecutive points of one manifold between the same two colliders; side A
// is the collider with the lower id. The records are valid only until
// dispatch starts.
struct ContactRun {
  std::uint64_t lowId = 0;
  std::uint64_t highId = 0;
  std::uint32_t sequence = 0;
  ColliderRec* low = nullptr;
  ColliderRec* high = nullptr;
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

// A touching collider pair. Only Refs survive into the callbacks.
struct PairRecord {
  std::uint64_t idA = 0;
  std::uint64_t idB = 0;
  Ref<Collider> a;
  Ref<Collider> b;
  Ref<Rigidbody> bodyA;
  Ref<Rigidbody> bodyB;
  glm::vec3 velocityA{0.0f};
  glm::vec3 velocityB{0.0f};
  bool trigger = false;
  bool fresh = false;    // first step of touching
  bool entered = false;  // its enter has been delivered
  bool dead = false;     // one side left during the dispatch
  std::uint32_t firstSample = 0;
  std::uint32_t sampleCount = 0;
};

// Bullet's dispatcher, told to test every pair that has a body in it.
class Dispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

// Exposes the look-ahead manifolds of continuous detection, which are not
// touches and must not be reported.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  bool IsPredictive(const btPersistentManifold* m) const {
    for (int i = 0; i < m_predictiveManifolds.size(); ++i)
      if (m_predictiveManifolds[i] == m) return true;
    return false;
  }

 protected:
  // Bullet's own, with the spin of a kinematic body's move kept from the
  // last step when its rotation did the same again (mostly none at all):
  // the spin is the costly part and depends on the two rotations alone.
  void saveKinematicState(btScalar timeStep) override;
  // Gives the kinematic bodies in a contact their pending spin first.
  void solveConstraints(btContactSolverInfo& solverInfo) override;
  // Bullet's own, with the sweeps of continuous detection left out where
  // they cannot find anything (see SweepFor).
  void createPredictiveContacts(btScalar timeStep) override;
  void integrateTransforms(btScalar timeStep) override;

 public:
  // Only the bodies Bullet moves itself get new bounding boxes in the step:
  // static and kinematic objects get theirs when the scene moves them
  // (PhysicsWorld::Impl::Sync), and most of them stand still in a step.
  void updateAabbs() override;

  bool skipClearSweeps = true;
  bool solveLoneBodies = true;

 private:
  // Whether Bullet's step would sweep the body, and if so whether the sweep
  // could meet anything: a body whose path this step can touch no other
  // object (the check is in PathMeetsAnything) is not swept, since that
  // sweep would find nothing and Bullet's result is exactly as it was. Most
  // steps of a flying ball pass through open air.
  enum class Sweep { None, Clear, CouldHit };
  Sweep SweepFor(const btRigidBody& body, btScalar timeStep) const;
  // Switches the clear sweeps off for the one call of Bullet's own step.
  void SkipClearSweeps(btScalar timeStep);
  void RestoreSweeps();
  // A step with no contact and no joint leaves each moving body to itself:
  // Bullet's island sort and solver set-up then come to the few sums done
  // here. Returns false, having changed nothing, when the step is not such.
  bool SolveLoneBodies(const btContactSolverInfo& info);
  std::vector<char> loneIslands_;
  struct SkippedSweep {
    btRigidBody* body;
    btScalar threshold;
  };
  std::vector<SkippedSweep> skippedSweeps_;
  std::vector<btRigidBody*> sweepers_;
};

class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// Works out a kinematic body's pending spin, as Bullet would have in its
// step, and gives it to the body.
void ResolveSpin(BodyRec& rec);

// The records behind a Bullet object, from its user index and pointer.
BodyRec* BodyOf(const btCollisionObject* o);
ColliderRec* ColliderOf(const btCollisionObject* o);
// The collider a contact or ray hit names: the compound child for a body.
ColliderRec* ResolveCollider(const btCollisionObject* o, int childIndex);
// The body an object moves with (its own, or the one a trigger follows).
BodyRec* OwnerOf(const btCollisionObject* o);

}  // namespace physics_detail

struct PhysicsWorld::Impl {
  using ColliderRec = physics_detail::ColliderRec;
  using BodyRec = physics_detail::BodyRec;
  using PairRecord = physics_detail::PairRecord;

  Impl();
  ~Impl();

  bool LayersCollide(int a, int b) const { return ((layerMasks[a & 31] >> (b & 31)) & 1u) != 0; }

  // Registration.
  void AddBody(Rigidbody* body);
  void RemoveBody(Rigidbody* body);
  void AddCollider(Collider* collider);
  void RemoveCollider(Collider* collider);
  BodyRec* ResolveBody(const Collider& c) const;
  void Detach(ColliderRec& rec);
  void Attach(ColliderRec& rec, BodyRec* body);
  void AddObject(ColliderRec& rec);
  void RemoveObject(ColliderRec& rec);
  void AddBodyToWorld(BodyRec& rec);
  void RemoveBodyFromWorld(BodyRec& rec);
  void Refilter(btCollisionObject& object, std::uint32_t group, std::uint32_t mask);
  void EndPairsOf(std::uint64_t colliderId);

  // Keeping Bullet in step with the scene (PhysicsSync.cpp).
  void Sync();
  void SyncCollider(ColliderRec& rec);
  // version: the body's Transform's, as it is now.
  void SyncBody(BodyRec& rec, unsigned version);
  // Bullet's updateSingleAabb for a body, worked out here for a kinematic
  // compound (the players).
  void UpdateBodyBox(BodyRec& rec);
  void RebuildBody(BodyRec& rec);
  void SetBodyShape(BodyRec& rec, btCollisionShape* shape);
  // Before a child's shape goes away: the body must no longer point at it.
  void LetGoOfShape(BodyRec& rec, btCollisionShape* shape);
  bool RefreshShape(ColliderRec& rec);
  void ApplyMassProperties(BodyRec& rec);
  void ApplyMotionSettings(BodyRec& rec);
  void ApplyContinuous(BodyRec& rec);
  void PrepareStep(float dt);
  void WriteBack();
  void RefilterAll();
  std::uint32_t LayerBitsOf(const BodyRec& rec) const;
  std::uint32_t MaskFor(std::uint32_t layerBits) const;

  // Contacts (PhysicsContacts.cpp).
  void GatherContacts();
  void DiffContacts();
  void DispatchContacts();
  void Deliver(PairRecord& pair, bool sideA, int kind);

  // Bullet.
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<physics_detail::Dispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<physics_detail::DynamicsWorld> world;
  physics_detail::PairFilter filter;

  glm::vec3 gravity{0.0f, -98.0f, 0.0f};
  std::array<std::uint32_t, 32> layerMasks{};
  bool filtersDirty = false;
  bool attachDirty = false;

  std::vector<std::unique_ptr<ColliderRec>> colliders;
  std::vector<std::unique_ptr<BodyRec>> bodies;
  // Those in the world and not kinematic, as the last Sync left them.
  std::vector<BodyRec*> dynamicBodies;
  // The colliders with an object of their own and no body, for the bounds
  // query.
  std::vector<ColliderRec*> statics;
  std::uint64_t nextColliderId = 1;

  // Contact tracking; every vector is reused from step to step.
  std::vector<physics_detail::ContactSample> gathered;  // in manifold order
  std::vector<physics_detail::ContactRun> runs;
  std::vector<physics_detail::ContactSample> samples;  // grouped by pair
  std::vector<physics_detail::PairRecord> pairs;       // touching now
  std::vector<physics_detail::PairRecord> nextPairs;   // being built
  std::vector<physics_detail::PairRecord> exits;       // to report this step
  std::vector<physics_detail::PairRecord> departures;  // a side left between steps
  Collision scratch;
  bool dispatching = false;
};

}  // namespace engine
