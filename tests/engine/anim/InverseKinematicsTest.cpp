// Hand reaches and head turns, on small hand-made skeletons.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/InverseKinematics.h"
#include "tests/engine/anim/AnimTestKit.h"

namespace {

using engine::Pose;
using engine::PositionOf;
using engine::Skeleton;
using engine::SkeletonData;

::testing::AssertionResult NearEnough(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  // The limit applies to the distance between the points, not to each axis. A NaN coordinate fails
  // as well, since a comparison with NaN is false.
  if (glm::length(a - b) <= eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x
                                       << ", " << b.y << ", " << b.z << ")";
}

using animtest::MakeBone;

// A shoulder at (0, 10, 0), an upper arm of 3 and a forearm of 2 hanging down.
class TwoBoneTest : public ::testing::Test {
 protected:
  // Offsets are relative to the parent, so the joints start at heights 10, 7 and 5. Tests call
  // this again to get the hanging arm back; it does not reset chain.
  void SetUp() override {
    auto data = std::make_shared<SkeletonData>();
    data->bones = {MakeBone("root", -1, {0, 10, 0}), MakeBone("upper", 0, {0, 0, 0}),
                   MakeBone("lower", 1, {0, -3, 0}), MakeBone("hand", 2, {0, -2, 0})};
    skeleton = Skeleton(data);
    pose = skeleton.restPose();
    skeleton.ComputeModel(pose, model);
  }
  glm::vec3 At(int bone) const { return PositionOf(model[static_cast<std::size_t>(bone)]); }
  // Solving may turn the bones but not stretch them or move the shoulder.
  void ExpectLengthsKept() {
    EXPECT_NEAR(glm::length(At(2) - At(1)), 3.0f, 1e-4f);
    EXPECT_NEAR(glm::length(At(3) - At(2)), 2.0f, 1e-4f);
    EXPECT_TRUE(NearEnough(At(1), {0, 10, 0}));
  }

  Skeleton skeleton;
  Pose pose;
  std::vector<glm::mat4> model;
  // Bones 1, 2 and 3 are shoulder, elbow and hand. A zero pole means none is given.
  engine::TwoBoneChain chain{1, 2, 3, glm::vec3(0.0f)};
};

TEST_F(TwoBoneTest, ReachesAReachableTargetExactly) {
  for (const glm::vec3& target :
       {glm::vec3(2, 7, 1), glm::vec3(-1, 13, 3), glm::vec3(0, 8, 0), glm::vec3(4.9f, 10, 0)}) {
    SetUp();
    EXPECT_TRUE(engine::SolveTwoBone(skeleton, pose, model, chain, target, 1.0f));
    EXPECT_TRUE(NearEnough(At(3), target));
    ExpectLengthsKept();
    // The solver changes both pose and model. Rebuilding the matrices from the pose alone shows
    // that the two agree.
    std::vector<glm::mat4> fresh;
    skeleton.ComputeModel(pose, fresh);
    EXPECT_TRUE(NearEnough(PositionOf(fresh[3]), target)) << "the local pose holds the reach";
  }
}

TEST_F(TwoBoneTest, PointsStraightAtATargetOutOfReach) {
  // The target is 12 away and the arm is 5 long. False reports the miss, but the arm still moves
  // and ends up straight along +x.
  EXPECT_FALSE(engine::SolveTwoBone(skeleton, pose, model, chain, {12, 10, 0}, 1.0f));
  EXPECT_TRUE(NearEnough(At(2), {3, 10, 0}));
  EXPECT_TRUE(NearEnough(At(3), {5, 10, 0}));
  ExpectLengthsKept();
}

TEST_F(TwoBoneTest, TheBendFollowsThePole) {
  // Straight down to a point 4 below: the elbow must bend out one way or the other.
  for (float side : {1.0f, -1.0f}) {
    SetUp();
    chain.pole = glm::vec3(0, 0, side);
    EXPECT_TRUE(engine::SolveTwoBone(skeleton, pose, model, chain, {0, 6, 0}, 1.0f));
    EXPECT_TRUE(NearEnough(At(3), {0, 6, 0}));
    // With sides 3 and 2 and a distance of 4, the elbow lies (9 + 16 - 4) / 8 = 2.625 down the
    // line and sqrt(9 - 6.89), about 1.45, out from it.
    EXPECT_GT(At(2).z * side, 1.0f) << "elbow toward the pole";
    EXPECT_NEAR(At(2).x, 0.0f, 1e-4f);
  }
  // Without a pole the animated bend is kept.
  SetUp();
  // Cleared by hand, because the loop left a pole here that SetUp does not touch.
  chain.pole = glm::vec3(0.0f);
  pose[2].translation = glm::vec3(-0.3f, -2.98f, 0.0f);  // an elbow already out toward -x
  // The solver starts from these matrices, so they must be rebuilt after the pose is edited.
  skeleton.ComputeModel(pose, model);
  EXPECT_TRUE(engine::SolveTwoBone(skeleton, pose, model, chain, {0, 6, 0}, 1.0f));
  EXPECT_LT(At(2).x, -1.0f);
}

TEST_F(TwoBoneTest, WeightMixesTheGoalWithTheAnimatedHand) {
  const glm::vec3 hand = At(3);
  EXPECT_FALSE(engine::SolveTwoBone(skeleton, pose, model, chain, {2, 7, 1}, 0.0f));
  EXPECT_TRUE(NearEnough(At(3), hand)) << "weight 0 leaves the pose";
  // Half weight moves the goal to (1, 6, 0.5), midway between the hand at (0, 5, 0) and the
  // target. That is about 4.15 from the shoulder and so within reach.
  EXPECT_TRUE(engine::SolveTwoBone(skeleton, pose, model, chain, {2, 7, 1}, 0.5f));
  EXPECT_TRUE(NearEnough(At(3), glm::mix(hand, glm::vec3(2, 7, 1), 0.5f)));
}

// A neck at height 9 and a head at 10, the face toward +z.
class LookAtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto data = std::make_shared<SkeletonData>();
    data->bones = {MakeBone("root", -1, {0, 0, 0}), MakeBone("neck", 0, {0, 9, 0}),
                   MakeBone("head", 1, {0, 1, 0})};
    // A head bone whose own axes are turned at rest: the face direction is
    // the model's, not the bone's.
    data->bones[2].restRotation = glm::angleAxis(0.9f, glm::normalize(glm::vec3(1, 2, 0)));
    skeleton = Skeleton(data);
    pose = skeleton.restPose();
    skeleton.ComputeModel(pose, model);
  }
  // The angle in radians between the face and +z. The clamp is needed because rounding can lift
  // the dot product just above 1, where acos gives NaN.
  float Turned() const {
    return std::acos(
        std::clamp(glm::dot(engine::FacingOf(skeleton, model, look), glm::vec3(0, 0, 1)), -1.0f, 1.0f));
  }

