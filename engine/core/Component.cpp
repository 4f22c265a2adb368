/*
 * Connects a component to the world: the default per-frame hooks, switching on and off, and
 * coroutines, which go to the world's scheduler with the component as their owner. A hook that is
 * not overridden reaches its default here, which clears the matching wants flag and has the world
 * drop the component from that list.
 */
#include "engine/core/Component.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

void Component::FixedUpdate() {
  wantsFixedUpdate_ = false;
  if (World* w = World::TryCurrent()) w->DropHook(this, World::kFixedUpdate);
}

// An override must not call this base version, since that would drop the component from the update
// list.
void Component::Update() {
  wantsUpdate_ = false;
  if (World* w = World::TryCurrent()) w->DropHook(this, World::kUpdate);
}

void Component::LateUpdate() {
  wantsLateUpdate_ = false;
  if (World* w = World::TryCurrent()) w->DropHook(this, World::kLateUpdate);
}

void Component::OnAnimatorIK(int /*layer*/) {
  wantsAnimatorIK_ = false;
  if (World* w = World::TryCurrent()) w->DropHook(this, World::kAnimatorIK);
}

const std::string& Component::name() const {
  static const std::string empty;
  return owner_ ? owner_->name() : empty;
}

const std::string& Component::tag() const {
  static const std::string empty;
  return owner_ ? owner_->tag() : empty;
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Comes before the early return below, so the world hears of the change even while the object is
  // inactive.
  if (started_) World::Current().SyncHooks(this);
  if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) return;
  if (value && !enabledCalled_) {
    // Set before the callback, so a SetEnabled(false) made inside OnEnable still gets its
    // OnDisable.
    enabledCalled_ = true;
    if (!started_) World::Current().QueueStart(this);
    OnEnable();
  } else if (!value && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

CoroutineScheduler::Id Component::StartCoroutine(Coroutine coroutine) {
  const bool canRun = owner_ && owner_->activeInHierarchy() && !destroyed_;
  QUENZA_ASSERT(canRun,
                "StartCoroutine on a component whose object is inactive or destroyed: it would end at once; "
                "start it from OnEnable or Start, or activate the object first");
  // Reached where asserts are compiled out. The caller gets an Id that tests false, and the
  // coroutine's frame is freed without having run.
  if (!canRun) {
    Log::Warn("coroutine not started: '{}' is inactive", name());
    return {};
  }
  return World::Current().coroutines().Start(this, std::move(coroutine));
}

void Component::StopCoroutine(CoroutineScheduler::Id id) { World::Current().coroutines().Stop(id); }

void Component::StopAllCoroutines() { World::Current().coroutines().StopAll(this); }

}  // namespace engine
