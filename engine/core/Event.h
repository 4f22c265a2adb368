#pragma once
// Typed multicast events. Callbacks run synchronously in the order they were
// added. A callback added during a raise is first called by the next raise;
// one removed during a raise is never called again, not even later in the
// same raise, since whatever it points at may be gone by then. Raising an
// empty event does nothing. A Subscription removes its callback when
// destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventStateBase {
  virtual ~EventStateBase() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& o) noexcept : state_(std::move(o.state_)), id_(o.id_) { o.id_ = 0; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      state_ = std::move(o.state_);
      id_ = o.id_;
      o.id_ = 0;
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (id_ != 0) {
      if (auto s = state_.lock()) s->Remove(id_);
    }
    state_.reset();
    id_ = 0;
  }
  bool Active() const { return id_ != 0 && !state_.expired(); }

 private:
  std::weak_ptr<detail::EventStateBase> state_;
  std::uint64_t id_ = 0;
};

template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Callback cb) {
    const std::uint64_t id = state_->Add(std::move(cb));
    return Subscription(state_, id);
  }

  void Raise(Args... args) {
    State& s = *state_;
    // Keep the state alive even if the owner of the event dies mid-raise.
    std::shared_ptr<State> keep = state_;
    const std::size_t count = s.slots.size();
    ++s.raising;
    for (std::size_t i = 0; i < count; ++i) {
      Slot* slot = s.slots[i].get();
      // Removed earlier in this raise: its owner may already be dead.
      if (!slot->removed && slot->fn) slot->fn(args...);
    }
    if (--s.raising == 0) s.Compact();
  }

  bool Empty() const {
    for (auto& slot : state_->slots)
      if (!slot->removed) return false;
    return true;
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (auto& slot : state_->slots)
      if (!slot->removed) ++n;
    return n;
  }
  void Clear() {
    for (auto& slot : state_->slots) slot->removed = true;
    if (state_->raising == 0) state_->Compact();
  }

 private:
  struct Slot {
    std::uint64_t id;
    Callback fn;
    bool removed = false;
  };
  struct State final : detail::EventStateBase {
    // Slots are heap nodes so a callback keeps its address while another one
    // is appended during the raise.
    std::vector<std::unique_ptr<Slot>> slots;
    std::uint64_t nextId = 1;
    int raising = 0;

    std::uint64_t Add(Callback cb) {
      const std::uint64_t id = nextId++;
      slots.push_back(std::make_unique<Slot>(Slot{id, std::move(cb), false}));
      return id;
    }
    void Remove(std::uint64_t id) override {
      for (auto& slot : slots) {
        if (slot->id == id) slot->removed = true;
      }
      if (raising == 0) Compact();
    }
    void Compact() {
      std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return s->removed; });
    }
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
