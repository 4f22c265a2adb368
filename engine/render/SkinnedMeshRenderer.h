#pragma once
// Draws a skinned mesh (vertices with bone indices and weights) posed by a
// list of joint matrices that the animation system fills: for each joint of
// the mesh's skin, its model-space pose times its inverse bind matrix. An
// empty list draws the bind pose. Skinning happens on the GPU.
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace engine {

class SkinnedMeshRenderer : public Component {
 public:
  // Joints a mesh may have: the matrices go to the GPU as a uniform array,
  // which WebGL2 keeps small.
  static constexpr int kMaxJoints = 48;

  const std::string& mesh() const { return mesh_; }
  void SetMesh(std::string m) {
    mesh_ = std::move(m);
    meshData_.reset();
  }
  const MeshDataPtr& meshData() const { return meshData_; }
  void SetMeshData(MeshDataPtr data) { meshData_ = std::move(data); }
  const MaterialPtr& material() {
    if (!material_) material_ = std::make_shared<Material>();
    return material_;
  }
  const MaterialPtr& sharedMaterial() const { return material_; }
  void SetMaterial(MaterialPtr m) { material_ = std::move(m); }
  // Model-space pose * inverse bind, one per joint of the skin.
  std::vector<glm::mat4>& jointMatrices() { return joints_; }
  const std::vector<glm::mat4>& jointMatrices() const { return joints_; }
  float blobShadowRadius() const { return blobShadow_; }
  void SetBlobShadowRadius(float r) { blobShadow_ = r; }

  void OnEnable() override { Registry<SkinnedMeshRenderer>::Add(this); }
  void OnDisable() override { Registry<SkinnedMeshRenderer>::Remove(this); }

 private:
  std::string mesh_;
  MeshDataPtr meshData_;
  MaterialPtr material_;
  std::vector<glm::mat4> joints_;
  float blobShadow_ = 0.0f;
};

}  // namespace engine
