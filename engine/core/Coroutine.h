#pragma once
// Timed sequences as C++20 coroutines. A Coroutine belongs to the component
// that started it and ends with it. Take parameters by value: a reference
// held across a wait may dangle.
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

// Awaiter::await_suspend copies these field by field: a new field goes there too.
struct WaitCondition {
  enum class Kind { None, GameTime, RealTime, NextFrame, FixedStep, Until, While };
  Kind kind = Kind::None;
  double until = 0.0;       // GameTime / RealTime deadline
  long long frame = 0;      // frame in which the wait began
  long long fixedStep = 0;  // fixed step count when the wait began
  std::function<bool()> predicate;
};

class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept {
      // Hand control straight back to an awaiting parent coroutine.
      if (auto parent = h.promise().parent) return parent;
      return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    WaitCondition wait;
    Handle parent{};
    Handle child{};
    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Coroutine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a coroutine runs it at once, as a nested sequence; the awaiting
  // one carries on when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
    handle_.promise().parent = awaiting;
    awaiting.promise().child = handle_;
    awaiting.promise().wait = {};
    return handle_;
  }
  void await_resume() noexcept {
    if (handle_ && handle_.promise().parent) handle_.promise().parent.promise().child = {};
  }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

namespace Wait {

struct Awaiter {
  WaitCondition condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h);
  void await_resume() const noexcept {}
};

Awaiter Seconds(float seconds);   // game time: slowed by the time scale
Awaiter Realtime(float seconds);  // real time: not slowed
Awaiter NextFrame();
Awaiter FixedUpdate();  // after the next physics step
Awaiter Until(std::function<bool()> predicate);
Awaiter While(std::function<bool()> predicate);

}  // namespace Wait

}  // namespace engine
