// The shipped models load with tinygltf and carry what the game relies on:
// the player's named skeleton with sound skin weights and a clip for every
// animator state, three hair styles on the head bone and three balls.
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

// Reads the binary glTF models under content/models and checks the values inside them. Load and
// Floats turn a file and an accessor into plain numbers, which the tests hold against the
// skeleton, weights, size, clips and keys the game expects. AnimatorStates takes its names from
// player.json, so a state added there needs a clip in player.glb. Hair styles and balls run as
// parameterised tests, and the last test passes the work to a Python checker. Tests share no
// loaded model; each loads its own.
const std::string kModels = std::string(QUENZA_SOURCE_DIR) + "/content/models/";

// A warning fails the test just as an error does. The checks are EXPECT because the ASSERT macros
// cannot be used in a function that returns a value, so after a failed load the caller still gets
// a model, possibly an empty one.
tinygltf::Model Load(const std::string& file) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model model;
  std::string err, warn;
  const bool ok = loader.LoadBinaryFromFile(&model, &err, &warn, kModels + file);
  EXPECT_TRUE(ok) << file << ": " << err;
  EXPECT_TRUE(warn.empty()) << file << ": " << warn;
  return model;
}

// An accessor's floats, element by element (tightly packed or strided).
std::vector<std::vector<float>> Floats(const tinygltf::Model& m, int index) {
  // The data is reached in steps: the accessor names a view, and the view names a buffer.
  const tinygltf::Accessor& a = m.accessors[static_cast<std::size_t>(index)];
  const tinygltf::BufferView& v = m.bufferViews[static_cast<std::size_t>(a.bufferView)];
  const int n = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
  // For a view that declares no stride this is the packed element size, for example 12 bytes for
  // three floats.
  const int stride = a.ByteStride(v);
  // Both offsets are needed: the view's counts from the start of the buffer, the accessor's from
  // the start of the view.
  const unsigned char* base =
      m.buffers[static_cast<std::size_t>(v.buffer)].data.data() + v.byteOffset + a.byteOffset;
  std::vector<std::vector<float>> out(a.count, std::vector<float>(static_cast<std::size_t>(n)));
  for (std::size_t i = 0; i < a.count; ++i)
    for (int c = 0; c < n; ++c) {
      // Bytes are copied out instead of read through a float pointer, which would need aligned
      // data. With a stride of 16, component 1 of element 2 starts at byte 2 * 16 + 1 * 4 = 36.
      if (a.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
        std::memcpy(&out[i][static_cast<std::size_t>(c)],
                    base + i * static_cast<std::size_t>(stride) + c * 4u, 4);
      } else if (a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
        // Joint numbers are stored as 16-bit integers. A float holds each of those values exactly,
        // so the comparison with the joint count loses nothing.
        std::uint16_t s = 0;
        std::memcpy(&s, base + i * static_cast<std::size_t>(stride) + c * 2u, 2);
        out[i][static_cast<std::size_t>(c)] = s;
      } else {
        // The value stays at the zero it was created with, and the failure is reported once per
        // component.
        ADD_FAILURE() << "unexpected component type " << a.componentType;
      }
    }
  return out;
}

// A missing file or key throws instead of giving a short list, and GoogleTest reports the
// exception as a failure.
std::vector<std::string> AnimatorStates() {
  std::ifstream in(std::string(QUENZA_SOURCE_DIR) + "/content/animations/player.json");
  const nlohmann::json doc = nlohmann::json::parse(in);
  std::vector<std::string> names;
  for (const auto& s : doc.at("states")) names.push_back(s.at("name").get<std::string>());
  return names;
}

TEST(PlayerModel, HasTheNamedSkeletonParentsFirst) {
  const tinygltf::Model m = Load("player.glb");
  ASSERT_EQ(m.skins.size(), 1u);
  const std::vector<int>& joints = m.skins[0].joints;
  EXPECT_GE(joints.size(), 15u);
  // glTF nodes list only their children, so the links are turned round here to look up a joint's
  // parent.
  std::map<int, int> parent;
  for (std::size_t i = 0; i < m.nodes.size(); ++i)
    for (int c : m.nodes[i].children) parent[c] = static_cast<int>(i);
  std::map<int, std::size_t> place;
  std::set<std::string> names;
  for (std::size_t k = 0; k < joints.size(); ++k) {
    // Filled while the loop runs, so a parent is found only if it stood earlier in the joint list.
    // That order lets a skeleton be posed in one pass, each parent before its children.
    place[joints[k]] = k;
    names.insert(m.nodes[static_cast<std::size_t>(joints[k])].name);
    // The first joint is the root of the skeleton, and its parent, if it has one, need not be a
    // joint.
    if (k == 0) continue;
    ASSERT_TRUE(parent.count(joints[k])) << m.nodes[static_cast<std::size_t>(joints[k])].name;
    ASSERT_TRUE(place.count(parent[joints[k]]))
        << "parent after " << m.nodes[static_cast<std::size_t>(joints[k])].name;
  }
  for (const char* bone :
       {"hips", "spine", "chest", "neck", "head", "upperArm_L", "lowerArm_L", "hand_L", "upperArm_R",
        "lowerArm_R", "hand_R", "thigh_L", "shin_L", "foot_L", "thigh_R", "shin_R", "foot_R"})
    EXPECT_TRUE(names.count(bone)) << bone;
  // Each joint needs its own inverse bind matrix, matched by position in the joint list.
  const tinygltf::Accessor& ibm = m.accessors[static_cast<std::size_t>(m.skins[0].inverseBindMatrices)];
  EXPECT_EQ(ibm.count, joints.size());
}

