#pragma once
// Raised when saved data cannot be built or read back: nothing to save,
// nothing to load, a wrong key, damaged bytes or text. The save manager
// catches it, keeps the damaged value aside and carries on.
#include <stdexcept>
#include <string>

namespace game {

class SaveDataError : public std::runtime_error {
 public:
  explicit SaveDataError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace game
