/*
 * Drives an Animator by hand and checks what it stores, how a damped float moves and which state
 * it settles on. Parameters are set first, Evaluate then picks the state, and the state name is
 * read back; without an Evaluate call a new value has no chance to change the state. The random
 * suite keeps a second copy of the conditions in a plain list and works out the expected state
 * from it, so the animator's choice is checked against a simple first-match search. Both fixtures
 * own a world that must exist before the object and its animator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorParameterType;

class AnimatorTest : public ::testing::Test {
 protected:
  // Must stay above animator: members are constructed in the order they are declared, and
  // GameObject::Create is called without being handed a world.
  engine::World world;
  Animator* animator = engine::GameObject::Create("body")->AddComponent<Animator>();
};

TEST_F(AnimatorTest, KeepsEveryKindOfParameter) {
  animator->AddParameter("digging", AnimatorParameterType::Int);
  animator->AddParameter("vertical", AnimatorParameterType::Float);
  animator->AddParameter("leftHand", AnimatorParameterType::Bool);
  animator->SetInteger("digging", 3);
  animator->SetFloat("vertical", 0.25f);
  animator->SetBool("leftHand", true);
  EXPECT_EQ(animator->GetInteger("digging"), 3);
  EXPECT_FLOAT_EQ(animator->GetFloat("vertical"), 0.25f);
  EXPECT_TRUE(animator->GetBool("leftHand"));
  EXPECT_EQ(animator->GetInteger(Animator::StringToHash("digging")), 3)
      << "a hashed name is the same parameter";
  // A name that was not added reads as zero instead of failing.
  EXPECT_EQ(animator->GetInteger("missing"), 0);
}

TEST_F(AnimatorTest, DampedFloatApproachesItsTargetWithoutOvershoot) {
  // The hash depends on the name alone, so the id can be taken before the parameter exists.
  const int id = Animator::StringToHash("honizontal");
  animator->AddParameter("honizontal", AnimatorParameterType::Float);
  float last = 0.0f;
  // Thirty steps of 1/60 s make 0.5 s against a damping time of 0.25 s. Comparing with the
  // previous value shows the float does not turn back on its way up.
  for (int i = 0; i < 30; ++i) {
    animator->SetFloat(id, 1.0f, 0.25f, 1.0f / 60.0f);
    const float v = animator->GetFloat(id);
    EXPECT_GE(v, last);
    EXPECT_LE(v, 1.0f);
    last = v;
  }
  EXPECT_GT(last, 0.5f) << "half a second is two damping times";
  EXPECT_LT(last, 1.0f);
  // A damping time of 0 cannot go through the spring, whose stiffness is 2 / dampTime, so the
  // value has to jump straight to the target.
  animator->SetFloat(id, 0.0f, 0.0f, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat(id), 0.0f) << "no damping time sets at once";
}

// The spring's constants are kept between calls; a new damping time or
// step must still give what the spring gives for those times.
TEST_F(AnimatorTest, DampedFloatFollowsChangesOfDampingTimeAndStep) {
  const int id = Animator::StringToHash("vertical");
  animator->AddParameter("vertical", AnimatorParameterType::Float);
  float value = 0.0f;
  float velocity = 0.0f;
  const auto spring = [&](float target, float dampTime, float dt) {
    const float omega = 2.0f / dampTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = value - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    value = target + (change + temp) * decay;
  };
  struct Call {
    float target, dampTime, dt;
  };
  // The repeated calls at both ends can reuse the spring's constants. Between them the damping
  // time, the target and the step change one at a time, and then target and step change together,
  // so constants kept for an old pair of times would show up.
  const Call calls[] = {{1.0f, 0.25f, 0.02f}, {1.0f, 0.25f, 0.02f},  {1.0f, 0.1f, 0.02f},
                        {-2.0f, 0.1f, 0.02f}, {-2.0f, 0.1f, 0.006f}, {-2.0f, 0.25f, 0.006f},
                        {0.5f, 0.25f, 0.02f}, {0.5f, 0.25f, 0.02f}};
  for (const Call& c : calls) {
    animator->SetFloat(id, c.target, c.dampTime, c.dt);
    spring(c.target, c.dampTime, c.dt);
    // Exact equality, not a tolerance: the lambda has to do the same float operations in the same
    // order as the animator. Reordering its arithmetic can break this even when the result is
    // mathematically equal.
    ASSERT_EQ(animator->GetFloat(id), value) << c.dampTime << " " << c.dt;
  }
}

TEST_F(AnimatorTest, StatesFollowParametersAndTriggersAreConsumed) {
  const int serving = Animator::StringToHash("serving");
  const int jump = Animator::StringToHash("jump");
  // Order matters here, since the first state whose conditions hold wins. Idle has no conditions
  // and therefore fits at any time, so it must be added last.
  animator->AddState(
      {"Serve", {AnimatorCondition{serving, AnimatorCondition::Op::Equals, 2.0f}}, 1.0f, false});
  animator->AddState({"Jump", {AnimatorCondition{jump, AnimatorCondition::Op::IsTrue, 0.0f}}, 0.5f, false});
  animator->AddState({"Idle", {}, 2.0f, true});
  // Parameters added after the states still count.
  animator->AddParameter("serving", AnimatorParameterType::Int);
  animator->AddParameter("jump", AnimatorParameterType::Trigger);
  animator->Evaluate(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->SetInteger(serving, 2);
  animator->Evaluate(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Serve");
  // Serve stands before Jump, so serving has to leave 2 or Serve would win again and the trigger
  // would stay unused.
  animator->SetInteger(serving, 0);
  animator->SetTrigger(jump);
  animator->Evaluate(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Jump");
  EXPECT_FALSE(animator->IsTriggerSet(jump)) << "entering a state uses up the trigger";
  // Nothing was set since the last step. Jump ends because its trigger was consumed, and the
  // search falls through to Idle.
  animator->Evaluate(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ManyStatesPickTheOneTheValueNames) {
  const int pick = Animator::StringToHash("pick");
  animator->AddParameter("pick", AnimatorParameterType::Int);
  // State i asks for pick == i, so exactly one of the 130 numbered states can match, and the
  // unconditional one at index 130 catches the rest.
  for (int i = 0; i < 130; ++i)
    animator->AddState({"s" + std::to_string(i),
                        {AnimatorCondition{pick, AnimatorCondition::Op::Equals, float(i)}},
                        1.0f,
                        true});
  animator->AddState({"none", {}, 1.0f, true});
  // The values sit on both sides of 64 and 128, where bookkeeping in 64-bit words would change
  // word. 130 and 200 match no number, and the drop from 130 to 5 goes from the last state back to
  // an early one.
  for (int value : {0, 63, 64, 65, 127, 128, 129, 130, 5, 200, 100}) {
    animator->SetInteger(pick, value);
    animator->Evaluate(0.1f);
    EXPECT_EQ(animator->currentStateName(), value < 130 ? "s" + std::to_string(value) : std::string("none"));
  }
}

TEST_F(AnimatorTest, IkGoalsAreKept) {
  animator->SetLookAtWeight(0.7f);
  animator->SetLookAtPosition({1, 2, 3});
  animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, 1.0f);
  animator->SetIKPosition(engine::AvatarIKGoal::RightHand, {4, 5, 6});
  EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0.7f);
  EXPECT_EQ(animator->lookAtPosition(), glm::vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 1.0f);
  EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::RightHand), glm::vec3(4, 5, 6));
  // Setting one hand must leave the other at its starting weight of 0.
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.0f);
}

// The state a controller must be in: the first whose conditions all hold on
// the given values, else the last. Written plainly, to check the animator's
// own bookkeeping against.
struct ConditionCase {
  int parameter;  // index into the names
  AnimatorCondition::Op op;
  // Not read for IsTrue and IsFalse, which compare the parameter with zero.
  float value;
};

// Works on floats whatever the parameter's type. Equality allows a difference below 1e-4, while
// Greater and Less are strict, so a value of 1 against 1 satisfies neither.
bool PlainHolds(const ConditionCase& c, float v) {
  using Op = AnimatorCondition::Op;
  switch (c.op) {
    case Op::Equals:
      return std::abs(v - c.value) < 1e-4f;
    case Op::NotEquals:
      return std::abs(v - c.value) >= 1e-4f;
    case Op::Greater:
      return v > c.value;
    case Op::Less:
      return v < c.value;
    case Op::IsTrue:
      return v != 0.0f;
    case Op::IsFalse:
      return v == 0.0f;
  }
  return false;
}

struct RandomCase {
  // Becomes part of the test's name, so it may hold just letters, digits and underscores.
  const char* name;
  int parameters;  // more than 64 takes the animator's slower path
  int tested;      // conditions and changes use the last this many
  int states;
  bool addParametersLate;
};

class AnimatorRandomTest : public ::testing::TestWithParam<RandomCase> {
 protected:
  engine::World world;
  Animator* animator = engine::GameObject::Create("body")->AddComponent<Animator>();
};

TEST_P(AnimatorRandomTest, StateIsAlwaysTheFirstWhoseConditionsHold) {
  const RandomCase& rc = GetParam();
  // A fixed seed makes a failing step repeatable. The modulus is used because the standard fixes
  // the output of mt19937 but not that of its distributions.
  std::mt19937 rng(1234);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  // Counts back from the last index: with 70 parameters and 10 tested it gives 60 to 69, which
  // lies on both sides of index 64.
  auto pickParameter = [&] { return rc.parameters - 1 - pick(rc.tested); };
  std::vector<std::string> names;
  std::vector<AnimatorParameterType> types;
  for (int i = 0; i < rc.parameters; ++i) {
    names.push_back("p" + std::to_string(i));
    // Every fourth is a trigger, consumed when the state changes.
    types.push_back(i % 4 == 3 ? AnimatorParameterType::Trigger : AnimatorParameterType::Float);
  }
  auto addParameters = [&] {
    for (int i = 0; i < rc.parameters; ++i) animator->AddParameter(names[i], types[i]);
  };
  if (!rc.addParametersLate) addParameters();
  std::vector<std::vector<ConditionCase>> conditionsByState;
  for (int s = 0; s < rc.states; ++s) {
    std::vector<ConditionCase> conditions;
    // The last state gets no conditions, so there is a match at every step. The others get one to
    // three.
    const int count = s == rc.states - 1 ? 0 : 1 + pick(3);
    for (int k = 0; k < count; ++k)
      conditions.push_back(
          {pickParameter(), static_cast<AnimatorCondition::Op>(pick(6)), static_cast<float>(pick(3))});
    engine::AnimatorState state;
    state.name = "s" + std::to_string(s);
    for (const ConditionCase& c : conditions)
      state.conditions.push_back(
          AnimatorCondition{Animator::StringToHash(names[c.parameter]), c.op, c.value});
    animator->AddState(state);
    conditionsByState.push_back(conditions);
  }
  if (rc.addParametersLate) addParameters();
  std::vector<float> values(rc.parameters, 0.0f);
  int changes = 0;
  std::string last;
  for (int step = 0; step < 400; ++step) {
    // A few parameters change per step, by every kind of setter.
    const int sets = pick(4);
    for (int k = 0; k < sets; ++k) {
      const int i = pickParameter();
      const int id = Animator::StringToHash(names[i]);
      if (types[i] == AnimatorParameterType::Trigger) {
        if (pick(2))
          animator->SetTrigger(id);
        else
          animator->ResetTrigger(id);
      } else if (pick(3) == 0) {
        // Also used on Float parameters. The small range 0 to 2 is shared with the condition
        // values, so that equalities come true often.
        animator->SetInteger(id, pick(3));
      } else if (pick(2)) {
        animator->SetFloat(id, static_cast<float>(pick(3)));
      } else {
        animator->SetFloat(id, static_cast<float>(pick(3)), 0.05f, 1.0f / 60.0f);
      }
    }
    // Must be read before Evaluate, which can consume triggers; read afterwards, a trigger that
    // caused the change would already look unset. Damped values are taken as the animator reports
    // them, so this test judges the choice of state and not the damping.
    for (int i = 0; i < rc.parameters; ++i) values[i] = animator->GetFloat(Animator::StringToHash(names[i]));
    int expected = rc.states - 1;
    for (int s = 0; s < rc.states; ++s) {
      bool all = true;
      for (const ConditionCase& c : conditionsByState[s]) all = all && PlainHolds(c, values[c.parameter]);
      if (all) {
        expected = s;
        break;
      }
    }
    animator->Evaluate(1.0f / 60.0f);
    ASSERT_EQ(animator->currentStateName(), "s" + std::to_string(expected)) << "step " << step;
    // The first step counts as a change too, because last starts out empty.
    if (animator->currentStateName() != last) ++changes;
    last = animator->currentStateName();
  }
  EXPECT_GT(changes, 20) << "the case must move between states to test anything";
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorRandomTest,
                         ::testing::Values(RandomCase{"Few", 6, 6, 8, false},
                                           RandomCase{"LateParameters", 10, 10, 26, true},
                                           RandomCase{"AcrossTheMask", 70, 10, 12, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
