/*
 * Stores what each coroutine waits for and resumes it once that has come. An Awaiter writes its
 * condition into the promise of the waiting coroutine; on a tick the scheduler goes from each root
 * to its innermost child, tests the condition there and resumes that child. The scheduler owns the
 * root frames and destroys them when they end or are stopped. A resumed coroutine may start or
 * stop others, so finished entries keep their slots until Compact can erase them without shifting
 * an index in use.
 */
#include "engine/core/Coroutine.h"

#include <exception>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// The exception is logged and goes no further. The coroutine then reaches its final suspend, so an
// awaiting parent carries on as if the child had ended normally.
void Coroutine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("coroutine ended by exception: {}", e.what());
  } catch (...) {
    Log::Error("coroutine ended by an unknown exception");
  }
}

namespace Wait {

void Awaiter::await_suspend(Coroutine::Handle h) {
  // Field by field: most waits have no predicate on either side to move.
  WaitCondition& wait = h.promise().wait;
  wait.kind = condition.kind;
  wait.until = condition.until;
  wait.frame = Time::frameCount;
  wait.fixedStep = condition.fixedStep;
  if (World* w = World::TryCurrent()) wait.fixedStep = w->coroutines().FixedSteps();
  // Turns a length into a deadline: Seconds(2) awaited at time 10 gives until = 12.
  if (wait.kind == WaitCondition::Kind::GameTime) wait.until += Time::time;
  if (wait.kind == WaitCondition::Kind::RealTime) wait.until += Time::unscaledTime;
  // An empty predicate is moved in as well when the promise still holds one from an earlier wait,
  // which clears it.
  if (condition.predicate || wait.predicate) wait.predicate = std::move(condition.predicate);
}

Awaiter Seconds(float seconds) {
  return Awaiter{WaitCondition{WaitCondition::Kind::GameTime, static_cast<double>(seconds), 0, 0, {}}};
}
Awaiter Realtime(float seconds) {
  return Awaiter{WaitCondition{WaitCondition::Kind::RealTime, static_cast<double>(seconds), 0, 0, {}}};
}
Awaiter NextFrame() { return Awaiter{WaitCondition{WaitCondition::Kind::NextFrame, 0, 0, 0, {}}}; }
Awaiter FixedUpdate() { return Awaiter{WaitCondition{WaitCondition::Kind::FixedStep, 0, 0, 0, {}}}; }
Awaiter Until(std::function<bool()> predicate) {
  return Awaiter{WaitCondition{WaitCondition::Kind::Until, 0, 0, 0, std::move(predicate)}};
}
Awaiter While(std::function<bool()> predicate) {
  return Awaiter{WaitCondition{WaitCondition::Kind::While, 0, 0, 0, std::move(predicate)}};
}

}  // namespace Wait

CoroutineScheduler::~CoroutineScheduler() { Clear(); }

void CoroutineScheduler::Clear() {
  for (auto& e : entries_) {
    if (e.root && !e.running) e.root.destroy();
    e.root = {};
  }
  entries_.clear();
  ended_ = false;
  fixedWaiters_ = 0;
}

Coroutine::Handle CoroutineScheduler::Leaf(Coroutine::Handle root) {
  // If the root awaits a child that awaits a grandchild, this returns the grandchild, the one
  // actually suspended on a wait.
  Coroutine::Handle h = root;
  while (h.promise().child) h = h.promise().child;
  return h;
}

CoroutineScheduler::Id CoroutineScheduler::Start(Component* owner, Coroutine coroutine) {
  Coroutine::Handle h = coroutine.Release();
  if (!h) return {};
  const std::uint64_t id = nextId_++;
  entries_.push_back(Entry{id, owner, h});
  Resume(entries_.size() - 1);
  // During a tick ResumeReady is walking entries_ by index, so compaction is left to the end of
  // that tick.
  if (ticking_ == 0) Compact();
  return Id{id};
}

