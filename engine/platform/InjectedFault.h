#pragma once
// A seam for tests to make a write or read fail as a full disk or a locked
// store would: the check asks whether the named target should fail now.
// Empty, it costs one lock and a test of an empty function.
#include <functional>
#include <mutex>
#include <string>

namespace engine {

class InjectedFault {
 public:
  using Check = std::function<bool(const std::string& target)>;
  void Set(Check check) {
    std::lock_guard lock(mutex_);
    check_ = std::move(check);
  }
  bool Hits(const std::string& target) {
    std::lock_guard lock(mutex_);
    return check_ && check_(target);
  }

 private:
  std::mutex mutex_;
  Check check_;
};

}  // namespace engine
