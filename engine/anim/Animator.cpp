/*
 * Keeps an animator's parameters in parallel arrays indexed by slot and chooses the current state
 * from them. The setters find or create a slot through Ensure and write through Store, which marks
 * the slot when its value really changes. Evaluate then does as little as it can: it resolves
 * every condition again after a parameter or state was added, else rechecks the tests that read
 * marked slots. Each state carries a count of failing tests, and a zero count sets its bit in
 * holds_, so choosing a state is a search for the first set bit.
 */
#include "engine/anim/Animator.h"

#include <bit>
#include <cmath>

#include "engine/core/ComponentRegistry.h"

namespace engine {
const std::vector<Animator*>& Animator::Active() { return Registry<Animator>::Items(); }
// An animator destroyed while marked posed must leave the shared count, or PosedCount would stay
// above zero with no mark left to clear.
Animator::~Animator() {
  if (posed_) --posedCount_;
}

void Animator::OnEnable() { Registry<Animator>::Add(this); }
void Animator::OnDisable() { Registry<Animator>::Remove(this); }

int Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and platforms.
  std::uint32_t h = 2166136261u;
  for (char c : name) {
    // Without the cast, bytes above 127 would be sign-extended where char is signed, and the hash
    // would differ between platforms.
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

int Animator::Find(int id) const {
  // Set and Get run many times a frame with the same few ids: try the place
  // this id was last found at before walking the list.
  std::uint8_t& hint = findHint_[static_cast<std::uint32_t>(id) & 31u];
  // The hint is only a guess: ids 5 and 37 share entry 5, so the id stored at that slot must be
  // compared before the hint is used.
  if (hint < ids_.size() && ids_[hint] == id) return hint;
  for (std::size_t i = 0; i < ids_.size(); ++i) {
    if (ids_[i] != id) continue;
    // A slot above 255 does not fit the byte, so such a parameter is found by the walk each time.
    if (i <= 0xFF) hint = static_cast<std::uint8_t>(i);
    return static_cast<int>(i);
  }
  return -1;
}

// The five arrays must grow together, as one slot indexes them all. The larger count is also what
// makes Evaluate resolve the conditions again, so the new value needs no change mark.
int Animator::Add(int id, std::string name, AnimatorParameterType type, float value) {
  ids_.push_back(id);
  values_.push_back(value);
  velocities_.push_back(0.0f);
  types_.push_back(type);
  names_.push_back(std::move(name));
  return static_cast<int>(ids_.size()) - 1;
}

void Animator::AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue) {
  const int id = StringToHash(name);
  // Declaring a known id again replaces its type and value but not its name, which stays empty if
  // a setter created the parameter first.
  if (const int slot = Find(id); slot >= 0) {
    types_[static_cast<std::size_t>(slot)] = type;
    Store(slot, defaultValue);
    return;
  }
  Add(id, std::string(name), type, defaultValue);
}

// An existing parameter keeps the type it has; `type` counts only when the slot is created.
inline int Animator::Ensure(int id, AnimatorParameterType type) {
  // Find's first guess, without the call.
  const std::uint8_t hint = findHint_[static_cast<std::uint32_t>(id) & 31u];
  if (hint < ids_.size() && ids_[hint] == id) return hint;
  if (const int slot = Find(id); slot >= 0) return slot;
  // Unknown parameters are created on first use, as a controller built from
  // data may lack one; the value is still kept for readers.
  return Add(id, {}, type, 0.0f);
}

void Animator::SetFloat(int id, float value) {
  const int slot = Ensure(id, AnimatorParameterType::Float);
  Store(slot, value);
  // Clearing the velocity makes a later damped call start from rest instead of carrying on an old
  // motion.
  velocities_[static_cast<std::size_t>(slot)] = 0.0f;
}

void Animator::SetFloat(int id, float target, float dampTime, float deltaTime) {
  const int slot = Ensure(id, AnimatorParameterType::Float);
  float& velocity = velocities_[static_cast<std::size_t>(slot)];
  if (dampTime <= 0.0f) {
    Store(slot, target);
    velocity = 0.0f;
    return;
  }
  // Critically damped smoothing, as a smooth-damp does. The spring's
  // constants depend on the two times alone, which rarely change.
  if (dampTime != dampFor_ || deltaTime != dampStepFor_) {
    const float omega = 2.0f / dampTime;
    const float x = omega * deltaTime;
    dampOmega_ = omega;
    dampDecay_ = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    dampFor_ = dampTime;
    dampStepFor_ = deltaTime;
  }
  const float omega = dampOmega_;
  const float decay = dampDecay_;
  // With dampTime 0.1 and deltaTime 0.02, omega is 20 and decay about 0.67. From 0 at rest toward
  // 1, change is -1 and temp -0.4, so the velocity becomes about 5.36 and the value 1 - 1.4 *
  // 0.67, about 0.06.
  const float change = values_[static_cast<std::size_t>(slot)] - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Store(slot, target + (change + temp) * decay);
}

void Animator::SetIntegerSlow(int id, int value) {
  Store(Ensure(id, AnimatorParameterType::Int), static_cast<float>(value));
}
void Animator::SetBool(int id, bool value) {
  Store(Ensure(id, AnimatorParameterType::Bool), value ? 1.0f : 0.0f);
}
void Animator::SetTrigger(int id) { Store(Ensure(id, AnimatorParameterType::Trigger), 1.0f); }
void Animator::ResetTrigger(int id) { Store(Ensure(id, AnimatorParameterType::Trigger), 0.0f); }

float Animator::GetFloat(int id) const {
  const int slot = Find(id);
  return slot >= 0 ? values_[static_cast<std::size_t>(slot)] : 0.0f;
}
int Animator::GetInteger(int id) const {
  const int slot = Find(id);
  // Rounds to the nearest, so a value of 1.9999 reads as 2 where a plain cast would give 1.
  return slot >= 0 ? static_cast<int>(std::lround(values_[static_cast<std::size_t>(slot)])) : 0;
}
bool Animator::GetBool(int id) const {
  const int slot = Find(id);
  return slot >= 0 && values_[static_cast<std::size_t>(slot)] != 0.0f;
}
bool Animator::IsTriggerSet(int id) const { return GetBool(id); }

void Animator::AddState(AnimatorState state) {
  states_.push_back(std::move(state));
  // No parameter count equals this value, so the next Evaluate resolves the new state's conditions
  // too.
  resolvedFor_ = static_cast<std::size_t>(-1);
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : none;
}

float Animator::normalizedTime() const {
  if (current_ < 0) return 0.0f;
  const float len = states_[static_cast<std::size_t>(current_)].length;
  return len > 0.0f ? stateTime_ / len : 0.0f;
}

// Flattens all conditions into tests_ and lists the tests by the slot they read. If state 0 tests
// slot 0 and state 1 tests slots 0 and 1, readers_ is {0, 1, 2} and firstReader_ is {0, 2, 3}:
// slot 0 owns entries 0 and 1, slot 1 owns entry 2.
void Animator::ResolveConditions() {
  tests_.clear();
  testState_.clear();
  std::vector<std::vector<std::uint32_t>> readers(ids_.size());
  for (std::size_t i = 0; i < states_.size(); ++i) {
    for (auto& c : states_[i].conditions) {
      c.slot = -1;
      for (std::size_t k = 0; k < ids_.size(); ++k)
        if (ids_[k] == c.parameter) c.slot = static_cast<int>(k);
      if (c.slot >= 0)
        readers[static_cast<std::size_t>(c.slot)].push_back(static_cast<std::uint32_t>(tests_.size()));
      tests_.push_back(Test{c.slot, c.op, c.value});
      testState_.push_back(static_cast<std::uint32_t>(i));
    }
  }
  readers_.clear();
  firstReader_.assign(1, 0);
  for (const auto& list : readers) {
    readers_.insert(readers_.end(), list.begin(), list.end());
    firstReader_.push_back(static_cast<std::uint32_t>(readers_.size()));
  }
  testHolds_.assign(tests_.size(), 0);
  failing_.assign(states_.size(), 0);
  for (std::size_t t = 0; t < tests_.size(); ++t) {
    testHolds_[t] = Holds(tests_[t]);
    if (!testHolds_[t]) ++failing_[testState_[t]];
  }
  holds_.assign((states_.size() + 63) / 64, 0);
  // A state without conditions has no failing test, so it holds at all times and hides the states
  // after it.
  for (std::size_t i = 0; i < states_.size(); ++i) SetHolds(i, failing_[i] == 0);
  // The tests were just answered from the current values, so pending marks are out of date.
  changedMask_ = 0;
  allChanged_ = false;
  resolvedFor_ = ids_.size();
}

void Animator::RecheckChanged() {
  if (allChanged_) {
    for (std::size_t t = 0; t < tests_.size(); ++t) Recheck(t);
  } else {
    // Each round takes the lowest marked slot and clears its bit. Evaluate comes here only when
    // the parameter count matches the resolved one, so firstReader_ has an entry for slot + 1.
    for (std::uint64_t mask = changedMask_; mask; mask &= mask - 1) {
      const auto slot = static_cast<std::size_t>(std::countr_zero(mask));
      for (std::uint32_t r = firstReader_[slot]; r < firstReader_[slot + 1]; ++r) Recheck(readers_[r]);
    }
  }
  changedMask_ = 0;
  allChanged_ = false;
}

inline void Animator::Recheck(std::size_t test) {
  const bool now = Holds(tests_[test]);
  // The count may move only when an answer flips; counting an unchanged answer again would make
  // failing_ drift from the true number.
  if (now == static_cast<bool>(testHolds_[test])) return;
  testHolds_[test] = now;
  const std::uint32_t state = testState_[test];
  if (now)
    --failing_[state];
  else
    ++failing_[state];
  SetHolds(state, failing_[state] == 0);
}

inline void Animator::SetHolds(std::size_t state, bool holds) {
  const std::uint64_t bit = std::uint64_t{1} << (state % 64);
  if (holds)
    holds_[state / 64] |= bit;
  else
    holds_[state / 64] &= ~bit;
}

inline bool Animator::Holds(const Test& t) const {
  const float v = t.slot >= 0 ? values_[static_cast<std::size_t>(t.slot)] : 0.0f;
  switch (t.op) {
    case AnimatorCondition::Op::Equals:
      return std::abs(v - t.value) < 1e-4f;
    case AnimatorCondition::Op::NotEquals:
      return std::abs(v - t.value) >= 1e-4f;
    case AnimatorCondition::Op::Greater:
      return v > t.value;
    case AnimatorCondition::Op::Less:
      return v < t.value;
    case AnimatorCondition::Op::IsTrue:
      return v != 0.0f;
    case AnimatorCondition::Op::IsFalse:
      return v == 0.0f;
  }
  return false;
}

void Animator::Evaluate(float deltaTime) {
  if (states_.empty()) return;
  // Parameters are only ever appended, so the slots stay valid until one is
  // added; between times only the states testing a changed parameter can
  // have changed their answer.
  if (resolvedFor_ != ids_.size())
    ResolveConditions();
  else if (changedMask_ || allChanged_)
    RecheckChanged();
  // The last state is the fallback and is chosen even when its own conditions fail.
  int chosen = static_cast<int>(states_.size()) - 1;
  for (std::size_t w = 0; w < holds_.size(); ++w) {
    if (holds_[w]) {
      // The lowest set bit is the earliest state: bit 6 of word 1 is state 70.
      chosen = static_cast<int>(w * 64) + std::countr_zero(holds_[w]);
      break;
    }
  }
  // A new state starts its clock at 0 without adding this step's time. Triggers are cleared
  // through Store, so tests on them are rechecked at the next evaluation; while the state stays
  // the same, a set trigger stays set.
  if (chosen != current_) {
    current_ = chosen;
    stateTime_ = 0.0f;
    for (std::size_t i = 0; i < types_.size(); ++i)
      if (types_[i] == AnimatorParameterType::Trigger) Store(static_cast<int>(i), 0.0f);
  } else {
    stateTime_ += deltaTime * speed_;
    const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
    // fmod leaves a time shorter than the length as it is.
    if (s.loop && s.length > 0.0f) {
      // With a length of 1, a clock of 1.2 wraps to 0.2. A looping state of zero length goes to
      // the branch below instead, which holds the clock at 0.
      if (std::abs(stateTime_) >= s.length) stateTime_ = std::fmod(stateTime_, s.length);
    } else if (stateTime_ > s.length) {
      stateTime_ = s.length;
    }
  }
}

}  // namespace engine
