// The pose component: state clips, cross-fades, the walk blend, goals from
// the animator, the idle fallback, and evaluation only when asked for.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/RunFrames.h"
#include "tests/engine/anim/AnimTestKit.h"

namespace {

using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorParameterType;
using engine::ChannelPath;
using engine::ClipChannel;
using engine::Interpolation;
using engine::SkeletalClip;
using engine::SkeletalPose;

using animtest::MakeBone;

// A clip that holds bone 0 at `at`, turned `angle` about y.
SkeletalClip Hold(const std::string& name, glm::vec3 at, float angle = 0.0f) {
  // Each channel has a single key at time 0, so the clip shows the same pose at whatever time it
  // is sampled. The key values are written x, y, z, w, unlike glm's quaternion constructor, which
  // takes w first.
  const glm::quat q = glm::angleAxis(angle, glm::vec3(0, 1, 0));
  SkeletalClip c;
  c.name = name;
  c.length = 1.0f;
  c.channels = {ClipChannel{0, ChannelPath::Translation, Interpolation::Linear, {0}, {at.x, at.y, at.z}},
                ClipChannel{0, ChannelPath::Rotation, Interpolation::Linear, {0}, {q.x, q.y, q.z, q.w}}};
  return c;
}

// A body with an animator and a pose that reads it. Tests set parameters, evaluate the animator to
// settle the state, then evaluate the pose at a time of their choosing. The clips move just bone
// 0, each to a different place, so the hip's position tells which clips are showing and in what
// mix.
class SkeletalPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto data = std::make_shared<engine::SkeletonData>();
    // A hip, and an arm hanging from a shoulder at height 10.
    data->bones = {MakeBone("hips", -1, {0, 0, 0}), MakeBone("upperArm_L", 0, {0, 10, 0}),
                   MakeBone("lowerArm_L", 1, {0, -3, 0}), MakeBone("hand_L", 2, {0, -2, 0}),
                   MakeBone("head", 0, {0, 12, 0})};
    // There is a clip for states A and B but none for C, which the fallback test depends on.
    auto clips = std::make_shared<std::vector<SkeletalClip>>(std::vector<SkeletalClip>{
        Hold("Idle", {0, 0, 0}), Hold("A", {2, 0, 0}, 0.2f), Hold("B", {4, 0, 0}, 1.0f),
        Hold("Walk_Forward", {0, 0, 10}), Hold("Walk_Back", {0, 0, -10}), Hold("Walk_Right", {10, 0, 0}),
        Hold("Walk_Left", {-10, 0, 0})});
    animator->AddParameter("pick", AnimatorParameterType::Int);
    animator->AddParameter("honizontal", AnimatorParameterType::Float);
    animator->AddParameter("vertical", AnimatorParameterType::Float);
    const int pick = Animator::StringToHash("pick");
    const int vertical = Animator::StringToHash("vertical");
    // Values 1, 2 and 3 select states A, B and C. They come before Walk and Idle, so a pick wins
    // over walking.
    for (int v = 1; v <= 3; ++v)
      animator->AddState({std::string(1, static_cast<char>('A' + v - 1)),
                          {AnimatorCondition{pick, AnimatorCondition::Op::Equals, static_cast<float>(v)}},
                          1.0f,
                          true});
    animator->AddState(
        {"Walk", {AnimatorCondition{vertical, AnimatorCondition::Op::Greater, 0.1f}}, 1.0f, true});
    animator->AddState({"Idle", {}, 1.0f, true});
    engine::PoseSettings settings;
    settings.fade = 0.2f;
    // Both states are shown through the walk blend, so going from one to the other needs no
    // cross-fade.
    settings.walk.states = {"Walk", "Idle"};
    pose->SetSettings(settings);
    pose->SetModel(data, clips);
  }
  // Settles the state without posing anything; the pose sees the new state at its own next
  // evaluation.
  void Pick(int v) {
    animator->SetInteger("pick", v);
    animator->Evaluate(1.0f / 60.0f);
  }
  glm::vec3 Hip() const { return engine::PositionOf(pose->modelMatrices()[0]); }

  engine::World world;
  // The members below depend on this order: world, then body, then the components added to it.
  engine::GameObject* body = engine::GameObject::Create("body");
  Animator* animator = body->AddComponent<Animator>();
  SkeletalPose* pose = body->AddComponent<SkeletalPose>();
};

