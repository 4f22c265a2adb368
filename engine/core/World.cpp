/*
 * Drives one engine frame and carries components and objects from registration to destruction.
 * Registration gives a component its order number, a queued Start makes it eligible for the hook
 * lists, and Frame walks those sorted lists between the calls to the systems and the coroutines.
 * Hooks may enable, disable or destroy components while a list is being walked, so leaving a list
 * only blanks the entry, joining one adjusts the running loops, and blank entries are swept out at
 * the end of the frame. Queued destruction also waits for that point, while DestroyImmediate acts
 * at once.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
World::World() {
  assert(!current_ && "only one World may exist at a time");
  current_ = this;
  Time::Reset();
  scenes_ = std::make_unique<SceneManager>();
}

// current_ is cleared last, so hooks that run during this teardown can still reach
// World::Current().
World::~World() {
  scenes_->DestroyAll();
  FlushDestroyed();
  coroutines_.Clear();
  scenes_.reset();
  current_ = nullptr;
}

World& World::Current() {
  assert(current_ && "no engine World exists");
  return *current_;
}

// Systems are called in the order they were added; adding one a second time changes nothing.
void World::AddSystem(EngineSystem* system) {
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void World::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

// Numbers only grow and are not reused, so they serve both as the sort key of the hook lists and
// as the test for what was registered after a loop began.
void World::Register(Component* c) {
  c->order_ = nextOrder_++;
  ++componentCount_;
}

void World::QueueStart(Component* c) {
  // Objects switched on and off within a frame must not pile up here.
  if (c->startQueued_) return;
  c->startQueued_ = true;
  pendingStart_.push_back(c);
}

void World::Unregister(Component* c) {
  --componentCount_;
  // Slots are blanked rather than erased because RunPendingStarts may be walking this vector by
  // index.
  for (auto& slot : pendingStart_)
    if (slot == c) slot = nullptr;
  LeaveHooks(c);
  c->inHooks_ = false;
}

// inHooks_ holds the last state applied, so repeated calls with no real change cannot insert a
// second entry.
void World::SyncHooks(Component* c) {
  const bool live = c->started_ && c->isActiveAndEnabled();
  if (live == c->inHooks_) return;
  c->inHooks_ = live;
  if (live)
    JoinHooks(c);
  else
    LeaveHooks(c);
}

void World::LeaveHooks(Component* c) {
  for (int h = 0; h < kHookCount; ++h) DropHook(c, static_cast<Hook>(h));
}

void World::DropHook(Component* c, Hook hook) {
  auto& list = hooks_[hook];
  // Blanked entries keep their order, so the list stays sorted for this binary search. A component
  // that left and rejoined before the sweep has two entries of equal order, one blank and one
  // live, hence the walk over the whole range.
  auto range = std::equal_range(list.begin(), list.end(), HookEntry{nullptr, c->order_},
                                [](const HookEntry& a, const HookEntry& b) { return a.order < b.order; });
  for (auto it = range.first; it != range.second; ++it) {
    if (it->component != c) continue;
    it->component = nullptr;
    listsDirty_ = true;
  }
}

int World::componentCount() const { return componentCount_; }

void World::RunPendingStarts() {
  if (pendingStart_.empty()) return;
  // Start may enable more components, which land at the back and start in
  // this pass. One switched off meanwhile is queued again when it comes back.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    pendingStart_[i] = nullptr;
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    // Marked started and put in the lists before Start runs, so a Start that switches its own
    // component off finds it there to be taken out. Nothing touches c after Start, which may have
    // destroyed it.
    c->started_ = true;
    SyncHooks(c);
    c->Start();
  }
  pendingStart_.clear();
}

void World::JoinHooks(Component* c) {
  const bool wants[kHookCount] = {c->wantsFixedUpdate(), c->wantsUpdate(), c->wantsAnimatorIK(),
                                  c->wantsLateUpdate()};
  for (int h = 0; h < kHookCount; ++h) {
    if (!wants[h]) continue;
    auto& list = hooks_[h];
    const auto at = std::upper_bound(list.begin(), list.end(), c->order_,
                                     [](std::uint64_t order, const HookEntry& e) { return order < e.order; });
    const std::size_t p = static_cast<std::size_t>(at - list.begin());
    list.insert(at, HookEntry{c, c->order_});
    // A loop over this list keeps its place; the newcomer is called in it
    // only if it was registered before the loop began and sits ahead.
    for (HookLoop* loop = innermostLoop_; loop; loop = loop->outer) {
      if (loop->hook != h) continue;
      // With index 2 and end 5, an insert at 1 or 2 moves the running entry to 3 and the end to 6,
      // and the newcomer is not called in this loop. An insert at 4 of an older component only
      // moves the end to 6, so it is still reached. One numbered at or above orderLimit sorts
      // behind the end and waits.
      if (p <= loop->index) {
        ++loop->index;
        ++loop->end;
      } else if (c->order_ < loop->orderLimit) {
        ++loop->end;
      }
    }
  }
}

template <typename Fn>
void World::ForEachLive(Hook hook, Fn&& call) {
  // Place and end live in the linked HookLoop so that JoinHooks can move them during a call. The
  // list is indexed afresh each time because an insert may reallocate it.
  auto& list = hooks_[hook];
  HookLoop loop{hook, 0, list.size(), nextOrder_, innermostLoop_};
  innermostLoop_ = &loop;
  // Unlinked however the loop ends, so no pointer to it outlives it.
  struct Unlink {
    HookLoop*& innermost;
    HookLoop* outer;
    ~Unlink() { innermost = outer; }
  } unlink{innermostLoop_, loop.outer};
  while (loop.index < loop.end) {
    // Whatever is switched off, deactivated, destroyed or done with this hook
    // leaves the list at once (SyncHooks, Unregister, DropHook), so an entry
    // still there is live and wants the call.
    if (Component* c = list[loop.index].component) call(c);
    ++loop.index;
  }
}

double World::profiledSystemSeconds(const EngineSystem* system) const {
  // A system added since the last measurement may have no slot yet and reads as zero.
  for (std::size_t i = 0; i < systems_.size() && i < profileSystems_.size(); ++i)
    if (systems_[i] == system) return profileSystems_[i];
  return 0.0;
}

void World::ResetProfile() {
  profileFrame_ = 0.0;
  profileSystems_.assign(systems_.size(), 0.0);
}

template <typename Call>
void World::ForEachSystem(Call&& call) {
  if (!profiling_) {
    for (auto* s : systems_) call(s);
    return;
  }
  if (profileSystems_.size() != systems_.size()) profileSystems_.resize(systems_.size(), 0.0);
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    const auto start = std::chrono::steady_clock::now();
    call(systems_[i]);
    profileSystems_[i] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
}

void World::Frame(float realDeltaTime) {
  const auto frameStart =
      profiling_ ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
  ++Time::frameCount;
  Time::unscaledDeltaTime = realDeltaTime;
  Time::unscaledTime += realDeltaTime;
  // A real frame of 0.5 s at timeScale 1 counts as 1/3 s of game time, while the unscaled values
  // keep the full 0.5.
  Time::deltaTime = std::min(realDeltaTime, Time::kMaximumDeltaTime) * Time::timeScale;
  Time::time += Time::deltaTime;

  ForEachSystem([](EngineSystem* s) { s->OnInput(); });
  scenes_->Update();
  RunPendingStarts();

  fixedAccumulator_ += Time::deltaTime;
  int steps = 0;
  const float frameDelta = Time::deltaTime;
  // Time left over carries into the next frame: with 0.02 steps and 0.05 frames, the first runs
  // two steps and keeps 0.01, the next runs three. The small tolerance keeps a rounding shortfall
  // from putting a due step off by a frame.
  while (Time::fixedDeltaTime > 0.0f && fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime &&
         steps < kMaxFixedStepsPerFrame) {
    const float dt = Time::fixedDeltaTime;
    fixedAccumulator_ -= dt;
    Time::fixedTime += dt;
    Time::inFixedTimeStep = true;
    // Code run inside the step reads the step length as deltaTime; the frame's value is put back
    // before Update.
    Time::deltaTime = dt;
    ForEachLive(kFixedUpdate, [](Component* c) { c->FixedUpdate(); });
    ForEachSystem([dt](EngineSystem* s) { s->OnFixedStep(dt); });
    coroutines_.OnFixedStep();
    coroutines_.Tick(true);
    Time::deltaTime = frameDelta;
    Time::inFixedTimeStep = false;
    ++steps;
  }
  // At the step limit the backlog is cut to one step at most, so a slow frame does not burden the
  // following ones. With 0.01 steps and a 1/3 s frame, 20 steps use 0.2 and the remaining 0.133
  // shrinks to 0.01.
  if (steps == kMaxFixedStepsPerFrame)
    fixedAccumulator_ = std::min<double>(fixedAccumulator_, Time::fixedDeltaTime);
  fixedStepsLastFrame_ = steps;

  RunPendingStarts();
  ForEachLive(kUpdate, [](Component* c) { c->Update(); });
  coroutines_.Tick(false);
  ForEachSystem([](EngineSystem* s) { s->OnAnimate(); });
  ForEachLive(kAnimatorIK, [](Component* c) { c->OnAnimatorIK(0); });
  ForEachLive(kLateUpdate, [](Component* c) { c->LateUpdate(); });
  ForEachSystem([](EngineSystem* s) { s->OnRender(); });
  if (!destroyComponents_.empty() || !destroyObjects_.empty()) FlushDestroyed();
  CompactLists();
  if (profiling_)
    profileFrame_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
}

void World::CompactLists() {
  // Erasing under a running loop would shift entries past its index, so the sweep waits until none
  // is active.
  if (!listsDirty_ || innermostLoop_) return;
  for (auto& list : hooks_) std::erase_if(list, [](const HookEntry& e) { return !e.component; });
  listsDirty_ = false;
}

void World::QueueDestroy(GameObject* object) {
  if (!object || object->destroyRequested_) return;
  object->destroyRequested_ = true;
  destroyObjects_.emplace_back(object);
}

void World::QueueDestroy(Component* component) {
  if (!component || component->destroyed_) return;
  destroyComponents_.emplace_back(component);
}

void World::FlushDestroyed() {
  // Destroy hooks may queue more; keep going until nothing is left.
  while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
    // The batch is moved out first, since hooks called below may append to the member list while
    // this one is walked.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : components)
      if (Component* c = ref.Get()) DestroyImmediate(c);
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& ref : objects)
      if (GameObject* o = ref.Get()) DestroyImmediate(o);
  }
}

void World::DestroyImmediate(Component* c) {
  if (!c || c->destroyed_) return;
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  // Set before OnDestroy, so a destroy request for the same component from inside that hook
  // returns at once.
  c->destroyed_ = true;
  if (c->awoken_) c->OnDestroy();
  coroutines_.StopAll(c);
  Unregister(c);
  GameObject* owner = c->owner_;
  if (!owner) return;
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(),
                         [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  // Erasing the owning pointer frees the component, so this has to follow everything that still
  // reads c.
  if (it != list.end()) list.erase(it);
}

namespace {
// Parents come before their children, which puts the subtree's root at the front.
void CollectSubtree(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (Transform* c : o->transform().children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

// Works in passes over the whole subtree: every OnDisable comes before the first OnDestroy, and
// systems hear of each object before the root is released. Refs are looked up again in each pass
// because a hook may already have freed an object, and components are walked by index because a
// hook may add some.
void World::DestroyImmediate(GameObject* object) {
  if (!object) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
  for (auto& ref : refs) {
    GameObject* o = ref.Get();
    if (!o) continue;
    o->destroyRequested_ = true;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
    }
  }
  for (auto& ref : refs) {
    GameObject* o = ref.Get();
    if (!o) continue;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
      coroutines_.StopAll(c);
      Unregister(c);
    }
  }
  for (auto& ref : refs)
    if (GameObject* o = ref.Get())
      for (auto* s : systems_) s->OnObjectDestroyed(o);
  if (GameObject* root = refs.front().Get()) {
    // Unlinked first so the surviving parent keeps no pointer to a freed child.
    root->transform_.DetachFromParent();
    ReleaseObject(root);
  }
}

void World::ReleaseObject(GameObject* object) {
  // Children first, so each object is freed with no live links.
  const std::vector<Transform*> children = object->transform_.children();
  for (Transform* c : children) {
    c->parent_ = nullptr;
    ReleaseObject(c->gameObject());
  }
  object->transform_.children_.clear();
  if (Scene* scene = object->scene_) {
    std::unique_ptr<GameObject> owned = scene->Release(object);
    owned.reset();
  }
}

}  // namespace engine
