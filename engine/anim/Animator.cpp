#include "engine/anim/Animator.h"

#include <bit>
#include <cmath>

namespace engine {
namespace {
std::vector<Animator*>& Registry() {
  static std::vector<Animator*> list;
  return list;
}
}  // namespace

const std::vector<Animator*>& Animator::Active() { return Registry(); }
void Animator::OnEnable() { Registry().push_back(this); }
void Animator::OnDisable() { std::erase(Registry(), this); }

int Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and platforms.
  std::uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

Animator::Parameter* Animator::Find(int id) {
  for (std::size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i] == id) return &parameters_[i];
  return nullptr;
}

const Animator::Parameter* Animator::Find(int id) const {
  for (std::size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i] == id) return &parameters_[i];
  return nullptr;
}

Animator::Parameter& Animator::Add(Parameter p) {
  ids_.push_back(p.id);
  parameters_.push_back(std::move(p));
  return parameters_.back();
}

void Animator::Store(Parameter& p, float value) {
  const bool changed = p.value != value;
  p.value = value;
  if (!changed) return;
  const auto slot = static_cast<std::size_t>(&p - parameters_.data());
  if (slot < 64) changedMask_ |= std::uint64_t{1} << slot;
  else allChanged_ = true;
}

void Animator::AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue) {
  const int id = StringToHash(name);
  if (Parameter* p = Find(id)) {
    p->type = type;
    Store(*p, defaultValue);
    return;
  }
  Add(Parameter{id, std::string(name), type, defaultValue, 0.0f});
}

Animator::Parameter& Animator::Ensure(int id, AnimatorParameterType type) {
  if (Parameter* p = Find(id)) return *p;
  // Unknown parameters are created on first use, as a controller built from
  // data may lack one; the value is still kept for readers.
  return Add(Parameter{id, {}, type, 0.0f, 0.0f});
}

void Animator::SetFloat(int id, float value) {
  Parameter& p = Ensure(id, AnimatorParameterType::Float);
  Store(p, value);
  p.velocity = 0.0f;
}

void Animator::SetFloat(int id, float target, float dampTime, float deltaTime) {
  Parameter& p = Ensure(id, AnimatorParameterType::Float);
  if (dampTime <= 0.0f) {
    Store(p, target);
    p.velocity = 0.0f;
    return;
  }
  // Critically damped smoothing, as a smooth-damp does.
  const float omega = 2.0f / dampTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = p.value - target;
  const float temp = (p.velocity + omega * change) * deltaTime;
  p.velocity = (p.velocity - omega * temp) * decay;
  Store(p, target + (change + temp) * decay);
}

void Animator::SetInteger(int id, int value) {
  Store(Ensure(id, AnimatorParameterType::Int), static_cast<float>(value));
}
void Animator::SetBool(int id, bool value) { Store(Ensure(id, AnimatorParameterType::Bool), value ? 1.0f : 0.0f); }
void Animator::SetTrigger(int id) { Store(Ensure(id, AnimatorParameterType::Trigger), 1.0f); }
void Animator::ResetTrigger(int id) { Store(Ensure(id, AnimatorParameterType::Trigger), 0.0f); }

float Animator::GetFloat(int id) const {
  const Parameter* p = Find(id);
  return p ? p->value : 0.0f;
}
int Animator::GetInteger(int id) const {
  const Parameter* p = Find(id);
  return p ? static_cast<int>(std::lround(p->value)) : 0;
}
bool Animator::GetBool(int id) const {
  const Parameter* p = Find(id);
  return p && p->value != 0.0f;
}
bool Animator::IsTriggerSet(int id) const { return GetBool(id); }

void Animator::AddState(AnimatorState state) {
  states_.push_back(std::move(state));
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

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) { ikWeight_[static_cast<int>(goal)] = weight; }
void Animator::SetIKPosition(AvatarIKGoal goal, const glm::vec3& p) { ikPosition_[static_cast<int>(goal)] = p; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return ikWeight_[static_cast<int>(goal)]; }
glm::vec3 Animator::GetIKPosition(AvatarIKGoal goal) const { return ikPosition_[static_cast<int>(goal)]; }

void Animator::ResolveConditions() {
  dependents_.assign(parameters_.size(), {});
  stateHolds_.assign(states_.size(), 0);
  for (std::size_t i = 0; i < states_.size(); ++i) {
    for (auto& c : states_[i].conditions) {
      c.slot = -1;
      for (std::size_t k = 0; k < parameters_.size(); ++k)
        if (parameters_[k].id == c.parameter) c.slot = static_cast<int>(k);
      if (c.slot < 0) continue;
      auto& dependents = dependents_[static_cast<std::size_t>(c.slot)];
      if (dependents.empty() || dependents.back() != static_cast<int>(i)) dependents.push_back(static_cast<int>(i));
    }
    stateHolds_[i] = StateHolds(states_[i]);
  }
  changedMask_ = 0;
  allChanged_ = false;
  resolvedFor_ = parameters_.size();
}

void Animator::RecheckChanged() {
  if (allChanged_) {
    for (std::size_t i = 0; i < states_.size(); ++i) stateHolds_[i] = StateHolds(states_[i]);
  } else {
    for (std::uint64_t mask = changedMask_; mask; mask &= mask - 1) {
      const auto slot = static_cast<std::size_t>(std::countr_zero(mask));
      for (int i : dependents_[slot])
        stateHolds_[static_cast<std::size_t>(i)] = StateHolds(states_[static_cast<std::size_t>(i)]);
    }
  }
  changedMask_ = 0;
  allChanged_ = false;
}

bool Animator::StateHolds(const AnimatorState& s) const {
  for (const auto& c : s.conditions)
    if (!Holds(c)) return false;
  return true;
}

bool Animator::Holds(const AnimatorCondition& c) const {
  const float v = c.slot >= 0 ? parameters_[static_cast<std::size_t>(c.slot)].value : 0.0f;
  switch (c.op) {
    case AnimatorCondition::Op::Equals:
      return std::abs(v - c.value) < 1e-4f;
    case AnimatorCondition::Op::NotEquals:
      return std::abs(v - c.value) >= 1e-4f;
    case AnimatorCondition::Op::Greater:
      return v > c.value;
    case AnimatorCondition::Op::Less:
      return v < c.value;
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
  if (resolvedFor_ != parameters_.size()) ResolveConditions();
  else if (changedMask_ || allChanged_) RecheckChanged();
  int chosen = static_cast<int>(states_.size()) - 1;
  for (std::size_t i = 0; i < stateHolds_.size(); ++i) {
    if (stateHolds_[i]) {
      chosen = static_cast<int>(i);
      break;
    }
  }
  if (chosen != current_) {
    current_ = chosen;
    stateTime_ = 0.0f;
    for (auto& p : parameters_)
      if (p.type == AnimatorParameterType::Trigger) Store(p, 0.0f);
  } else {
    stateTime_ += deltaTime * speed_;
    const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
    // fmod leaves a time shorter than the length as it is.
    if (s.loop && s.length > 0.0f) {
      if (std::abs(stateTime_) >= s.length) stateTime_ = std::fmod(stateTime_, s.length);
    } else if (stateTime_ > s.length) {
      stateTime_ = s.length;
    }
  }
}

}  // namespace engine
