#pragma once
// Weak handles to engine objects. A Ref reads as empty once its target has
// been destroyed, so a component never follows a dangling pointer.
#include <memory>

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

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      life_ = static_cast<const RefTarget*>(target)->Life();
      ptr_ = target;
    }
  }
  template <typename U>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return (life_ && life_->target) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }

 private:
  std::shared_ptr<LifeToken> life_;
  T* ptr_ = nullptr;
};

}  // namespace engine
