#pragma once
// Weak handles to engine objects. A Ref reads as empty once its target has
// been destroyed, so a component never follows a dangling pointer.
#include <memory>
#include <utility>

namespace engine {

// Shared between an object and every Ref to it; the object clears `target`
// when it dies.
struct LifeToken {
  void* target = nullptr;
};

class RefTarget {
 public:
  RefTarget() : life_(std::make_shared<LifeToken>()) { life_->target = this; }
  RefTarget(const RefTarget&) = delete;
  RefTarget& operator=(const RefTarget&) = delete;
  virtual ~RefTarget() { life_->target = nullptr; }
  const std::shared_ptr<LifeToken>& Life() const { return life_; }

 private:
  std::shared_ptr<LifeToken> life_;
};

// The token of every empty Ref: it never has a target, so a Ref can always
// read its token without first asking whether it has one.
inline const LifeToken kNoTarget{};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      life_ = static_cast<const RefTarget*>(target)->Life();
      token_ = life_.get();
      ptr_ = target;
    }
  }
  template <typename U>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}
  Ref(const Ref&) = default;
  Ref& operator=(const Ref&) = default;
  // A Ref moved from is empty, with the empty token again.
  Ref(Ref&& o) noexcept
      : life_(std::move(o.life_)),
        token_(std::exchange(o.token_, &kNoTarget)),
        ptr_(std::exchange(o.ptr_, nullptr)) {}
  Ref& operator=(Ref&& o) noexcept {
    life_ = std::move(o.life_);
    token_ = std::exchange(o.token_, &kNoTarget);
    ptr_ = std::exchange(o.ptr_, nullptr);
    return *this;
  }

  // Read every frame by many: one load for the token, none for a test of it.
  T* Get() const { return token_->target ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    life_.reset();
    token_ = &kNoTarget;
    ptr_ = nullptr;
  }

 private:
  std::shared_ptr<LifeToken> life_;
  // What life_ holds, or kNoTarget when it holds nothing.
  const LifeToken* token_ = &kNoTarget;
  T* ptr_ = nullptr;
};

}  // namespace engine
