// A large mesh cut into parts by place keeps every triangle once, in its
// order within a part, with spheres that hold their parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/MeshParts.h"

namespace {

using engine::MeshData;
using engine::SplitIntoParts;

// `count` small triangles in a row along x, `spacing` apart.
MeshData Row(int count, float spacing) {
  MeshData m;
  for (int i = 0; i < count; ++i) {
    const float x = spacing * static_cast<float>(i);
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    m.positions.insert(m.positions.end(), {{x, 0, 0}, {x + 0.5f, 0, 0}, {x, 1, 0}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
  }
  return m;
}

using Triangle = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;

std::vector<Triangle> Triangles(const std::vector<std::uint32_t>& indices, std::uint32_t first,
                                std::uint32_t count) {
  std::vector<Triangle> out;
  for (std::uint32_t i = first; i < first + count; i += 3)
    out.emplace_back(indices[i], indices[i + 1], indices[i + 2]);
  return out;
}

TEST(MeshParts, EveryTriangleLandsInExactlyOnePartThatHoldsIt) {
  const MeshData mesh = Row(4000, 2.0f);
  std::vector<std::uint32_t> indices;
  const std::vector<engine::MeshPart> parts = SplitIntoParts(mesh, 8, indices);
  ASSERT_EQ(parts.size(), 8u);
  ASSERT_EQ(indices.size(), mesh.indices.size());
  std::uint32_t next = 0;
  std::map<Triangle, int> seen;
  for (const engine::MeshPart& p : parts) {
    EXPECT_EQ(p.firstIndex, next) << "parts follow one another";
    next += p.indexCount;
    const std::vector<Triangle> tris = Triangles(indices, p.firstIndex, p.indexCount);
    EXPECT_TRUE(std::is_sorted(tris.begin(), tris.end())) << "order kept within a part";
    for (const Triangle& t : tris) {
      ++seen[t];
      for (std::uint32_t v : {std::get<0>(t), std::get<1>(t), std::get<2>(t)})
        EXPECT_LE(glm::length(mesh.positions[v] - p.center), p.radius + 1e-3f);
    }
    // A part is an eighth of the row, not the whole of it.
    EXPECT_LT(p.radius, 8000.0f / 8.0f);
  }
  EXPECT_EQ(next, indices.size());
  EXPECT_EQ(seen.size(), 4000u);
  for (const auto& [t, n] : seen) ASSERT_EQ(n, 1);
}

TEST(MeshParts, SmallOrCompactMeshesAreDrawnWhole) {
  std::vector<std::uint32_t> indices = {7};
  EXPECT_TRUE(SplitIntoParts(Row(100, 2.0f), 8, indices).empty());
  // Enough triangles, all in one place.
  EXPECT_TRUE(SplitIntoParts(Row(3000, 0.0f), 8, indices).empty());
  EXPECT_TRUE(SplitIntoParts(Row(3000, 2.0f), 1, indices).empty());
  EXPECT_EQ(indices, std::vector<std::uint32_t>{7}) << "left untouched";
}

TEST(MeshParts, AnIndexPastTheVerticesLeavesTheMeshWhole) {
  MeshData mesh = Row(3000, 2.0f);
  mesh.indices.back() = static_cast<std::uint32_t>(mesh.positions.size());
  std::vector<std::uint32_t> indices;
  EXPECT_TRUE(SplitIntoParts(mesh, 8, indices).empty());
}

}  // namespace