TEST(PlayerModel, SkinAndJerseyMeshesWithWeightsSummingToOne) {
  const tinygltf::Model m = Load("player.glb");
  ASSERT_GE(m.meshes.size(), 2u);
  EXPECT_EQ(m.meshes[0].name, "player_body");
  EXPECT_EQ(m.meshes[1].name, "player_jersey");
  const std::size_t jointCount = m.skins.at(0).joints.size();
  std::size_t triangles = 0;
  // The body must be mesh 0 and the jersey mesh 1, each with its own material, so a reordered
  // export fails even if the names are right.
  for (std::size_t mi = 0; mi < 2; ++mi) {
    const tinygltf::Primitive& p = m.meshes[mi].primitives.at(0);
    EXPECT_EQ(m.materials.at(static_cast<std::size_t>(p.material)).name, mi == 0 ? "skin" : "jersey");
    ASSERT_TRUE(p.attributes.count("TEXCOORD_0"));
    const auto weights = Floats(m, p.attributes.at("WEIGHTS_0"));
    const auto joints = Floats(m, p.attributes.at("JOINTS_0"));
    ASSERT_EQ(weights.size(), joints.size());
    for (std::size_t v = 0; v < weights.size(); ++v) {
      float sum = 0.0f;
      for (int c = 0; c < 4; ++c) {
        EXPECT_GE(weights[v][static_cast<std::size_t>(c)], 0.0f);
        // These numbers are positions in the skin's joint list, not node numbers, so the joint
        // count is their limit.
        EXPECT_LT(joints[v][static_cast<std::size_t>(c)], static_cast<float>(jointCount));
        sum += weights[v][static_cast<std::size_t>(c)];
      }
      // Weights that do not add up to one would pull a vertex towards or away from the origin. The
      // ASSERT stops at the first bad vertex instead of listing thousands.
      ASSERT_NEAR(sum, 1.0f, 1e-4f) << m.meshes[mi].name << " vertex " << v;
    }
    for (const auto& uv : Floats(m, p.attributes.at("TEXCOORD_0"))) {
      ASSERT_GE(uv[0], 0.0f);
      ASSERT_LE(uv[1], 1.0f);
    }
    // Three indices make a triangle. The limits below apply to body and jersey together.
    triangles += m.accessors[static_cast<std::size_t>(p.indices)].count / 3;
  }
  EXPECT_GE(triangles, 1500u);
  EXPECT_LE(triangles, 4000u);
}

TEST(PlayerModel, StandsOnTheFloorThreeUnitsBelowTheOrigin) {
  const tinygltf::Model m = Load("player.glb");
  // The bounds stored with each POSITION accessor are used, so no vertices are read. The extreme
  // starting values are replaced by the first mesh.
  double low = 1e9, high = -1e9;
  for (const auto& mesh : m.meshes) {
    const tinygltf::Accessor& a =
        m.accessors[static_cast<std::size_t>(mesh.primitives.at(0).attributes.at("POSITION"))];
    ASSERT_EQ(a.minValues.size(), 3u);
    low = std::min(low, a.minValues[1]);
    high = std::max(high, a.maxValues[1]);
  }
  EXPECT_NEAR(low, -3.0, 0.05);
  // About 1.8 m tall, ten units a metre.
  EXPECT_GT(high - low, 17.0);
  EXPECT_LT(high - low, 19.0);
}