TEST_F(SkeletalPoseTest, ShowsTheClipOfTheCurrentState) {
  Pick(1);
  pose->Evaluate(1.0);
  EXPECT_EQ(pose->currentClipName(), "A");
  EXPECT_NEAR(Hip().x, 2.0f, 1e-5f);
  // One matrix for each of the five bones.
  ASSERT_EQ(pose->skinMatrices().size(), 5u);
}

TEST_F(SkeletalPoseTest, CrossFadesFromThePreviousStateOverTheFadeTime) {
  Pick(1);
  pose->Evaluate(1.0);
  Pick(2);
  // The fade is timed from this evaluation, the first to see state B, and not from the moment the
  // value was picked.
  pose->Evaluate(1.0 + 1.0 / 60.0);
  EXPECT_TRUE(pose->fading());
  EXPECT_NEAR(Hip().x, 2.0f, 1e-4f) << "the fade starts from the old pose";
  pose->Evaluate(1.0 + 1.0 / 60.0 + 0.1);
  EXPECT_NEAR(Hip().x, 3.0f, 1e-4f) << "half way through the fade";
  const glm::quat mid = pose->localPose()[0].rotation;
  // Clip A is turned 0.2 and clip B 1.0, so the middle is 0.6. The absolute value accepts q and
  // -q, which are the same rotation.
  EXPECT_NEAR(std::abs(glm::dot(mid, glm::angleAxis(0.6f, glm::vec3(0, 1, 0)))), 1.0f, 1e-5f);
  pose->Evaluate(1.0 + 1.0 / 60.0 + 0.2);
  EXPECT_FALSE(pose->fading());
  EXPECT_NEAR(Hip().x, 4.0f, 1e-5f);
}

TEST_F(SkeletalPoseTest, AValueThatPicksAnotherClipOfTheSameStateFadesToo) {
  engine::PoseSettings settings = pose->settings();
  // State A plays clip B while variant is 1. No AddParameter call names variant; setting it is
  // enough for the rule to see it.
  settings.clips = {{"A", "B", {{"variant", 1}}}};
  pose->SetSettings(settings);
  Pick(1);
  pose->Evaluate(1.0);
  EXPECT_EQ(pose->currentClipName(), "A");
  animator->SetInteger("variant", 1);
  animator->Evaluate(1.0f / 60.0f);
  // Stops the test if the state moved, so that the fade below can come from nothing but the change
  // of clip.
  ASSERT_EQ(animator->currentStateName(), "A") << "same state";
  pose->Evaluate(1.0 + 1.0 / 60.0);
  EXPECT_EQ(pose->currentClipName(), "B");
  EXPECT_TRUE(pose->fading());
  pose->Evaluate(1.0 + 1.0 / 60.0 + 0.1);
  EXPECT_NEAR(Hip().x, 3.0f, 1e-4f);
}

TEST_F(SkeletalPoseTest, ABodyNotDrawnForAWhileShowsItsNewStateAtOnce) {
  Pick(1);
  pose->Evaluate(1.0);
  Pick(2);
  // Two seconds have passed since the last evaluation, against a fade of 0.2. The old pose is long
  // out of date, so the new one is shown whole.
  pose->Evaluate(3.0);
  EXPECT_FALSE(pose->fading());
  EXPECT_NEAR(Hip().x, 4.0f, 1e-5f);
}

TEST_F(SkeletalPoseTest, AMissingClipFallsBackToIdle) {
  Pick(3);  // state "C" has no clip
  pose->Evaluate(1.0);
  EXPECT_EQ(pose->currentClipName(), "Idle");
  EXPECT_NEAR(Hip().x, 0.0f, 1e-5f);
  engine::PoseSettings renamed = pose->settings();
  // The rule without conditions applies to state C. The second asks for pick == 7 while pick is 3,
  // so it must not be chosen.
  renamed.clips = {{"C", "B", {}}, {"C", "A", {{"pick", 7}}}};
  pose->SetSettings(renamed);
  pose->Evaluate(1.1);
  EXPECT_EQ(pose->currentClipName(), "B") << "a clip given for the state";
}

