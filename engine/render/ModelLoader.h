#pragma once
// Loads a glTF 2.0 model (.glb, or .gltf with its files) into the engine's
// own records: meshes, skins and animation clips. No tinygltf type leaves
// ModelLoader.cpp.
//
// A glTF mesh becomes one MeshData with all its primitives merged. Its
// vertices keep glTF's coordinates. A skin becomes a SkeletonData whose bones
// are in parent-first order; the joint indices of the meshes drawn with that
// skin follow the same order, so joint matrix i belongs to bone i. Clips
// animate the bones of the first skin; channels on other nodes are dropped.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/render/MeshData.h"
#include "engine/render/Texture.h"

namespace engine {

struct ModelMesh {
  MeshDataPtr mesh;
  int skin = -1;  // index into ModelData::skins, -1 for a static mesh
  glm::vec4 baseColor{1.0f};
  TexturePtr baseTexture;  // the first primitive's base colour picture, if any
};

struct ModelData {
  std::string file;
  std::vector<ModelMesh> meshes;
  std::vector<SkeletonData> skins;
  std::vector<SkeletalClip> clips;
};

using ModelDataPtr = std::shared_ptr<const ModelData>;

// Reads a model from a file on disk. Null, with one line naming the file in
// `error`, when the file is missing or not a model we can use.
ModelDataPtr LoadModelFile(const std::string& file, std::string* error);

}  // namespace engine
