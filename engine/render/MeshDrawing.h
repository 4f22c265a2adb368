#pragma once
// What every mesh-drawing component holds: the mesh (named, or data built by
// code), its material and the soft shadow under it.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace engine {

class MeshDrawing : public Component {
 public:
  const std::string& mesh() const { return mesh_; }
  void SetMesh(std::string m) {
    mesh_ = std::move(m);
    meshData_.reset();
  }
  // Data built by code wins over the name while it is set.
  const MeshDataPtr& meshData() const { return meshData_; }
  void SetMeshData(MeshDataPtr data) { meshData_ = std::move(data); }
  // Each renderer owns its material instance, as a per-object tint needs.
  // Renderers with the same shader, texture and mesh are drawn together
  // whatever their colours.
  const MaterialPtr& material() {
    if (!material_) material_ = std::make_shared<Material>();
    return material_;
  }
  const MaterialPtr& sharedMaterial() const { return material_; }
  void SetMaterial(MaterialPtr m) { material_ = std::move(m); }
  // A soft round shadow of this radius on the floor under the object; 0: none.
  float blobShadowRadius() const { return blobShadow_; }
  void SetBlobShadowRadius(float r) { blobShadow_ = r; }

 protected:
  explicit MeshDrawing(std::string mesh = {}) : mesh_(std::move(mesh)) {}

 private:
  std::string mesh_;
  MeshDataPtr meshData_;
  MaterialPtr material_;
  float blobShadow_ = 0.0f;
};

}  // namespace engine
