#pragma once
// What every mesh-drawing component holds: the mesh (named, or data built by
// code), its material and the soft shadow under it.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshLod.h"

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
  // Coarser meshes for when the object is small on the screen (data built
  // by code only); null draws the mesh at every size.
  const MeshLodsPtr& lods() const { return lods_; }
  void SetLods(MeshLodsPtr lods) {
    lods_ = std::move(lods);
    lodShown_ = -1;
  }
  // The level last drawn on the screen and the camera that drew it: the
  // renderer's memory for the switches' hysteresis.
  int lodShown(const void* camera) const { return camera == lodCamera_ ? lodShown_ : -1; }
  void SetLodShown(const void* camera, int level) {
    lodCamera_ = camera;
    lodShown_ = level;
  }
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
  MeshLodsPtr lods_;
  const void* lodCamera_ = nullptr;
  int lodShown_ = -1;
  float blobShadow_ = 0.0f;
};

}  // namespace engine