TEST_F(SkeletalPoseTest, WalkBlendMixesTheDirectionClipsByTheWalkingFloats) {
  // The weight not taken by the two floats goes to idle: 1 - 0.25 - 0.5 = 0.25. The hip then
  // stands at 0.25 * 10 in x and 0.5 * 10 in z.
  animator->SetFloat("honizontal", 0.25f);
  animator->SetFloat("vertical", 0.5f);
  animator->Evaluate(1.0f / 60.0f);
  ASSERT_EQ(animator->currentStateName(), "Walk");
  pose->Evaluate(1.0);
  // Idle 0.25, forward 0.5, right 0.25.
  EXPECT_NEAR(Hip().x, 2.5f, 1e-4f);
  EXPECT_NEAR(Hip().z, 5.0f, 1e-4f);
  // Into the idle state, also part of the blend: no cross-fade, the floats carry it.
  animator->SetFloat("vertical", 0.05f);
  // 0.05 is under the Walk state's threshold of 0.1, so the state changes, yet the forward clip
  // keeps its 0.05 weight and z becomes 0.5.
  animator->Evaluate(1.0f / 60.0f);
  ASSERT_EQ(animator->currentStateName(), "Idle");
  pose->Evaluate(1.0 + 1.0 / 60.0);
  EXPECT_FALSE(pose->fading());
  EXPECT_NEAR(Hip().z, 0.5f, 1e-4f);
}

TEST_F(SkeletalPoseTest, DirectionClipsKeepToTheStrideAndIdleToItsOwnPace) {
  // Idle drifts 0 -> 2 in x over its 2 s; walking forward 0 -> 10 in z over 1 s.
  SkeletalClip idle, forward;
  idle.name = "Idle";
  idle.length = 2.0f;
  idle.channels = {
      ClipChannel{0, ChannelPath::Translation, Interpolation::Linear, {0, 2}, {0, 0, 0, 2, 0, 0}}};
  forward.name = "Walk_Forward";
  forward.length = 1.0f;
  forward.channels = {
      ClipChannel{0, ChannelPath::Translation, Interpolation::Linear, {0, 1}, {0, 0, 0, 0, 0, 10}}};
  // The skeleton data is copied so the same bones can be given back together with a new set of
  // clips.
  pose->SetModel(std::make_shared<engine::SkeletonData>(pose->skeleton().data()),
                 std::make_shared<std::vector<SkeletalClip>>(std::vector<SkeletalClip>{idle, forward}));
  engine::PoseSettings settings = pose->settings();
  settings.walk.cycle = 0.5f;  // a stride every half second
  pose->SetSettings(settings);
  animator->Evaluate(1.0f / 60.0f);
  ASSERT_EQ(animator->currentStateName(), "Idle");
  // The idle clip lasts 2 s, so time 10.5 falls 0.5 s into its sixth round, and a drift of 1 per
  // second gives x = 0.5.
  pose->Evaluate(10.5);
  EXPECT_NEAR(Hip().x, 0.5f, 1e-3f) << "idle at its own speed";
  animator->SetFloat("vertical", 1.0f);
  animator->Evaluate(1.0f / 60.0f);
  ASSERT_EQ(animator->currentStateName(), "Walk");
  pose->Evaluate(20.0);  // after a pause: the stride starts afresh
  EXPECT_NEAR(Hip().z, 0.0f, 1e-3f);
  // 0.125 s of a 0.5 s stride is a quarter, and a quarter of the 10 units is 2.5.
  pose->Evaluate(20.125);
  EXPECT_NEAR(Hip().z, 2.5f, 1e-3f) << "an eighth of a second at full speed is a quarter stride";
  animator->SetFloat("vertical", 3.0f);  // faster than strides go: held at 1.5 times
  // At 1.5 times the pace, 0.125 s adds 0.375 of a stride, taking it from 0.25 to 0.625. The
  // animator is not evaluated again, so the pose reads the float itself.
  pose->Evaluate(20.25);
  EXPECT_NEAR(Hip().z, 6.25f, 1e-3f);
  animator->SetFloat("vertical", 0.2f);  // a slow walk: not below half pace
  pose->Evaluate(20.375);
  // Half pace adds 0.125 and brings the stride to 0.75. The clip stands at 7.5 there, and its
  // weight of 0.2 leaves 1.5. Without the lower bound the stride would reach just 0.675 and z
  // would be 1.35.
  EXPECT_NEAR(Hip().z, 0.2f * 7.5f, 1e-3f) << "three quarters through the stride, at a fifth of the weight";
}

