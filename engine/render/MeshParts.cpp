/*
 * Bins a mesh's triangles by centroid into a grid of cubic cells and turns each occupied cell into
 * a MeshPart. The mesh is checked first, then every triangle gets a cell number, a stable sort
 * brings equal numbers together, and one pass over the sorted order writes the runs and their
 * spheres. The caller's index list is replaced only at the end, so an early return leaves it as it
 * was.
 */
#include "engine/render/MeshParts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

std::vector<MeshPart> SplitIntoParts(const MeshData& mesh, int cells, std::vector<std::uint32_t>& indices) {
  const std::size_t triangles = mesh.triangleCount();
  if (triangles < kMinTrianglesToSplit || cells < 2 || mesh.positions.empty()) return {};
  // The lookups below use these indices unchecked, so one bad index gives up the split.
  for (std::uint32_t i : mesh.indices)
    if (i >= mesh.positions.size()) return {};
  glm::vec3 lo(mesh.positions[0]), hi(mesh.positions[0]);
  for (const glm::vec3& p : mesh.positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const glm::vec3 extent = hi - lo;
  const float longest = std::max({extent.x, extent.y, extent.z});
  if (!(longest > 0.0f)) return {};
  const float side = longest / static_cast<float>(cells);
  glm::ivec3 grid;
  // Bounds of 10 x 2 x 5 with 4 cells give a side of 2.5 and a grid of 4 x 1 x 2. A flat axis
  // would round to 0 cells, hence the lower limit of 1.
  for (int a = 0; a < 3; ++a) grid[a] = std::clamp(static_cast<int>(std::ceil(extent[a] / side)), 1, cells);
  auto cellOf = [&](std::size_t t) {
    const glm::vec3 c = (mesh.positions[mesh.indices[3 * t]] + mesh.positions[mesh.indices[3 * t + 1]] +
                         mesh.positions[mesh.indices[3 * t + 2]]) /
                        3.0f;
    glm::ivec3 at;
    // A centroid on the upper face would land one past the last cell.
    for (int a = 0; a < 3; ++a) at[a] = std::clamp(static_cast<int>((c[a] - lo[a]) / side), 0, grid[a] - 1);
    return (at.z * grid.y + at.y) * grid.x + at.x;
  };
  std::vector<int> cell(triangles);
  for (std::size_t t = 0; t < triangles; ++t) cell[t] = cellOf(t);
  std::vector<std::size_t> order(triangles);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return cell[a] < cell[b]; });
  if (cell[order.front()] == cell[order.back()]) return {};

  std::vector<MeshPart> parts;
  std::vector<std::uint32_t> out;
  out.reserve(mesh.indices.size());
  for (std::size_t k = 0; k < triangles;) {
    std::size_t end = k;
    glm::vec3 plo = mesh.positions[mesh.indices[3 * order[k]]], phi = plo;
    MeshPart part;
    part.firstIndex = static_cast<std::uint32_t>(out.size());
    for (; end < triangles && cell[order[end]] == cell[order[k]]; ++end)
      for (int v = 0; v < 3; ++v) {
        const std::uint32_t i = mesh.indices[3 * order[end] + static_cast<std::size_t>(v)];
        out.push_back(i);
        // The box comes from the vertices and not the cell, since a triangle binned by its
        // centroid can stick out of its cell.
        plo = glm::min(plo, mesh.positions[i]);
        phi = glm::max(phi, mesh.positions[i]);
      }
    part.indexCount = static_cast<std::uint32_t>(out.size()) - part.firstIndex;
    part.center = (plo + phi) * 0.5f;
    part.radius = glm::length(phi - plo) * 0.5f;
    parts.push_back(part);
    k = end;
  }
  indices = std::move(out);
  return parts;
}

}  // namespace engine
