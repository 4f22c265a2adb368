#pragma once
// Draws a mesh with a material at its object's transform. The mesh is named
// by kind (a built-in primitive or a mesh resource path).
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  const std::string& mesh() const { return mesh_; }
  void SetMesh(std::string m) { mesh_ = std::move(m); }
  // A mesh built in code; drawn instead of the named one when set.
  const MeshDataPtr& meshData() const { return meshData_; }
  void SetMeshData(MeshDataPtr m) { meshData_ = std::move(m); }
  // Each renderer owns its material instance, as a per-object tint needs.
  const MaterialPtr& material() {
    if (!material_) material_ = std::make_shared<Material>();
    return material_;
  }
  void SetMaterial(MaterialPtr m) { material_ = std::move(m); }
  bool castShadows() const { return castShadows_; }
  void SetCastShadows(bool v) { castShadows_ = v; }

 private:
  std::string mesh_ = "cube";
  MeshDataPtr meshData_;
  MaterialPtr material_;
  bool castShadows_ = true;
};

}  // namespace engine
