/*
 * Builds small glTF binaries in memory and checks how they load: the skinned triangle has to come
 * out with its bones parent first, damaged files have to be refused with one line of error, and
 * resource paths have to find meshes and textures. SkinnedTriangle packs a byte buffer and a JSON
 * description, Glb wraps the two in a container, and the fixture writes the result to a temporary
 * folder for LoadModelFile or Assets to read. The JSON's byte offsets and the order of the Put
 * calls describe the same buffer, so they have to change together.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/render/Assets.h"
#include "engine/render/ModelLoader.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A glTF binary: the JSON chunk and the BIN chunk, each padded to 4 bytes.
std::vector<std::uint8_t> Glb(std::string json, std::vector<std::uint8_t> bin) {
  while (json.size() % 4) json += ' ';
  while (bin.size() % 4) bin.push_back(0);
  std::vector<std::uint8_t> out;
  auto u32 = [&](std::uint32_t v) {
    // Low byte first whatever the host's byte order, as the format demands: 0x46546C67 goes out as
    // 67 6C 54 46, the letters glTF.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  u32(0x46546C67u);  // "glTF"
  u32(2);
  // Whole file length: a 12-byte header, then 8 bytes in front of each chunk. The sizes are read
  // after the padding loops, so padding is counted in.
  u32(static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
  u32(static_cast<std::uint32_t>(json.size()));
  u32(0x4E4F534Au);  // "JSON"
  out.insert(out.end(), json.begin(), json.end());
  u32(static_cast<std::uint32_t>(bin.size()));
  u32(0x004E4942u);  // "BIN"
  out.insert(out.end(), bin.begin(), bin.end());
  return out;
}

// Appends the raw bytes of each value. Callers spell out T because it sets the stored width: a
// literal 0 takes four bytes as float, two as uint16_t and one as uint8_t.
template <typename T>
void Put(std::vector<std::uint8_t>& bin, std::initializer_list<T> values) {
  for (T v : values) {
    std::uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    bin.insert(bin.end(), bytes, bytes + sizeof(T));
  }
}

// Goes column by column, the order glTF stores matrices in, so a translation lands in floats 12 to
// 14.
void PutMatrix(std::vector<std::uint8_t>& bin, const glm::mat4& m) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) Put<float>(bin, {m[c][r]});
}

// One skinned triangle on a two-bone skin whose joints are listed child
// first, and a clip turning the root bone.
std::vector<std::uint8_t> SkinnedTriangle() {
  std::vector<std::uint8_t> bin;
  Put<float>(bin, {0, 0, 0, 1, 0, 0, 0, 1, 0});                             // positions, 0..36
  // Three indices fill 6 bytes. The fourth value only moves the joints on to offset 44, a multiple
  // of four; the buffer view's length of 6 leaves it out.
  Put<std::uint16_t>(bin, {0, 1, 2, 0});                                    // indices (+pad), 36..44
  // Four joint slots per vertex, counted by place in the skin's joint list and not by node: vertex
  // 0 hangs on joint 0, vertices 1 and 2 on joint 1.
  Put<std::uint8_t>(bin, {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});             // joints, 44..56
  Put<float>(bin, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});                    // weights, 56..104
  // Hip rests at y 1 and Spine 0.5 above it, at 1.5, so undoing those positions takes -1.5 and -1.
  // The matrices keep the order of the skin's joint list, Spine first.
  PutMatrix(bin, glm::translate(glm::mat4(1.0f), glm::vec3(0, -1.5f, 0)));  // joint 0 (Spine), 104..168
  PutMatrix(bin, glm::translate(glm::mat4(1.0f), glm::vec3(0, -1.0f, 0)));  // joint 1 (Hip), 168..232
  Put<float>(bin, {0.0f, 1.5f});                                            // key times, 232..240
  // Quaternions as x, y, z, w: no turn at time 0, a quarter turn about y at 1.5 s.
  Put<float>(bin, {0, 0, 0, 1, 0, 0.7071f, 0, 0.7071f});                    // rotations, 240..272
  const std::string json = R"({
    "asset": {"version": "2.0"},
    "scene": 0, "scenes": [{"nodes": [0, 1]}],
    "nodes": [
      {"name": "Body", "mesh": 0, "skin": 0},
      {"name": "Hip", "translation": [0, 1, 0], "children": [2]},
      {"name": "Spine", "translation": [0, 0.5, 0]}
    ],
    "meshes": [{"name": "Body", "primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 2, "WEIGHTS_0": 3}, "indices": 1}]}],
    "skins": [{"joints": [2, 1], "inverseBindMatrices": 4}],
    "animations": [{"name": "Turn", "samplers": [{"input": 5, "output": 6, "interpolation": "LINEAR"}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
    "buffers": [{"byteLength": 272}],
    "bufferViews": [
      {"buffer": 0, "byteOffset": 0, "byteLength": 36},
      {"buffer": 0, "byteOffset": 36, "byteLength": 6},
      {"buffer": 0, "byteOffset": 44, "byteLength": 12},
      {"buffer": 0, "byteOffset": 56, "byteLength": 48},
      {"buffer": 0, "byteOffset": 104, "byteLength": 128},
      {"buffer": 0, "byteOffset": 232, "byteLength": 8},
      {"buffer": 0, "byteOffset": 240, "byteLength": 32}
    ],
    "accessors": [
      {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
      {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
      {"bufferView": 2, "componentType": 5121, "count": 3, "type": "VEC4"},
      {"bufferView": 3, "componentType": 5126, "count": 3, "type": "VEC4"},
      {"bufferView": 4, "componentType": 5126, "count": 2, "type": "MAT4"},
      {"bufferView": 5, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1.5]},
      {"bufferView": 6, "componentType": 5126, "count": 2, "type": "VEC4"}
    ]
  })";
  return Glb(json, bin);
}

class ModelLoaderTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running. The models folder has to exist before
  // Write is called, because an ofstream creates files but not folders.
  void SetUp() override {
    ASSERT_TRUE(dir_.made());
    fs::create_directories(dir_ / "models");
  }
  // Assets shares what it has loaded between calls, so it is emptied before another test uses the
  // same resource paths.
  void TearDown() override { engine::Assets::Clear(); }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const fs::path p = dir_ / name;
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before the caller gets the path.
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return p.string();
  }
  testkit::TempFolder dir_{"quenza-models"};
};

TEST_F(ModelLoaderTest, ReadsMeshSkinInParentFirstOrderAndClip) {
  std::string error;
  engine::ModelDataPtr model = engine::LoadModelFile(Write("models/tri.glb", SkinnedTriangle()), &error);
  ASSERT_TRUE(model) << error;
  ASSERT_EQ(model->meshes.size(), 1u);
  const engine::MeshData& mesh = *model->meshes[0].mesh;
  EXPECT_EQ(mesh.positions.size(), 3u);
  EXPECT_EQ(mesh.triangleCount(), 1u);
  EXPECT_TRUE(mesh.skinned());
  EXPECT_EQ(model->meshes[0].skin, 0);

  ASSERT_EQ(model->skins.size(), 1u);
  const engine::SkeletonData& skeleton = model->skins[0];
  ASSERT_EQ(skeleton.bones.size(), 2u);
  // The file lists Spine before its parent Hip; bones come parent first.
  EXPECT_EQ(skeleton.bones[0].name, "Hip");
  EXPECT_EQ(skeleton.bones[0].parent, -1);
  EXPECT_EQ(skeleton.bones[1].name, "Spine");
  EXPECT_EQ(skeleton.bones[1].parent, 0);
  // The rest translation stays relative to Hip (0.5), while the inverse bind is measured from the
  // model's origin (-1.5, in column 3, row 1). Sorting the bones without their matrices would swap
  // the two inverse binds.
  EXPECT_FLOAT_EQ(skeleton.bones[1].restTranslation.y, 0.5f);
  EXPECT_FLOAT_EQ(skeleton.bones[1].inverseBind[3][1], -1.5f);
  EXPECT_FLOAT_EQ(skeleton.bones[0].inverseBind[3][1], -1.0f);
  // Vertex joints follow the new order: vertex 0 hung on Spine, vertex 1 on Hip.
  EXPECT_EQ(mesh.joints[0].x, 1);
  EXPECT_EQ(mesh.joints[1].x, 0);

  ASSERT_EQ(model->clips.size(), 1u);
  const engine::SkeletalClip& clip = model->clips[0];
  EXPECT_EQ(clip.name, "Turn");
  EXPECT_FLOAT_EQ(clip.length, 1.5f);
  ASSERT_EQ(clip.channels.size(), 1u);
  // The clip targets node 1, which is joint 1 in the skin's list and bone 0 once sorted, so a raw
  // node or joint number would fail here.
  EXPECT_EQ(clip.channels[0].bone, 0);
  EXPECT_EQ(clip.channels[0].path, engine::ChannelPath::Rotation);
  // Two keys of four quaternion components each.
  EXPECT_EQ(clip.channels[0].values.size(), 8u);
}

struct BadModel {
  const char* name;
  std::vector<std::uint8_t> bytes;  // empty: no file at all
};

// The parameter is an index into BadModels(), not the case itself.
class BrokenModelTest : public ModelLoaderTest, public ::testing::WithParamInterface<int> {};

std::vector<BadModel> BadModels() {
  std::vector<std::uint8_t> truncated = SkinnedTriangle();
  // The 100 bytes come off the 272-byte binary chunk, so the JSON is still whole but only 172
  // bytes of the promised buffer are left.
  truncated.resize(truncated.size() - 100);
  // Nine VEC3 floats need 9 * 12 = 108 bytes, and the buffer has 12. The container around them is
  // well formed, so only the accessor is at fault.
  std::vector<std::uint8_t> pastEnd =
      Glb(R"({"asset": {"version": "2.0"}, "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
    "buffers": [{"byteLength": 12}], "bufferViews": [{"buffer": 0, "byteLength": 12}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 9, "type": "VEC3"}]})",
          std::vector<std::uint8_t>(12, 0));
  return {{"Missing", {}},
          {"NotAModel", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
          {"Truncated", truncated},
          {"AccessorPastItsBuffer", pastEnd}};
}

TEST_P(BrokenModelTest, StopsWithOneLineNamingTheFile) {
  const BadModel bad = BadModels()[static_cast<std::size_t>(GetParam())];
  // With no bytes nothing is written: the models folder is there, the file is not.
  const std::string file =
      bad.bytes.empty() ? (dir_ / "models/none.glb").string() : Write("models/bad.glb", bad.bytes);
  std::string error;
  EXPECT_FALSE(engine::LoadModelFile(file, &error));
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // message begins with the path.
  EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// Range leaves out its end, giving 0 to 3 for the four entries of BadModels(). A fifth entry would
// need Range(0, 5) to be run.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenModelTest, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return std::string(BadModels()[static_cast<std::size_t>(param.param)].name);
                         });

TEST_F(ModelLoaderTest, MeshesByResourcePathAndBuiltins) {
  const std::string previous = engine::DataFolder::contentPath();
  engine::DataFolder::SetContentPath(dir_.path());
  Write("models/tri.glb", SkinnedTriangle());
  std::string error;
  EXPECT_TRUE(engine::Assets::Mesh("cube", &error));
  engine::MeshDataPtr mesh = engine::Assets::Mesh("models/tri.glb#0", &error);
  ASSERT_TRUE(mesh) << error;
  // A path without a # part gives the same mesh as #0. Pointers are compared, so an equal copy
  // would not pass.
  EXPECT_EQ(mesh, engine::Assets::Mesh("models/tri.glb", &error)) << "loaded once, shared";
  // The model holds a single mesh, so index 1 is past the end although the file itself loads.
  EXPECT_FALSE(engine::Assets::Mesh("models/tri.glb#1", &error));
  EXPECT_NE(error.find("models/tri.glb"), std::string::npos) << error;
  EXPECT_FALSE(engine::Assets::Mesh("models/gone.glb#0", &error));
  EXPECT_NE(error.find("models/gone.glb"), std::string::npos) << error;
  EXPECT_FALSE(engine::Assets::Texture("pictures/gone", &error));
  EXPECT_NE(error.find("pictures/gone"), std::string::npos) << error;
  fs::create_directories(dir_ / "pictures");
  // Starts like a PNG but breaks off within the signature, so the file is found and then fails to
  // decode. The message has to show the .png that the caller left out.
  Write("pictures/broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
  EXPECT_FALSE(engine::Assets::Texture("pictures/broken", &error));
  EXPECT_NE(error.find("pictures/broken.png: "), std::string::npos) << error;
  engine::DataFolder::SetContentPath(previous);
}

}  // namespace
