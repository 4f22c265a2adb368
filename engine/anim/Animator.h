#pragma once
// Animation controller: named int, float, bool and trigger parameters (names
// hashed once), damped float setting, states chosen from the parameter values
// by data rules, and the head and hand goals that inverse kinematics reads in
// OnAnimatorIK. Here the controller is the state machine that game code
// drives; SkeletalPose turns its state and goals into a pose when drawn.
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AvatarIKGoal { LeftHand, RightHand, LeftFoot, RightFoot };

// A state is entered when every one of its conditions holds; states are tried
// in order and the first match wins, the last state being the fallback.
struct AnimatorCondition {
  enum class Op { Equals, NotEquals, Greater, Less, IsTrue, IsFalse };
  int parameter = 0;  // hash
  Op op = Op::Equals;
  float value = 0.0f;
  int slot = -1;  // the parameter's place in the animator, found once
};

struct AnimatorState {
  std::string name;
  std::vector<AnimatorCondition> conditions;
  float length = 1.0f;  // seconds
  bool loop = true;
};

class Animator : public Component {
 public:
  static int StringToHash(std::string_view name);

  void AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue = 0.0f);
  bool HasParameter(int id) const { return Find(id) >= 0; }

  void SetFloat(int id, float value);
  // Moves toward `value` with a critically damped spring of `dampTime` seconds.
  void SetFloat(int id, float value, float dampTime, float deltaTime);
  void SetInteger(int id, int value) {
    // Set by every player every step: the place the id was last found at is
    // tried here, without a call.
    const std::uint8_t hint = findHint_[static_cast<std::uint32_t>(id) & 31u];
    if (hint < ids_.size() && ids_[hint] == id)
      Store(hint, static_cast<float>(value));
    else
      SetIntegerSlow(id, value);
  }
  void SetBool(int id, bool value);
  void SetTrigger(int id);
  void ResetTrigger(int id);
  float GetFloat(int id) const;
  int GetInteger(int id) const;
  bool GetBool(int id) const;
  bool IsTriggerSet(int id) const;

  void SetFloat(std::string_view n, float v) { SetFloat(StringToHash(n), v); }
  void SetInteger(std::string_view n, int v) { SetInteger(StringToHash(n), v); }
  void SetBool(std::string_view n, bool v) { SetBool(StringToHash(n), v); }
  void SetTrigger(std::string_view n) { SetTrigger(StringToHash(n)); }
  float GetFloat(std::string_view n) const { return GetFloat(StringToHash(n)); }
  int GetInteger(std::string_view n) const { return GetInteger(StringToHash(n)); }
  bool GetBool(std::string_view n) const { return GetBool(StringToHash(n)); }

  void AddState(AnimatorState state);
  const std::string& currentStateName() const;
  // The state shown, as a place in states(); -1 before the first evaluation.
  int currentStateIndex() const { return current_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  float normalizedTime() const;
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }

  // Goals for inverse kinematics, valid during OnAnimatorIK.
  void SetLookAtWeight(float weight) { lookAtWeight_ = weight; }
  void SetLookAtPosition(const glm::vec3& p) { lookAtPosition_ = p; }
  float lookAtWeight() const { return lookAtWeight_; }
  const glm::vec3& lookAtPosition() const { return lookAtPosition_; }
  void SetIKPositionWeight(AvatarIKGoal goal, float weight) { ikWeight_[static_cast<int>(goal)] = weight; }
  void SetIKPosition(AvatarIKGoal goal, const glm::vec3& p) { ikPosition_[static_cast<int>(goal)] = p; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return ikWeight_[static_cast<int>(goal)]; }
  glm::vec3 GetIKPosition(AvatarIKGoal goal) const { return ikPosition_[static_cast<int>(goal)]; }

  // Picks the state from the parameters and advances its clock; called by
  // the animation step of the frame. Triggers are consumed by a state change.
  void Evaluate(float deltaTime);
  // Whether a pose reads this animator's state and goals this frame, as the
  // animation step found; only then does the step advance its states. The
  // parameters are kept and read back either way.
  bool posed() const { return posed_; }
  void SetPosed(bool posed) {
    if (posed == posed_) return;
    posed_ = posed;
    posedCount_ += posed ? 1 : -1;
  }
  // How many animators are marked posed: none, and the animation step has
  // no mark to clear.
  static int PosedCount() { return posedCount_; }
  ~Animator() override;
  // Every enabled animator, for the animation step.
  static const std::vector<Animator*>& Active();

  void OnEnable() override;
  void OnDisable() override;

 private:
  // One condition as the evaluation reads it.
  struct Test {
    int slot;  // -1: a parameter the animator does not have, read as 0
    AnimatorCondition::Op op;
    float value;
  };
  // The parameter's place, or -1.
  int Find(int id) const;
  int Ensure(int id, AnimatorParameterType type);
  int Add(int id, std::string name, AnimatorParameterType type, float value);
  // Stores a value; a change marks the states that test the parameter for
  // another look at the next evaluation.
  void Store(int slot, float value) {
    const auto i = static_cast<std::size_t>(slot);
    const bool changed = values_[i] != value;
    values_[i] = value;
    if (!changed) return;
    if (i < 64)
      changedMask_ |= std::uint64_t{1} << i;
    else
      allChanged_ = true;
  }
  void SetIntegerSlow(int id, int value);
  bool Holds(const Test& t) const;
  // Takes a test's new answer into its state's count of failing tests.
  void Recheck(std::size_t test);
  void SetHolds(std::size_t state, bool holds);
  void ResolveConditions();
  void RecheckChanged();

  // The parameters, side by side by place; names only for those declared.
  std::vector<int> ids_;
  std::vector<float> values_;
  std::vector<float> velocities_;  // damping state for floats
  std::vector<AnimatorParameterType> types_;
  std::vector<std::string> names_;
  // The place each id was last found at, by its low bits.
  mutable std::uint8_t findHint_[32] = {};
  std::vector<AnimatorState> states_;
  // The states' conditions in one run, each with its state and its answer
  // at the last look, and for each parameter the tests that read it;
  // filled on resolving.
  std::vector<Test> tests_;
  std::vector<std::uint32_t> testState_;
  std::vector<std::uint8_t> testHolds_;
  std::vector<std::uint32_t> readers_;
  std::vector<std::uint32_t> firstReader_;  // per parameter, and one past the end
  // Per state the number of its tests that failed at the last look, and
  // whether it held, one bit a state.
  std::vector<std::uint32_t> failing_;
  std::vector<std::uint64_t> holds_;
  std::uint64_t changedMask_ = 0;  // parameters changed since the last look, by place
  bool allChanged_ = false;        // one beyond the mask changed
  int current_ = -1;
  std::size_t resolvedFor_ = static_cast<std::size_t>(-1);  // parameter count the slots were found for
  // The damped setter's constants, for the times they were made for (NaN:
  // none yet, never equal to a time).
  float dampFor_ = std::numeric_limits<float>::quiet_NaN();
  float dampStepFor_ = std::numeric_limits<float>::quiet_NaN();
  float dampOmega_ = 0.0f;
  float dampDecay_ = 0.0f;
  float stateTime_ = 0.0f;
  float speed_ = 1.0f;
  bool posed_ = false;
  static inline int posedCount_ = 0;
  float lookAtWeight_ = 0.0f;
  glm::vec3 lookAtPosition_{0.0f};
  float ikWeight_[4] = {0, 0, 0, 0};
  glm::vec3 ikPosition_[4] = {};
};

}  // namespace engine