  Skeleton skeleton;
  Pose pose;
  std::vector<glm::mat4> model;
  // Bone 2 is the head and bone 1 the neck; the turn is limited to 1 radian and the neck starts
  // with no share of it.
  engine::LookAtChain look{2, 1, glm::vec3(0, 0, 1), 1.0f, 0.0f};
};

TEST_F(LookAtTest, FacesATargetWithinTheLimit) {
  // Level with the head and atan(3 / 10), about 0.29 radians, to the side, well inside the limit.
  const glm::vec3 target(3, 10, 10);
  EXPECT_TRUE(NearEnough(engine::FacingOf(skeleton, model, look), {0, 0, 1}));
  engine::ApplyLookAt(skeleton, pose, model, look, target, 1.0f);
  EXPECT_TRUE(
      NearEnough(engine::FacingOf(skeleton, model, look), glm::normalize(target - glm::vec3(0, 10, 0))));
}

TEST_F(LookAtTest, StopsAtTheLimitAndScalesByWeight) {
  // Opposite directions do not determine an axis to turn about. The check on y makes sure the face
  // goes round sideways and not over the top.
  engine::ApplyLookAt(skeleton, pose, model, look, {0, 10, -10}, 1.0f);  // straight behind
  EXPECT_NEAR(Turned(), 1.0f, 1e-4f);
  EXPECT_NEAR(engine::FacingOf(skeleton, model, look).y, 0.0f, 1e-4f) << "turned about the vertical";
  SetUp();
  engine::ApplyLookAt(skeleton, pose, model, look, {10, 10, 0}, 1.0f);  // a right angle to the side
  EXPECT_NEAR(Turned(), 1.0f, 1e-4f);
  SetUp();
  // 45 degrees is 0.7854 radians, and half of it is 0.3927, so the limit of 1 plays no part.
  engine::ApplyLookAt(skeleton, pose, model, look, {10, 10, 10}, 0.5f);  // 45 degrees, half weight
  EXPECT_NEAR(Turned(), 0.3927f, 1e-3f);
}

TEST_F(LookAtTest, NeckAndHeadShareTheTurn) {
  look.neckShare = 0.4f;
  engine::ApplyLookAt(skeleton, pose, model, look, {10, 10, 10}, 1.0f);
  EXPECT_NEAR(Turned(), 0.7854f, 1e-3f);
  const glm::vec3 neckDir = glm::normalize(PositionOf(model[2]) - PositionOf(model[1]));
  EXPECT_NEAR(std::acos(neckDir.y), 0.0f, 1e-4f) << "a turn about the vertical leaves the neck upright";
  // An unturned neck would have w = 1. A 0.4 share of 0.7854 is about 0.314 radians, which gives w
  // = cos(0.157), about 0.988. The absolute value is there because q and -q are the same rotation.
  EXPECT_LT(std::abs(pose[1].rotation.w), 0.999f) << "the neck took part of the turn";
}

}  // namespace