void CoroutineScheduler::Resume(std::size_t index) {
  Coroutine::Handle leaf = Leaf(entries_[index].root);
  entries_[index].running = true;
  ++resuming_;
  leaf.resume();  // may start more coroutines: entries_ can grow here
  --resuming_;
  // Looked up again after the resume, because a reference taken before it would dangle if entries_
  // had reallocated.
  Entry& e = entries_[index];
  e.running = false;
  if (e.stopped || e.root.done()) {
    // A child awaited as a temporary lives in its parent's frame, so destroying the root frees it
    // too.
    e.root.destroy();
    e.root = {};
    e.stopped = true;
    ended_ = true;
  } else if (Leaf(e.root).promise().wait.kind == WaitCondition::Kind::FixedStep) {
    ++fixedWaiters_;
  }
}

// Asked of every coroutine twice a frame: inline in Tick.
inline bool CoroutineScheduler::Ready(const WaitCondition& w, bool fixedPhase) const {
  using K = WaitCondition::Kind;
  // A wait begun at step count 7 ends in the fixed phase once the count is 8.
  if (w.kind == K::FixedStep) return fixedPhase && fixedSteps_ > w.fixedStep;
  if (fixedPhase) return false;
  // Every frame-phase wait lasts at least until the next frame.
  if (Time::frameCount <= w.frame) return false;
  switch (w.kind) {
    case K::None:
    case K::NextFrame:
      return true;
    case K::GameTime:
      return Time::time >= w.until - 1e-9;
    case K::RealTime:
      return Time::unscaledTime >= w.until - 1e-9;
    case K::Until:
      // A missing predicate ends the wait, for Until and While alike, instead of holding the
      // coroutine forever.
      return !w.predicate || w.predicate();
    case K::While:
      return !w.predicate || !w.predicate();
    case K::FixedStep:
      break;
  }
  return false;
}

void CoroutineScheduler::ResumeReady(bool fixedPhase) {
  ++ticking_;
  // Counted afresh: those still waiting here, the rest as Resume leaves them.
  if (fixedPhase) fixedWaiters_ = 0;
  // Coroutines started during this pass have already run to their first wait, so they are left for
  // a later tick.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].stopped || !entries_[i].root) continue;
    const WaitCondition& wait = Leaf(entries_[i].root).promise().wait;
    if (Ready(wait, fixedPhase))
      Resume(i);
    else if (fixedPhase && wait.kind == WaitCondition::Kind::FixedStep)
      ++fixedWaiters_;
  }
  if (--ticking_ == 0) Compact();
}

void CoroutineScheduler::StopAll(Component* owner) {
  for (auto& e : entries_) {
    if (e.owner != owner || e.stopped) continue;
    e.stopped = true;
    // A coroutine that stops itself cannot have its frame destroyed while it executes. It is only
    // marked here, and Resume destroys it when control comes back.
    if (!e.running && e.root) {
      e.root.destroy();
      e.root = {};
      ended_ = true;
    }
  }
  if (ticking_ == 0) Compact();
}

void CoroutineScheduler::Stop(Id id) {
  for (auto& e : entries_) {
    if (e.id != id.value || e.stopped) continue;
    e.stopped = true;
    if (!e.running && e.root) {
      e.root.destroy();
      e.root = {};
      ended_ = true;
    }
  }
  if (ticking_ == 0) Compact();
}

// False for an entry already compacted away and for a default Id, since real ids start at 1.
bool CoroutineScheduler::IsRunning(Id id) const {
  for (const auto& e : entries_)
    if (e.id == id.value) return !e.stopped;
  return false;
}

int CoroutineScheduler::CountFor(const Component* owner) const {
  int n = 0;
  for (const auto& e : entries_)
    if (e.owner == owner && !e.stopped) ++n;
  return n;
}

int CoroutineScheduler::Count() const {
  int n = 0;
  for (const auto& e : entries_)
    if (!e.stopped) ++n;
  return n;
}

void CoroutineScheduler::Compact() {
  // When this returns early for a running coroutine, ended_ stays set, so a later call does the
  // erasing.
  if (!ended_ || resuming_ > 0) return;  // a resumed coroutine still holds its index
  std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.root; });
  ended_ = false;
}

}  // namespace engine
