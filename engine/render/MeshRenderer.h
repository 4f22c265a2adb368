#pragma once
// Draws a mesh with a material at its object's transform. The mesh is named
// by kind: a built-in primitive ("cube", "plane", "sphere", "cylinder",
// "quad") or a mesh in a model file ("models/player.glb#0"); or it is given
// as data built by code.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace engine {

class MeshRenderer : public Component {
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
  bool castShadows() const { return castShadows_; }
  void SetCastShadows(bool v) { castShadows_ = v; }
  // A soft round shadow of this radius on the floor under the object; 0: none.
  float blobShadowRadius() const { return blobShadow_; }
  void SetBlobShadowRadius(float r) { blobShadow_ = r; }

  void OnEnable() override { Registry<MeshRenderer>::Add(this); }
  void OnDisable() override { Registry<MeshRenderer>::Remove(this); }

 private:
  std::string mesh_ = "cube";
  MeshDataPtr meshData_;
  MaterialPtr material_;
  bool castShadows_ = true;
  float blobShadow_ = 0.0f;
};

}  // namespace engine
