#pragma once
// Behaviour attached to a GameObject. The engine calls the hooks in this
// order: Awake (once, when first active), OnEnable, Start (before the first
// Update), then each frame FixedUpdate, Update, OnAnimatorIK, LateUpdate;
// OnDisable when switched off, OnDestroy when destroyed.
//
// A component that has nothing to do every frame simply does not override
// the per-frame hooks; the engine then stops calling them.
#include <cstdint>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public RefTarget {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const { return ownerTransform_; }
  const std::string& name() const;
  const std::string& tag() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;

  // Runs the sequence now up to its first wait; it ends when it returns, when
  // the component is destroyed or its object deactivated, or on Stop.
  CoroutineScheduler::Id StartCoroutine(Coroutine coroutine);
  void StopCoroutine(CoroutineScheduler::Id id);
  void StopAllCoroutines();

  // Engine-facing entry points.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults take the component out of that hook's list for good.
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnAnimatorIK(int layer);
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  bool wantsFixedUpdate() const { return wantsFixedUpdate_; }
  bool wantsUpdate() const { return wantsUpdate_; }
  bool wantsLateUpdate() const { return wantsLateUpdate_; }
  bool wantsAnimatorIK() const { return wantsAnimatorIK_; }

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_ = nullptr;
  Transform* ownerTransform_ = nullptr;  // the owner's, kept with owner_: read every frame by many
  std::uint64_t order_ = 0;              // registration order, which the per-frame hooks follow
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  bool inHooks_ = false;  // in the world's per-frame hook lists
  bool wantsFixedUpdate_ = true;
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
  bool wantsAnimatorIK_ = true;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

template <typename T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}
}  // namespace engine
