#pragma once
// The physics world over all loaded scenes, stepped in the fixed step, and
// its queries. Layers map to collision groups: a ray or a body sees a collider
// only if the collider's object layer is in its mask.
//
// One exists at a time; the program adds it to the engine World as a system.
// Each fixed step runs exactly one simulation step of the step's length, then
// the contact callbacks of that step: enter on the first step two colliders
// touch, stay on each later one, exit on the first step they no longer do.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ray.h"

namespace engine {

class Camera;
class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;
};

class PhysicsWorld final : public EngineSystem {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  PhysicsWorld();
  ~PhysicsWorld() override;
  static PhysicsWorld* Instance();

  void SetGravity(const glm::vec3& g);
  glm::vec3 gravity() const;
  // Which layers collide with which: both directions are set.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // The nearest hit along the ray within maxDistance, on a collider whose
  // object layer is in layerMask. hit.transform is the body's if the
  // collider has one, as hit.rigidbody; hit.collider is the shape hit.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e9f,
               std::uint32_t layerMask = kAllLayers, bool hitTriggers = false) const;
  // Whether the box from `min` to `max` overlaps the bounds of any collider
  // that has no body (static colliders and static triggers), as they stand
  // now. Cheap: a caller that only cares about the fixed parts of a level can
  // skip its ray casts when this says no.
  bool OverlapsStaticBounds(const glm::vec3& min, const glm::vec3& max) const;

  void OnFixedStep(float dt) override;
  void OnObjectDestroyed(GameObject* object) override;

  // Called by components as they come and go.
  void AddBody(Rigidbody* body);
  void RemoveBody(Rigidbody* body);
  void AddCollider(Collider* collider);
  void RemoveCollider(Collider* collider);
  // Continuous detection leaves out the sweeps that cannot hit anything,
  // which changes no result; off, every sweep runs, as in Bullet's own step
  // (to compare the two).
  void SetSkipsClearSweeps(bool skip);
  // A step with no contact and no joint moves each body by its own forces
  // directly instead of through Bullet's island sort and solver, which gives
  // the same result to the bit; off, every step goes through the solver.
  void SetSolvesLoneBodies(bool direct);
  int bodyCount() const;
  int colliderCount() const;
  // Collider pairs touching after the last step (contacts and triggers).
  int contactPairCount() const;

  struct Impl;
  // For the physics implementation only; opaque everywhere else.
  Impl* impl() const { return impl_.get(); }

 private:
  std::unique_ptr<Impl> impl_;
};

// Static helpers over the one physics world, as game code calls them.
class Physics {
 public:
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e9f,
                      std::uint32_t layerMask = PhysicsWorld::kAllLayers);
  static void SetGravity(const glm::vec3& g);
  static glm::vec3 gravity();
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace engine
