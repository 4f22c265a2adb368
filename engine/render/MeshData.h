#pragma once
// A mesh's vertices on the CPU, as built by code or loaded from a model file.
// The renderer uploads it once; `version` tells it when the data changed.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct MeshData {
  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec4> colors;  // optional, per vertex
  // Skinned meshes only: four bone indices and weights per vertex.
  std::vector<glm::u16vec4> joints;
  std::vector<glm::vec4> weights;
  std::vector<std::uint32_t> indices;  // triangles
  unsigned version = 0;
  // A closed surface wound counter-clockwise seen from outside (glTF's rule
  // for a material that is not double-sided): the faces turned away from
  // the camera are hidden anyway and are not drawn.
  bool oneSided = false;

  bool skinned() const { return !joints.empty(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
};

using MeshDataPtr = std::shared_ptr<const MeshData>;

}  // namespace engine
