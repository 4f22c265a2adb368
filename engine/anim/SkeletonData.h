#pragma once
// A skeleton and its clips as loaded from a model file, before anything
// plays them. Bones are in parent-first order: a bone's parent index is
// always lower than its own (-1 for a root).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace engine {

struct Bone {
  std::string name;
  int parent = -1;
  // The bind pose in the parent's space.
  glm::vec3 restTranslation{0.0f};
  glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 restScale{1.0f};
  // Model space to this bone's space at the bind pose (glTF inverseBindMatrices).
  glm::mat4 inverseBind{1.0f};
};

struct SkeletonData {
  std::vector<Bone> bones;
  int Find(const std::string& name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
      if (bones[i].name == name) return static_cast<int>(i);
    return -1;
  }
};

enum class ChannelPath { Translation, Rotation, Scale };
enum class Interpolation { Step, Linear };

// One animated property of one bone. Rotations are stored as quaternions in
// `values` four floats a key (x, y, z, w, as glTF stores them); translations
// and scales three floats a key.
struct ClipChannel {
  int bone = -1;
  ChannelPath path = ChannelPath::Rotation;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<float> times;  // seconds, increasing
  std::vector<float> values;
};

struct SkeletalClip {
  std::string name;
  float length = 0.0f;  // seconds: the last key time of any channel
  std::vector<ClipChannel> channels;
};

}  // namespace engine