struct WalkCase {
  std::string name;
  float horizontal, vertical;
  // Listed in the order idle, forward, back, left, right.
  engine::WalkWeights want;
};
// GoogleTest finds this by argument lookup and prints the case by name; otherwise it would dump
// the bytes of the struct.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }
class WalkWeightsTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkWeightsTest, SplitsTheWeightBetweenIdleAndTheDirections) {
  const WalkCase& c = GetParam();
  const engine::WalkWeights w = engine::ComputeWalkWeights(c.horizontal, c.vertical, 1.0f);
  EXPECT_NEAR(w.idle, c.want.idle, 1e-5f);
  EXPECT_NEAR(w.forward, c.want.forward, 1e-5f);
  EXPECT_NEAR(w.back, c.want.back, 1e-5f);
  EXPECT_NEAR(w.left, c.want.left, 1e-5f);
  EXPECT_NEAR(w.right, c.want.right, 1e-5f);
  // The weights must add up to 1, or the blended positions would shrink toward the origin or grow
  // away from it.
  EXPECT_NEAR(w.idle + w.forward + w.back + w.left + w.right, 1.0f, 1e-5f);
}

// While the two speeds add up to no more than 1, idle takes the remainder: 0.2 and 0.3 leave 0.5.
// Beyond that idle is 0 and the directions share the whole in proportion, so (1, 1) gives 0.5 each
// and -3 gives back a weight of 1.
INSTANTIATE_TEST_SUITE_P(Walk, WalkWeightsTest,
                         ::testing::Values(WalkCase{"Still", 0, 0, {1, 0, 0, 0, 0}},
                                           WalkCase{"FullForward", 0, 1, {0, 1, 0, 0, 0}},
                                           WalkCase{"FasterThanFullBack", 0, -3, {0, 0, 1, 0, 0}},
                                           WalkCase{"SlowLeft", -0.25f, 0, {0.75f, 0, 0, 0.25f, 0}},
                                           WalkCase{"DiagonalRightForward", 1, 1, {0, 0.5f, 0, 0, 0.5f}},
                                           WalkCase{"SlowDiagonal", 0.2f, -0.3f, {0.5f, 0, 0.3f, 0, 0.2f}}),
                         [](const ::testing::TestParamInfo<WalkCase>& p) { return p.param.name; });

TEST_F(SkeletalPoseTest, HandAndHeadFollowTheAnimatorsGoalsInTheBodysFrame) {
  // A quarter turn and an offset, so that a goal used without conversion from world space would
  // land far from the body.
  body->transform().SetPositionAndRotation({100, 0, 50}, glm::angleAxis(1.5707963f, glm::vec3(0, 1, 0)));
  Pick(1);
  // Used here just to measure where the face points; it is not handed to the pose. Bone 4 is the
  // head, and -1 stands for no neck.
  const engine::LookAtChain chain{4, -1, glm::vec3(0, 0, 1), 1.2f, 0.0f};
  pose->Evaluate(1.0);
  const glm::vec3 before = engine::FacingOf(pose->skeleton(), pose->modelMatrices(), chain);
  const glm::vec3 head = engine::PositionOf(pose->modelMatrices()[4]);

  // In the body's frame this is (-1, 7, 2). Clip A puts the shoulder at (2, 10, 0), about 4.69
  // away, inside the arm's reach of 5.
  const glm::vec3 goal(100 + 2, 7, 50 + 1);  // world
  const glm::vec3 look(105, 13, 47);         // (3, 13, 5) in the body: ahead, a little up and aside
  animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 1.0f);
  animator->SetIKPosition(engine::AvatarIKGoal::LeftHand, goal);
  animator->SetLookAtWeight(1.0f);
  animator->SetLookAtPosition(look);
  pose->Evaluate(1.0 + 1.0 / 60.0);
  const glm::vec3 hand = engine::PositionOf(pose->modelMatrices()[3]);
  EXPECT_LT(glm::length(hand - body->transform().InverseTransformPoint(goal)), 1e-3f);
  // The face turned toward the look-at point brought into the body's frame.
  const glm::vec3 want = glm::normalize(body->transform().InverseTransformPoint(look) - head);
  const glm::vec3 after = engine::FacingOf(pose->skeleton(), pose->modelMatrices(), chain);
  EXPECT_LT(glm::length(after - want), 1e-3f);
  // Makes sure there was a turn to make, since otherwise the check above could pass with the
  // look-at ignored.
  EXPECT_GT(glm::length(before - want), 0.15f) << "the clip alone faced elsewhere";
}

