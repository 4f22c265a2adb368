#pragma once
// Runs the coroutines of every component at their points in the frame.
#include <cstdint>
#include <vector>

#include "engine/core/Coroutine.h"

namespace engine {

class Component;

class CoroutineScheduler {
 public:
  struct Id {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
  };

  ~CoroutineScheduler();

  // Runs the coroutine up to its first wait, then keeps it until it ends.
  Id Start(Component* owner, Coroutine coroutine);
  void StopAll(Component* owner);
  void Stop(Id id);
  bool IsRunning(Id id) const;
  int CountFor(const Component* owner) const;
  int Count() const;

  // Resumes the coroutines whose wait is over. `fixedPhase` selects the
  // waits for the fixed step; the frame phase takes every other kind.
  void Tick(bool fixedPhase) {
    // Only a wait for the fixed step can end in the fixed phase.
    if (fixedPhase && fixedWaiters_ == 0) return;
    ResumeReady(fixedPhase);
  }
  void OnFixedStep() { ++fixedSteps_; }
  long long FixedSteps() const { return fixedSteps_; }
  void Clear();

 private:
  struct Entry {
    std::uint64_t id;
    Component* owner;
    Coroutine::Handle root;
    bool running = false;
    bool stopped = false;
  };
  static Coroutine::Handle Leaf(Coroutine::Handle root);
  bool Ready(const WaitCondition& w, bool fixedPhase) const;
  void Resume(std::size_t index);
  void ResumeReady(bool fixedPhase);
  void Compact();

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  long long fixedSteps_ = 0;
  int ticking_ = 0;
  int resuming_ = 0;    // coroutines running now, each holding its index
  bool ended_ = false;  // an entry is over and waits to be compacted away
  // At least the number of coroutines waiting for the fixed step: none, and
  // the fixed phase has nothing to look at.
  int fixedWaiters_ = 0;
};

}  // namespace engine