TEST(PlayerModel, EveryAnimatorStateHasAClip) {
  const tinygltf::Model m = Load("player.glb");
  std::set<std::string> clips;
  for (const auto& a : m.animations) clips.insert(a.name);
  const std::vector<std::string> states = AnimatorStates();
  // With no states the loop below would pass without checking anything.
  ASSERT_FALSE(states.empty());
  for (const std::string& s : states) EXPECT_TRUE(clips.count(s)) << s;
  // Pose variants picked by a parameter value.
  for (const char* v :
       {"Dive_2", "Dive_3", "Dive_4", "Dive_5", "Dig_Reaction_3", "Dig_Reaction_4", "Dig_Reaction_5",
        "Spike_2", "Setter_Attack_2", "Setter_Attack_3", "Landing_2", "Landing_3", "Celebrate_Spot_10",
        "Celebrate_Huddle_2", "National_Anthem_2", "Idle_Front_2", "Tired_2", "Tired_3"})
    EXPECT_TRUE(clips.count(v)) << v;
}

TEST(PlayerModel, ClipsAnimateJointsWithIncreasingKeys) {
  const tinygltf::Model m = Load("player.glb");
  // Channels name their target by node number, so the set holds the node numbers from the joint
  // list, not the positions in it.
  const std::set<int> joints(m.skins.at(0).joints.begin(), m.skins.at(0).joints.end());
  for (const auto& a : m.animations) {
    ASSERT_FALSE(a.channels.empty()) << a.name;
    for (const auto& ch : a.channels) {
      EXPECT_TRUE(joints.count(ch.target_node)) << a.name;
      const auto& s = a.samplers.at(static_cast<std::size_t>(ch.sampler));
      // Cubic spline samplers store three values per key, two of them tangents, and the unit
      // length check below would then read tangents as rotations.
      EXPECT_EQ(s.interpolation, "LINEAR");
      const auto times = Floats(m, s.input);
      // Two keys at the same time would leave a span of zero length to interpolate over.
      for (std::size_t k = 1; k < times.size(); ++k) ASSERT_GT(times[k][0], times[k - 1][0]) << a.name;
      if (ch.target_path == "rotation") {
        // A rotation is a quaternion and must have length one; any other length would distort the
        // joint.
        for (const auto& q : Floats(m, s.output))
          ASSERT_NEAR(std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]), 1.0f, 1e-3f)
              << a.name;
      }
    }
  }
}

class HairStyle : public testing::TestWithParam<const char*> {};

TEST_P(HairStyle, IsOneRigidMeshOnTheHeadBone) {
  const tinygltf::Model m = Load(std::string("hair_") + GetParam() + ".glb");
  ASSERT_EQ(m.meshes.size(), 1u);
  // Hair has no skin of its own and follows a single bone as a rigid piece. The root node's
  // attachBone entry names that bone.
  EXPECT_TRUE(m.skins.empty());
  const tinygltf::Node& node = m.nodes.at(static_cast<std::size_t>(m.scenes.at(0).nodes.at(0)));
  ASSERT_TRUE(node.extras.Has("attachBone"));
  EXPECT_EQ(node.extras.Get("attachBone").Get<std::string>(), "head");
  // Modelled round the head joint: nothing further than half a metre.
  const auto& a =
      m.accessors[static_cast<std::size_t>(m.meshes[0].primitives.at(0).attributes.at("POSITION"))];
  for (int c = 0; c < 3; ++c) {
    EXPECT_GT(a.minValues[static_cast<std::size_t>(c)], -5.0);
    EXPECT_LT(a.maxValues[static_cast<std::size_t>(c)], 5.0);
  }
}

// The value is part of the file name, so bun loads hair_bun.glb. It also names the test, and
// GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Styles, HairStyle, testing::Values("ponytail", "bun", "short"),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

class Ball : public testing::TestWithParam<const char*> {};

TEST_P(Ball, IsAPanelledSphereOfTheBallsRadius) {
  const tinygltf::Model m = Load(std::string("ball_") + GetParam() + ".glb");
  ASSERT_EQ(m.meshes.size(), 1u);
  EXPECT_GE(m.meshes[0].primitives.size(), 2u);  // at least two panel colours
  for (const auto& p : m.meshes[0].primitives) {
    ASSERT_TRUE(p.attributes.count("TEXCOORD_0"));
    // Each vertex must lie 1.05 units from the origin, so the ball is centred as well as round,
    // and the panels cannot stand out from the surface.
    for (const auto& v : Floats(m, p.attributes.at("POSITION")))
      ASSERT_NEAR(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), 1.05f, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, Ball, testing::Values("classic", "tricolour", "bands"),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

TEST(ModelFiles, AreWhatTheScriptsWriteAndPassTheChecker) {
  // A machine without Python skips this test instead of failing it.
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  // The path is quoted so that a source folder with spaces still works. Only normal output is
  // dropped, so the checker's error output still reaches the log.
  const std::string command =
      "python3 '" + std::string(QUENZA_SOURCE_DIR) + "/tools/models/check_glb.py' --regenerate > /dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << "run python3 tools/models/check_glb.py --regenerate";
}

}  // namespace
