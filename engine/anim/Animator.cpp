#include "engine/anim/Animator.h"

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
  for (auto& p : parameters_)
    if (p.id == id) return &p;
  return nullptr;
}

const Animator::Parameter* Animator::Find(int id) const {
  for (auto& p : parameters_)
    if (p.id == id) return &p;
  return nullptr;
}

void Animator::AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue) {
  const int id = StringToHash(name);
  if (Parameter* p = Find(id)) {
    p->type = type;
    p->value = defaultValue;
    return;
  }
  parameters_.push_back(Parameter{id, std::string(name), type, defaultValue, 0.0f});
}

Animator::Parameter& Animator::Ensure(int id, AnimatorParameterType type) {
  if (Parameter* p = Find(id)) return *p;
  // Unknown parameters are created on first use, as a controller built from
  // data may lack one; the value is still kept for readers.
  parameters_.push_back(Parameter{id, {}, type, 0.0f, 0.0f});
  return parameters_.back();
}

void Animator::SetFloat(int id, float value) {
  Parameter& p = Ensure(id, AnimatorParameterType::Float);
  p.value = value;
  p.velocity = 0.0f;
}

void Animator::SetFloat(int id, float target, float dampTime, float deltaTime) {
  Parameter& p = Ensure(id, AnimatorParameterType::Float);
  if (dampTime <= 0.0f) {
    p.value = target;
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
  p.value = target + (change + temp) * decay;
}

void Animator::SetInteger(int id, int value) { Ensure(id, AnimatorParameterType::Int).value = static_cast<float>(value); }
void Animator::SetBool(int id, bool value) { Ensure(id, AnimatorParameterType::Bool).value = value ? 1.0f : 0.0f; }
void Animator::SetTrigger(int id) { Ensure(id, AnimatorParameterType::Trigger).value = 1.0f; }
void Animator::ResetTrigger(int id) { Ensure(id, AnimatorParameterType::Trigger).value = 0.0f; }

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
  for (auto& state : states_)
    for (auto& c : state.conditions) {
      c.slot = -1;
      for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].id == c.parameter) c.slot = static_cast<int>(i);
    }
  resolvedFor_ = parameters_.size();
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
  // Parameters are only ever appended, so the slots stay valid until one is added.
  if (resolvedFor_ != parameters_.size()) ResolveConditions();
  int chosen = static_cast<int>(states_.size()) - 1;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    bool all = true;
    for (const auto& c : states_[i].conditions) all = all && Holds(c);
    if (all) {
      chosen = static_cast<int>(i);
      break;
    }
  }
  if (chosen != current_) {
    current_ = chosen;
    stateTime_ = 0.0f;
    for (auto& p : parameters_)
      if (p.type == AnimatorParameterType::Trigger) p.value = 0.0f;
  } else {
    stateTime_ += deltaTime * speed_;
    const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
    if (s.loop && s.length > 0.0f) stateTime_ = std::fmod(stateTime_, s.length);
    else if (stateTime_ > s.length) stateTime_ = s.length;
  }
}

}  // namespace engine
