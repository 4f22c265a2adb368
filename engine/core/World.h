#pragma once
// The running engine: scenes, the components that get per-frame calls, the
// coroutine scheduler and the plugged-in systems. One exists at a time.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Component;
class GameObject;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* TryCurrent() { return current_; }

  SceneManager& scenes() { return *scenes_; }
  CoroutineScheduler& coroutines() { return coroutines_; }

  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);
  template <typename T>
  T* GetSystem() const {
    for (auto* s : systems_)
      if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
  }

  // One whole frame of `realDeltaTime` real seconds. The order:
  //   1. input
  //   2. the scene step: loads asked for since the last frame take effect,
  //      then loads in progress advance
  //   3. Start of components that have not started
  //   4. zero or more fixed steps, each: FixedUpdate of every active
  //      component, the physics step with its contact callbacks, then the
  //      coroutines waiting for the fixed step
  //   5. Start of components added meanwhile, then Update
  //   6. coroutines
  //   7. animation, then OnAnimatorIK
  //   8. LateUpdate
  //   9. rendering
  //  10. end-of-frame destruction
  void Frame(float realDeltaTime);
  int fixedStepsLastFrame() const { return fixedStepsLastFrame_; }

  // Frame costs for the counters (--stats): off unless asked, so a headless
  // match reads no clocks. Seconds since the last ResetProfile.
  void SetProfiling(bool on) { profiling_ = on; }
  double profiledFrameSeconds() const { return profileFrame_; }
  double profiledSystemSeconds(const EngineSystem* system) const;
  void ResetProfile();
  static constexpr int kMaxFixedStepsPerFrame = 20;

  // The per-frame hooks, each with a list of the started, live components
  // that want it, in registration order.
  enum Hook { kFixedUpdate, kUpdate, kAnimatorIK, kLateUpdate, kHookCount };

  // Lifecycle plumbing used by GameObject and Component.
  void Register(Component* c);
  void Unregister(Component* c);
  // A component just enabled that has not started yet.
  void QueueStart(Component* c);
  void QueueDestroy(GameObject* object);
  void QueueDestroy(Component* component);
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);
  // Puts a started component into the hook lists while it is active and
  // enabled, and takes it out while it is not; called on every such change.
  void SyncHooks(Component* c);
  // A component leaves the list of `hook` at once, even in the middle of a
  // loop over it (one that found it has nothing to do there, for good).
  void DropHook(Component* c, Hook hook);
  void RunPendingStarts();
  void FlushDestroyed();
  int componentCount() const;

 private:
  // A loop over one hook list in progress, on the stack of the loop that
  // runs it; a component joining the list meanwhile moves it so that no one
  // is called twice or skipped.
  struct HookLoop {
    int hook;
    std::size_t index;
    std::size_t end;
    std::uint64_t orderLimit;  // components registered from here on wait for the next loop
    HookLoop* outer;           // the loop this one runs inside, if any
  };

  template <typename Fn>
  void ForEachLive(Hook hook, Fn&& call);
  void JoinHooks(Component* c);
  void LeaveHooks(Component* c);
  void CompactLists();
  void ReleaseObject(GameObject* object);

  static inline World* current_ = nullptr;
  std::unique_ptr<SceneManager> scenes_;
  CoroutineScheduler coroutines_;
  std::vector<EngineSystem*> systems_;
  int componentCount_ = 0;  // registered and not yet destroyed
  struct HookEntry {
    Component* component;  // null once unregistered or no longer wanting the hook
    std::uint64_t order;
  };
  std::vector<HookEntry> hooks_[kHookCount];
  HookLoop* innermostLoop_ = nullptr;
  std::uint64_t nextOrder_ = 0;
  std::vector<Component*> pendingStart_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  double fixedAccumulator_ = 0.0;
  int fixedStepsLastFrame_ = 0;
  bool listsDirty_ = false;
  bool profiling_ = false;
  double profileFrame_ = 0.0;
  std::vector<double> profileSystems_;  // by place in systems_
  template <typename Call>
  void ForEachSystem(Call&& call);
};

}  // namespace engine
