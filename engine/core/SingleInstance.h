#pragma once
// A single-instance manager's place in its static slot (the `Instance` or
// `Ins` the rest of the code reads), held as a member of the manager:
//
//   static inline SoundMger* Ins = nullptr;
//   engine::SingleInstance<SoundMger> instance_{Ins, this};
//
// The manager says when it registers and who wins: KeepFirst() leaves a slot
// that is already taken alone (a second copy stays unregistered), Take() makes
// the newest one the instance. Release() empties the slot only while it still
// names this manager, so a copy on its way out never unregisters the one in
// use; the member's destruction releases too, for a manager freed without
// its OnDestroy.
namespace engine {

template <typename T>
class SingleInstance {
 public:
  SingleInstance(T*& slot, T* self) : slot_(slot), self_(self) {}
  ~SingleInstance() { Release(); }
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  void KeepFirst() {
    if (!slot_) slot_ = self_;
  }
  void Take() { slot_ = self_; }
  void Release() {
    if (slot_ == self_) slot_ = nullptr;
  }
  bool registered() const { return slot_ == self_; }

 private:
  T*& slot_;
  T* self_;
};

}  // namespace engine