TEST_F(SkeletalPoseTest, GoalsComeIntoTheFrameOfTheSkinnedMesh) {
  engine::GameObject* character = engine::GameObject::Create("character", &body->transform());
  character->transform().SetLocalPosition({0, -3, 0});
  character->transform().SetLocalScale(glm::vec3(0.5f));
  // From here on goals are converted into the character's frame instead of the body's.
  pose->SetSpace(&character->transform());
  Pick(1);
  // Undoing the character's offset gives (1, 4, 0.5), and dividing by its scale of 0.5 gives (2,
  // 8, 1).
  const glm::vec3 goal(1, 1, 0.5f);  // world: (2, 8, 1) in the mesh's frame
  animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 1.0f);
  animator->SetIKPosition(engine::AvatarIKGoal::LeftHand, goal);
  pose->Evaluate(1.0);
  EXPECT_LT(glm::length(engine::PositionOf(pose->modelMatrices()[3]) - glm::vec3(2, 8, 1)), 1e-3f);
  // The mesh's object gone: the pose's own object is the frame again, and
  // a pose whose animator is gone shows the rest pose.
  world.DestroyImmediate(character);
  // The body stands unmoved at the origin, so world and body coordinates are now the same.
  animator->SetIKPosition(engine::AvatarIKGoal::LeftHand, {2, 7, 1});
  pose->Evaluate(1.1);
  EXPECT_LT(glm::length(engine::PositionOf(pose->modelMatrices()[3]) - glm::vec3(2, 7, 1)), 1e-3f);
  world.DestroyImmediate(animator);
  pose->Evaluate(1.2);
  // Rest offsets alone put the hand at 10 - 3 - 2 = 5. The hand goal went away with the animator.
  EXPECT_LT(glm::length(engine::PositionOf(pose->modelMatrices()[3]) - glm::vec3(0, 5, 0)), 1e-5f);
}

// Two arms whose "_L" bones stand at `leftX` (+2 as a glTF file has them,
// -2 once mirrored into the court frame).
std::shared_ptr<engine::SkeletonData> TwoArms(float leftX) {
  // Bones 1 to 3 form the \"_L\" arm and 4 to 6 the \"_R\" arm, whose parent indices continue from
  // 4. Both hands hang at height 5.
  auto data = std::make_shared<engine::SkeletonData>();
  data->bones = {MakeBone("hips", -1, {0, 0, 0}),
                 MakeBone("upperArm_L", 0, {leftX, 10, 0}),
                 MakeBone("lowerArm_L", 1, {0, -3, 0}),
                 MakeBone("hand_L", 2, {0, -2, 0}),
                 MakeBone("upperArm_R", 0, {-leftX, 10, 0}),
                 MakeBone("lowerArm_R", 4, {0, -3, 0}),
                 MakeBone("hand_R", 5, {0, -2, 0})};
  return data;
}

TEST_F(SkeletalPoseTest, TheLeftHandGoalMovesTheArmOnTheBodysLeftWhateverItsName) {
  engine::PoseSettings settings = pose->settings();
  // One pole serves both arms although their outward directions are opposite, so its x has to be
  // taken as outward and mirrored for the arm at -x.
  settings.leftArm.pole = settings.rightArm.pole = glm::vec3(1, 0, 0);  // elbows out
  pose->SetSettings(settings);
  for (const float leftX : {2.0f, -2.0f}) {
    // With no clips the skeleton stays in its rest pose, so any movement comes from the goal
    // alone.
    pose->SetModel(TwoArms(leftX), std::make_shared<std::vector<SkeletalClip>>());
    const int onLeft = leftX < 0 ? 3 : 6;  // the hand at -x
    const int onRight = leftX < 0 ? 6 : 3;
    // About 3.3 from the shoulder at (-2, 10, 0) and within reach, but about 5.9 from the other
    // one, so the wrong arm could not get there.
    const glm::vec3 goal(-3, 7, 1);
    animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 1.0f);
    animator->SetIKPosition(engine::AvatarIKGoal::LeftHand, goal);
    // The same time is used on both rounds; the new model must still be posed.
    pose->Evaluate(1.0);
    EXPECT_LT(glm::length(engine::PositionOf(pose->modelMatrices()[static_cast<std::size_t>(onLeft)]) - goal),
              1e-3f)
        << "_L at x = " << leftX;
    EXPECT_LT(glm::length(engine::PositionOf(pose->modelMatrices()[static_cast<std::size_t>(onRight)]) -
                          glm::vec3(2, 5, 0)),
              1e-3f)
        << "the other arm hangs as it was";
    // The bone before the hand is the forearm, whose position is the elbow.
    EXPECT_LT(engine::PositionOf(pose->modelMatrices()[static_cast<std::size_t>(onLeft - 1)]).x, -2.0f)
        << "the elbow points outward, away from the body";
  }
}

