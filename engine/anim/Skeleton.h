#pragma once
// A skeleton ready to be posed: the bones of a SkeletonData with their rest
// pose, and the sums that turn a local pose (translation, rotation and scale
// of each bone in its parent's space) into model-space matrices and into the
// skin matrices a vertex shader multiplies vertices by.
//
//   Pose pose = skeleton.restPose();
//   skeleton.ComputeModel(pose, model);      // parent first, so one pass
//   skeleton.ComputeSkin(model, skin);       // model * inverseBind
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

struct BonePose {
  glm::vec3 translation{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  glm::mat4 Matrix() const;
};

using Pose = std::vector<BonePose>;

class Skeleton {
 public:
  Skeleton() = default;
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  bool empty() const { return !data_ || data_->bones.empty(); }
  int boneCount() const { return data_ ? static_cast<int>(data_->bones.size()) : 0; }
  const SkeletonData& data() const { return *data_; }
  int Find(const std::string& name) const { return data_ ? data_->Find(name) : -1; }

  const Pose& restPose() const { return rest_; }
  // Each bone's rotation in model space at rest.
  const std::vector<glm::quat>& restModelRotations() const { return restModelRotation_; }

  // model[i] = model[parent] * local[i], for every bone.
  void ComputeModel(const Pose& pose, std::vector<glm::mat4>& model) const;
  // Recomputes bones `from` onward: enough after changing bone `from`, as
  // its descendants all come after it.
  void ComputeModelFrom(const Pose& pose, std::vector<glm::mat4>& model, int from) const;
  void ComputeSkin(const std::vector<glm::mat4>& model, std::vector<glm::mat4>& skin) const;

  // Turns bone `bone` by `delta`, given in model space about the bone's own
  // origin, and brings the model matrices of it and its descendants up to date.
  void RotateInModelSpace(Pose& pose, std::vector<glm::mat4>& model, int bone, const glm::quat& delta) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  Pose rest_;
  std::vector<glm::quat> restModelRotation_;
};

// The rotation part of a model matrix (scale taken out of its columns).
glm::quat RotationOf(const glm::mat4& m);
inline glm::vec3 PositionOf(const glm::mat4& m) { return glm::vec3(m[3]); }

}  // namespace engine
