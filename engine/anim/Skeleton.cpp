/*
 * Turns a local pose into model-space and skin matrices in single passes over the bones, relying
 * on each parent having a lower index than its children. The constructor caches the rest pose and
 * its model-space rotations; after that the shared skeleton data is only read, and callers own the
 * pose and matrix arrays. Run ComputeModel before ComputeSkin or RotateInModelSpace, since both
 * read the model matrices it fills.
 */
#include "engine/anim/Skeleton.h"

#include <cassert>

namespace engine {

glm::mat4 BonePose::Matrix() const {
  glm::mat4 m = glm::mat4_cast(rotation);
  // Scaling the rotation's columns gives rotation times scale, so a vertex is scaled along the
  // bone's own axes before it is turned.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(translation, 1.0f);
  return m;
}

glm::quat RotationOf(const glm::mat4& m) {
  glm::mat3 r(m);
  for (int c = 0; c < 3; ++c) {
    const float len = glm::length(r[c]);
    if (len > 0.0f) r[c] /= len;
  }
  return glm::normalize(glm::quat_cast(r));
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) return;
  const auto& bones = data_->bones;
  rest_.resize(bones.size());
  restModelRotation_.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    assert(bones[i].parent < static_cast<int>(i) && "Skeleton: bones must come after their parent");
    rest_[i] = BonePose{bones[i].restTranslation, bones[i].restRotation, bones[i].restScale};
    const int p = bones[i].parent;
    restModelRotation_[i] =
        p >= 0 ? glm::normalize(restModelRotation_[static_cast<std::size_t>(p)] * bones[i].restRotation)
               : bones[i].restRotation;
  }
}

void Skeleton::ComputeModel(const Pose& pose, std::vector<glm::mat4>& model) const {
  model.resize(static_cast<std::size_t>(boneCount()));
  ComputeModelFrom(pose, model, 0);
}

void Skeleton::ComputeModelFrom(const Pose& pose, std::vector<glm::mat4>& model, int from) const {
  if (empty()) return;
  const auto& bones = data_->bones;
  assert(pose.size() == bones.size() && model.size() == bones.size());
  // Entries before `from` are read as they stand, so they must already match the pose.
  for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < bones.size(); ++i) {
    const int p = bones[i].parent;
    model[i] = p >= 0 ? model[static_cast<std::size_t>(p)] * pose[i].Matrix() : pose[i].Matrix();
  }
}

void Skeleton::ComputeSkin(const std::vector<glm::mat4>& model, std::vector<glm::mat4>& skin) const {
  skin.resize(model.size());
  for (std::size_t i = 0; i < model.size(); ++i) skin[i] = model[i] * data_->bones[i].inverseBind;
}

void Skeleton::RotateInModelSpace(Pose& pose, std::vector<glm::mat4>& model, int bone,
                                  const glm::quat& delta) const {
  if (bone < 0 || bone >= boneCount()) return;
  const int p = data_->bones[static_cast<std::size_t>(bone)].parent;
  const glm::quat parent =
      p >= 0 ? RotationOf(model[static_cast<std::size_t>(p)]) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  BonePose& b = pose[static_cast<std::size_t>(bone)];
  // A bone's model rotation is parent * local, so delta * parent * local is wanted; the inverse
  // parent brings that back to local space.
  b.rotation = glm::normalize(glm::inverse(parent) * delta * parent * b.rotation);
  ComputeModelFrom(pose, model, bone);
}

}  // namespace engine