TEST_F(SkeletalPoseTest, NothingIsEvaluatedUntilAskedAndOnlyOnceAFrame) {
  engine::AnimationSystem animation;  // the animation step of a headless run
  // The world is handed a pointer to a local object and outlives it, so the system must be removed
  // before the test returns.
  world.AddSystem(&animation);
  animator->SetInteger("pick", 2);
  testkit::RunFrames(world, 30);
  EXPECT_EQ(animator->currentStateName(), "B") << "the animation step ran";
  EXPECT_EQ(pose->evaluationCount(), 0) << "frames alone never pose a body";
  world.Frame(1.0f / 60.0f);
  // The first call in a frame does the work and the second reuses it, hence one evaluation for the
  // pair.
  pose->skinMatrices();
  pose->skinMatrices();
  EXPECT_EQ(pose->evaluationCount(), 1);
  world.Frame(1.0f / 60.0f);
  pose->skinMatrices();
  EXPECT_EQ(pose->evaluationCount(), 2);
  world.RemoveSystem(&animation);
}

TEST_F(SkeletalPoseTest, TheAnimationStepRunsOnlyTheStatesOfPosedAnimators) {
  engine::AnimationSystem animation;
  world.AddSystem(&animation);
  engine::GameObject* bare = engine::GameObject::Create("unposed");
  // An animator on an object without a pose, to set against the fixture's posed one.
  auto* unposed = bare->AddComponent<Animator>();
  unposed->AddParameter("pick", AnimatorParameterType::Int);
  unposed->AddState({"A",
                     {AnimatorCondition{Animator::StringToHash("pick"), AnimatorCondition::Op::Equals, 1.0f}},
                     1.0f,
                     true});
  unposed->AddState({"Idle", {}, 1.0f, true});
  unposed->SetInteger("pick", 1);
  animator->SetInteger("pick", 2);
  world.Frame(1.0f / 60.0f);
  EXPECT_TRUE(animator->posed());
  EXPECT_EQ(animator->currentStateName(), "B");
  EXPECT_FALSE(unposed->posed());
  // -1 means no state has been chosen yet, although pick == 1 already satisfies A.
  EXPECT_EQ(unposed->currentStateIndex(), -1) << "no pose reads it: its states stand still";
  EXPECT_EQ(unposed->GetInteger("pick"), 1) << "its parameters are kept";

  // A pose that starts reading it brings it in at the next step.
  auto* late = bare->AddComponent<SkeletalPose>();
  world.Frame(1.0f / 60.0f);
  EXPECT_TRUE(unposed->posed());
  EXPECT_EQ(unposed->currentStateName(), "A");

  // And a pose switched off lets its animator go again.
  pose->SetEnabled(false);
  // Would select A if the states still ran, so staying in B shows that they do not.
  animator->SetInteger("pick", 1);
  world.Frame(1.0f / 60.0f);
  EXPECT_FALSE(animator->posed());
  EXPECT_EQ(animator->currentStateName(), "B") << "unposed, it stays where it was";

  // With no pose left at all, none is posed and no state runs.
  late->SetEnabled(false);
  // Would lead to Idle if the states ran. It is a separate step because with both poses off there
  // is no posed animator left.
  unposed->SetInteger("pick", 0);
  world.Frame(1.0f / 60.0f);
  EXPECT_FALSE(unposed->posed());
  EXPECT_EQ(unposed->currentStateName(), "A");
  // A mark with no pose behind it is cleared, and a marked animator that goes
  // takes its mark with it.
  const int marks = Animator::PosedCount();
  unposed->SetPosed(true);
  EXPECT_EQ(Animator::PosedCount(), marks + 1);
  // The animation step works out afresh which animators are read by a pose, which drops the mark
  // set by hand.
  world.Frame(1.0f / 60.0f);
  EXPECT_FALSE(unposed->posed());
  EXPECT_EQ(Animator::PosedCount(), marks);
  unposed->SetPosed(true);
  // Destroyed while still marked and with no frame in between, so the count has to be corrected by
  // the removal itself.
  world.DestroyImmediate(bare);
  EXPECT_EQ(Animator::PosedCount(), marks);
  world.RemoveSystem(&animation);
}

TEST_F(SkeletalPoseTest, NoModelGivesNoMatrices) {
  engine::GameObject* other = engine::GameObject::Create("bare");
  // SetModel is not called and the object has no animator either; asking for matrices must still
  // work and give an empty list.
  auto* bare = other->AddComponent<SkeletalPose>();
  EXPECT_TRUE(bare->skinMatrices().empty());
}

}  // namespace
