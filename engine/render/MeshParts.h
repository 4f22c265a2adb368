#pragma once
// A large mesh cut into parts by place: its triangles sorted into the cells
// of a grid over its bounds, each cell's a run of the index list with a
// sphere round it. A renderer draws only the runs whose spheres are in view,
// which spares a software renderer the vertices of a hall's stands behind
// the camera. The triangles keep their order within a part.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {

struct MeshPart {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  glm::vec3 center{0.0f};
  float radius = 0.0f;
};

// Meshes with fewer triangles are drawn whole: a part's draw call costs more
// than the few vertices it could spare.
inline constexpr std::size_t kMinTrianglesToSplit = 2048;

// The parts of `mesh` with `cells` cells along the longest side of its
// bounds (the other sides in proportion); `indices` gets the index list in
// part order. Empty (and `indices` untouched) when the mesh is too small to
// split or fits one cell.
std::vector<MeshPart> SplitIntoParts(const MeshData& mesh, int cells, std::vector<std::uint32_t>& indices);

}  // namespace engine
