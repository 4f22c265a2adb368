#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorParameterType;

class AnimatorTest : public ::testing::Test {
 protected:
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
  EXPECT_EQ(animator->GetInteger(Animator::StringToHash("digging")), 3) << "a hashed name is the same parameter";
  EXPECT_EQ(animator->GetInteger("missing"), 0);
}

TEST_F(AnimatorTest, DampedFloatApproachesItsTargetWithoutOvershoot) {
  const int id = Animator::StringToHash("honizontal");
  animator->AddParameter("honizontal", AnimatorParameterType::Float);
  float last = 0.0f;
  for (int i = 0; i < 30; ++i) {
    animator->SetFloat(id, 1.0f, 0.25f, 1.0f / 60.0f);
    const float v = animator->GetFloat(id);
    EXPECT_GE(v, last);
    EXPECT_LE(v, 1.0f);
    last = v;
  }
  EXPECT_GT(last, 0.5f) << "half a second is two damping times";
  EXPECT_LT(last, 1.0f);
  animator->SetFloat(id, 0.0f, 0.0f, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat(id), 0.0f) << "no damping time sets at once";
}

TEST_F(AnimatorTest, StatesFollowParametersAndTriggersAreConsumed) {
  const int serving = Animator::StringToHash("serving");
  const int jump = Animator::StringToHash("jump");
  animator->AddState({"Serve", {AnimatorCondition{serving, AnimatorCondition::Op::Equals, 2.0f}}, 1.0f, false});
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
  animator->SetInteger(serving, 0);
  animator->SetTrigger(jump);
  animator->Evaluate(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Jump");
  EXPECT_FALSE(animator->IsTriggerSet(jump)) << "entering a state uses up the trigger";
  animator->Evaluate(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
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
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.0f);
}

}  // namespace
