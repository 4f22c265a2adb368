#pragma once
// Draws a skinned mesh (vertices with bone indices and weights) posed by a
// list of joint matrices that the animation system fills: for each joint of
// the mesh's skin, its model-space pose times its inverse bind matrix. An
// empty list draws the bind pose. Skinning happens on the GPU.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/MeshDrawing.h"

namespace engine {

class SkinnedMeshRenderer : public MeshDrawing {
 public:
  // Joints a mesh may have: the matrices go to the GPU as a uniform array,
  // which WebGL2 keeps small.
  static constexpr int kMaxJoints = 48;

  // Model-space pose * inverse bind, one per joint of the skin.
  std::vector<glm::mat4>& jointMatrices() { return joints_; }
  const std::vector<glm::mat4>& jointMatrices() const { return joints_; }
  // Where the joint matrices come from when they are not set by hand: the
  // renderer asks at most once a frame, and only for a mesh a camera is about
  // to draw, so a body nobody draws is never posed (and a headless run, with
  // no renderer, poses nothing). Null from the source keeps the last ones.
  //   r->SetPoseSource([pose = Ref<SkeletalPose>(pose)]() -> const std::vector<glm::mat4>* {
  //     return pose ? &pose->skinMatrices() : nullptr; });
  using PoseSource = std::function<const std::vector<glm::mat4>*()>;
  void SetPoseSource(PoseSource source) { poseSource_ = std::move(source); }
  bool hasPoseSource() const { return static_cast<bool>(poseSource_); }
  // Called by the renderer before it draws this mesh in frame `frame`.
  void RefreshPose(std::int64_t frame) {
    if (!poseSource_ || frame == posedFrame_) return;
    posedFrame_ = frame;
    if (const std::vector<glm::mat4>* m = poseSource_()) joints_ = *m;
  }

  void OnEnable() override { Registry<SkinnedMeshRenderer>::Add(this); }
  void OnDisable() override { Registry<SkinnedMeshRenderer>::Remove(this); }

 private:
  std::vector<glm::mat4> joints_;
  PoseSource poseSource_;
  std::int64_t posedFrame_ = -1;
};

}  // namespace engine
