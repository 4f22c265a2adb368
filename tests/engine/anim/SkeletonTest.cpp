// Skeleton sums, clip sampling and pose mixing, against poses worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/ClipSampler.h"
#include "engine/anim/Skeleton.h"

namespace {

using engine::BonePose;
using engine::ChannelPath;
using engine::ClipChannel;
using engine::Interpolation;
using engine::Pose;
using engine::SkeletalClip;
using engine::Skeleton;
using engine::SkeletonData;

constexpr float kHalfPi = 1.5707963f;

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-5f) {
  // The distance between the points is tested, so eps bounds the whole error and not each axis by
  // itself. A NaN in either vector makes the comparison false and fails the check.
  if (glm::length(a - b) <= eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x
                                       << ", " << b.y << ", " << b.z << ")";
}

// Same turn whatever the sign.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b, float eps = 1e-5f) {
  // For unit quaternions the dot product is the cosine of half the angle between the turns, and q
  // and -q are the same turn, hence the abs. The cosine is flat near one: an eps of 1e-5 still
  // lets through about 0.009 radians.
  EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, eps) << "got " << a.w << " " << a.x << " " << a.y << " " << a.z;
}

// Three bones in a line along +x, one unit apart, bound where they stand.
std::shared_ptr<SkeletonData> Chain() {
  auto data = std::make_shared<SkeletonData>();
  for (int i = 0; i < 3; ++i) {
    engine::Bone b;
    b.name = "b" + std::to_string(i);
    // The root gets parent -1, and a parent stands before its children in the list.
    b.parent = i - 1;
    b.restTranslation = i == 0 ? glm::vec3(0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    // Bone i rests at x = i, so moving by -i undoes it: bone 2 rests at 2 and its inverse bind
    // moves by -2.
    b.inverseBind = glm::translate(glm::mat4(1.0f), glm::vec3(-static_cast<float>(i), 0.0f, 0.0f));
    data->bones.push_back(b);
  }
  return data;
}

// Weighted sum of the vertex as each bone carries it. The vertex is given in bind space, and the
// weights must sum to one because nothing here divides by their total.
glm::vec3 Skin(const std::vector<glm::mat4>& skin, const glm::vec3& v,
               const std::vector<std::pair<int, float>>& weights) {
  glm::vec4 out(0.0f);
  for (auto [bone, w] : weights) out += w * (skin[static_cast<std::size_t>(bone)] * glm::vec4(v, 1.0f));
  return glm::vec3(out);
}

TEST(Skeleton, RestPoseSkinsToIdentity) {
  auto data = Chain();
  // A turned bone in the middle: its bind must still cancel its rest pose.
  data->bones[1].restRotation = glm::angleAxis(0.7f, glm::vec3(0, 0, 1));
  // With the turn and the scale the chain no longer rests in a straight line, so the binds from
  // Chain() do not fit and are worked out again below.
  data->bones[1].restScale = glm::vec3(2.0f);
  Skeleton probe(data);
  std::vector<glm::mat4> model, skin;
  probe.ComputeModel(probe.restPose(), model);
  // A rest matrix times its own inverse is the identity, which is what the skin matrices must come
  // to. The second Skeleton is built only after these are written.
  for (std::size_t i = 0; i < model.size(); ++i) data->bones[i].inverseBind = glm::inverse(model[i]);
  Skeleton skeleton(data);
  skeleton.ComputeModel(skeleton.restPose(), model);
  skeleton.ComputeSkin(model, skin);
  // glm matrices are indexed column first, so the diagonal is where c equals r.
  for (const auto& m : skin)
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(m[c][r], c == r ? 1.0f : 0.0f, 1e-5f);
}

TEST(Skeleton, SkinsABoneChainLikeTheHandWorkedPose) {
  Skeleton skeleton(Chain());
  Pose pose = skeleton.restPose();
  // Each joint bends a quarter turn about z: the bones' x axes point +y,
  // -x and -y, so the joints sit at (0,0), (0,1) and (-1,1).
  for (auto& b : pose) b.rotation = glm::angleAxis(kHalfPi, glm::vec3(0, 0, 1));
  std::vector<glm::mat4> model, skin;
  skeleton.ComputeModel(pose, model);
  // Each skin matrix takes a bind-space point into its bone and then out to the pose. For (1.5,
  // 0.2), the middle bone sees (0.5, 0.2), turns it half round to (-0.5, -0.2) and adds its joint
  // (0, 1), giving (-0.5, 0.8). The last bone sees (-0.5, 0.2), turns it three quarters to (0.2,
  // 0.5) and adds (-1, 1), giving (-0.8, 1.5).
  skeleton.ComputeSkin(model, skin);
  EXPECT_TRUE(Near(engine::PositionOf(model[1]), {0.0f, 1.0f, 0.0f}));
  EXPECT_TRUE(Near(engine::PositionOf(model[2]), {-1.0f, 1.0f, 0.0f}));
  // Half a unit along the last bone, which now points -y.
  EXPECT_TRUE(Near(Skin(skin, {2.5f, 0.0f, 0.0f}, {{2, 1.0f}}), {-1.0f, 0.5f, 0.0f}));
  // Shared by the middle and the last bone: (-0.5, 0.8) from one, (-0.8, 1.5) from the other.
  EXPECT_TRUE(Near(Skin(skin, {1.5f, 0.2f, 0.0f}, {{1, 0.5f}, {2, 0.5f}}), {-0.65f, 1.15f, 0.0f}));
}

TEST(Skeleton, TurningABoneInModelSpaceCarriesItsChildren) {
  Skeleton skeleton(Chain());
  Pose pose = skeleton.restPose();
  // The whole chain now stands along +y, with joints at (0,0), (0,1) and (0,2), so bone axes and
  // model axes differ.
  pose[0].rotation = glm::angleAxis(kHalfPi, glm::vec3(0, 0, 1));
  std::vector<glm::mat4> model;
  skeleton.ComputeModel(pose, model);
  // A quarter turn about model y at the middle joint, whose parent is turned.
  skeleton.RotateInModelSpace(pose, model, 1, glm::angleAxis(kHalfPi, glm::vec3(0, 1, 0)));
  EXPECT_TRUE(Near(engine::PositionOf(model[1]), {0.0f, 1.0f, 0.0f}));
  EXPECT_TRUE(Near(engine::PositionOf(model[2]), {0.0f, 2.0f, 0.0f}))
      << "a turn about the bone's own line leaves the tip";
  // About model x, +y goes to +z, so the tip moves from one above the joint to one in front of it:
  // (0,1,0) + (0,0,1). Taken about the bone's own x axis, the turn would run along the bone and
  // leave the tip at (0,2,0).
  skeleton.RotateInModelSpace(pose, model, 1, glm::angleAxis(kHalfPi, glm::vec3(1, 0, 0)));
  EXPECT_TRUE(Near(engine::PositionOf(model[2]), {0.0f, 1.0f, 1.0f}));
  std::vector<glm::mat4> again;
  // Worked out afresh from the pose, to show that the turn was written there as well as into the
  // model matrices.
  skeleton.ComputeModel(pose, again);
  EXPECT_TRUE(Near(engine::PositionOf(again[2]), {0.0f, 1.0f, 1.0f})) << "the local pose holds the turn";
}

// One clip: bone 0 moves 0 -> 2 -> 4 along x at t = 0, 1, 2 (linear) and
// bone 1 holds 10, 20, 30 along y (step).
SkeletalClip TwoChannels() {
  SkeletalClip clip;
  clip.name = "move";
  clip.length = 2.0f;
  // The values are packed three floats to a key, so three times need nine values.
  ClipChannel slide{
      0, ChannelPath::Translation, Interpolation::Linear, {0, 1, 2}, {0, 0, 0, 2, 0, 0, 4, 0, 0}};
  ClipChannel hop{
      1, ChannelPath::Translation, Interpolation::Step, {0, 1, 2}, {0, 10, 0, 0, 20, 0, 0, 30, 0}};
  clip.channels = {slide, hop};
  return clip;
}

// One row of the table: the time and loop flag to sample with, then the x expected of bone 0 and
// the y expected of bone 1.
struct SampleCase {
  std::string name;
  float time;
  bool loop;
  float slideX;
  float hopY;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside SampleCase. A
// failing case then prints its name instead of its bytes.
void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

class ClipSampling : public ::testing::TestWithParam<SampleCase> {};

TEST_P(ClipSampling, ReadsTheKeysAtTheTime) {
  const SampleCase& c = GetParam();
  Pose pose(3);
  engine::SampleClip(TwoChannels(), c.time, c.loop, pose);
  EXPECT_NEAR(pose[0].translation.x, c.slideX, 1e-5f);
  EXPECT_NEAR(pose[1].translation.y, c.hopY, 1e-5f);
  EXPECT_EQ(pose[2].translation, glm::vec3(0.0f)) << "a bone the clip does not name is left alone";
}

INSTANTIATE_TEST_SUITE_P(Clip, ClipSampling,
                         ::testing::Values(SampleCase{"Start", 0.0f, false, 0.0f, 10.0f},
                                           SampleCase{"BetweenKeys", 0.25f, false, 0.5f, 10.0f},
                                           SampleCase{"OnAKey", 1.0f, false, 2.0f, 20.0f},
                                           SampleCase{"LateInASpan", 1.75f, false, 3.5f, 20.0f},
                                           SampleCase{"End", 2.0f, false, 4.0f, 30.0f},
                                           SampleCase{"PastTheEndHolds", 3.5f, false, 4.0f, 30.0f},
                                           SampleCase{"BeforeTheStartHolds", -1.0f, false, 0.0f, 10.0f},
                                           SampleCase{"LoopWraps", 2.5f, true, 1.0f, 10.0f},
                                           SampleCase{"LoopWrapsBackward", -0.5f, true, 3.0f, 20.0f},
                                           SampleCase{"LoopAtTheLengthStartsOver", 2.0f, true, 0.0f, 10.0f}),
                         [](const ::testing::TestParamInfo<SampleCase>& p) { return p.param.name; });

TEST(ClipSampling, RotationTakesTheShortWayAndReadsGltfOrder) {
  // A quarter turn about y stored negated (the same turn): a naive mix from
  // the identity would swing three quarters round.
  const glm::quat quarter = glm::angleAxis(kHalfPi, glm::vec3(0, 1, 0));
  SkeletalClip clip;
  clip.length = 1.0f;
  // Rotation keys are stored x, y, z, w, so 0, 0, 0, 1 is the identity, whereas the glm::quat
  // constructor used below takes w first.
  clip.channels = {ClipChannel{0,
                               ChannelPath::Rotation,
                               Interpolation::Linear,
                               {0, 1},
                               {0, 0, 0, 1, -quarter.x, -quarter.y, -quarter.z, -quarter.w}}};
  Pose pose(1);
  // Half way, a normalised mix of two unit quaternions is exactly the half turn between them, so
  // the expected angle is 45 degrees whether the sampler uses nlerp or slerp.
  engine::SampleClip(clip, 0.5f, false, pose);
  ExpectSameRotation(pose[0].rotation, glm::angleAxis(kHalfPi / 2.0f, glm::vec3(0, 1, 0)));
  engine::SampleClip(clip, 1.0f, false, pose);
  ExpectSameRotation(pose[0].rotation, quarter);
  ExpectSameRotation(engine::NlerpShortest(glm::quat(1, 0, 0, 0), -quarter, 0.5f),
                     glm::angleAxis(kHalfPi / 2.0f, glm::vec3(0, 1, 0)));
}

TEST(PoseBlend, MidpointOfTwoPosesIsHalfWayInEveryProperty) {
  Pose a(1), b(1), out;
  a[0] = BonePose{{0, 0, 0}, glm::angleAxis(0.2f, glm::vec3(1, 0, 0)), {1, 1, 1}};
  // Negated on purpose: it is still a turn of 1.0 about x, so the midpoint with 0.2 must be 0.6.
  b[0] = BonePose{{2, 4, 0}, -glm::angleAxis(1.0f, glm::vec3(1, 0, 0)), {3, 3, 3}};
  engine::BlendPoses(a, b, 0.5f, out);
  EXPECT_TRUE(Near(out[0].translation, {1, 2, 0}));
  EXPECT_TRUE(Near(out[0].scale, {2, 2, 2}));
  ExpectSameRotation(out[0].rotation, glm::angleAxis(0.6f, glm::vec3(1, 0, 0)));

  engine::PoseMixer mixer;
  // Begin is given the bone count, then each Add brings a pose with its weight, and Finish writes
  // the result.
  mixer.Begin(1);
  mixer.Add(a, 1.0f);
  mixer.Add(b, 3.0f);  // weights need not sum to one
  mixer.Finish(out);
  // The weights total 4, so b counts three quarters: x is 2 * 3 / 4 = 1.5 and y is 4 * 3 / 4 = 3.
  EXPECT_TRUE(Near(out[0].translation, {1.5f, 3.0f, 0.0f}));
  // The turn is 0.2 / 4 + 1.0 * 3 / 4 = 0.8. A normalised mix away from the middle only comes
  // close to that, hence the loose bound. The dot product keeps its sign here, so a result on the
  // side of the negated key fails.
  EXPECT_GT(glm::dot(glm::normalize(out[0].rotation), glm::angleAxis(0.8f, glm::vec3(1, 0, 0))), 0.999f)
      << "the negated key is brought to the same side before mixing";
}

}  // namespace
