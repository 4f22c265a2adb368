/*
 * Builds five simple shapes as vertex and index lists and hands them out by name. BuiltinMesh
 * looks the name up in kBuiltins, runs the maker on first use and gives the same read-only mesh to
 * later callers. Flat faces go through AddQuad, while the sphere and the cylinder join
 * neighbouring vertices by index arithmetic. Positions, normals and uvs must grow in step, because
 * one index picks from all three.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Takes the corners as bottom left, bottom right, top right and top left of the picture. Corners
// are not shared between quads, so each cube face keeps its own flat normal: 6 faces give 24
// vertices and 36 indices.
void AddQuad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
  // Read before the corners are added: for the cube's second face it is 4, so the triangles are 4
  // 5 6 and 4 6 7.
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  for (const glm::vec3& p : {a, b, c, d}) {
    m.positions.push_back(p);
    m.normals.push_back(n);
  }
  // v runs down the picture, as in glTF: (0, 0) is its top left.
  m.uvs.insert(m.uvs.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData MakeCube() {
  MeshData m;
  m.name = "cube";
  const float h = 0.5f;
  AddQuad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
  AddQuad(m, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
  AddQuad(m, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
  AddQuad(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
  AddQuad(m, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
  AddQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
  return m;
}

MeshData MakePlane() {
  MeshData m;
  m.name = "plane";
  const float h = 5.0f;
  AddQuad(m, {-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}, {0, 1, 0});
  return m;
}

MeshData MakeQuad() {
  MeshData m;
  m.name = "quad";
  AddQuad(m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
  return m;
}

MeshData MakeSphere() {
  MeshData m;
  m.name = "sphere";
  constexpr int kRings = 16, kSegments = 24;
  // Rings run from the bottom pole (r = 0, y = -0.5) to the top. Both loops include their last
  // value: column 24 lies on column 0 but has u = 1, otherwise the last strip would squeeze the
  // whole picture in backwards.
  for (int r = 0; r <= kRings; ++r) {
    const float v = static_cast<float>(r) / kRings;
    const float phi = v * glm::pi<float>();
    for (int s = 0; s <= kSegments; ++s) {
      const float u = static_cast<float>(s) / kSegments;
      const float theta = u * glm::two_pi<float>();
      const glm::vec3 n(std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta));
      m.positions.push_back(n * 0.5f);
      m.normals.push_back(n);
      m.uvs.emplace_back(u, 1.0f - v);
    }
  }
  for (int r = 0; r < kRings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      // A ring holds 25 vertices, so r = 1, s = 2 gives a = 27 and, one ring up, b = 52.
      const auto a = static_cast<std::uint32_t>(r * (kSegments + 1) + s);
      const auto b = a + kSegments + 1;
      m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  return m;
}

MeshData MakeCylinder() {
  MeshData m;
  m.name = "cylinder";
  constexpr int kSegments = 24;
  const float radius = 0.5f, half = 1.0f;
  for (int s = 0; s <= kSegments; ++s) {
    const float u = static_cast<float>(s) / kSegments;
    const float theta = u * glm::two_pi<float>();
    const glm::vec3 n(std::cos(theta), 0, std::sin(theta));
    m.positions.push_back(n * radius + glm::vec3(0, -half, 0));
    m.positions.push_back(n * radius + glm::vec3(0, half, 0));
    m.normals.insert(m.normals.end(), {n, n});
    m.uvs.insert(m.uvs.end(), {{u, 1}, {u, 0}});
  }
  for (int s = 0; s < kSegments; ++s) {
    const auto a = static_cast<std::uint32_t>(2 * s);
    m.indices.insert(m.indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
  }
  for (float side : {-1.0f, 1.0f}) {
    // The caps can't reuse the side's rim, whose normals point outwards. The side took 50
    // vertices, so the centres land at 50 and 76.
    const auto centre = static_cast<std::uint32_t>(m.positions.size());
    m.positions.emplace_back(0, side * half, 0);
    m.normals.emplace_back(0, side, 0);
    m.uvs.emplace_back(0.5f, 0.5f);
    for (int s = 0; s <= kSegments; ++s) {
      const float theta = static_cast<float>(s) / kSegments * glm::two_pi<float>();
      const glm::vec2 c(std::cos(theta), std::sin(theta));
      m.positions.emplace_back(c.x * radius, side * half, c.y * radius);
      m.normals.emplace_back(0, side, 0);
      m.uvs.push_back(c * 0.5f + 0.5f);
    }
    for (int s = 0; s < kSegments; ++s) {
      const auto a = centre + 1 + static_cast<std::uint32_t>(s);
      m.indices.insert(m.indices.end(), {centre, a, a + 1});
    }
  }
  return m;
}

struct Builtin {
  std::string_view name;
  MeshData (*make)();
};
constexpr std::array<Builtin, 5> kBuiltins{{{"cube", MakeCube},
                                            {"plane", MakePlane},
                                            {"sphere", MakeSphere},
                                            {"cylinder", MakeCylinder},
                                            {"quad", MakeQuad}}};

}  // namespace

bool IsBuiltinMesh(std::string_view name) {
  for (const Builtin& b : kBuiltins)
    if (b.name == name) return true;
  return false;
}

MeshDataPtr BuiltinMesh(std::string_view name) {
  // Slots match kBuiltins by index; an empty one means not built yet.
  static std::array<MeshDataPtr, kBuiltins.size()> made;
  for (std::size_t i = 0; i < kBuiltins.size(); ++i) {
    if (kBuiltins[i].name != name) continue;
    if (!made[i]) made[i] = std::make_shared<const MeshData>(kBuiltins[i].make());
    return made[i];
  }
  return nullptr;
}

}  // namespace engine
