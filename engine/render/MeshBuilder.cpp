/*
 * Builds up one mesh from simple shapes: each call appends its vertices and triangles to the same
 * mesh_, so shapes can be chained. Every vertex goes through Vertex, whose returned index counts
 * from the start of the whole mesh, so later shapes never disturb earlier ones. Triangles run
 * counter-clockwise seen from the side their normals face, which back-face culling depends on.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>

namespace engine {

MeshBuilder::MeshBuilder(std::string name) { mesh_.name = std::move(name); }

std::uint32_t MeshBuilder::Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv,
                                  const glm::vec4& c) {
  // The four arrays grow together, so one index fits them all.
  mesh_.positions.push_back(p);
  mesh_.normals.push_back(n);
  mesh_.uvs.push_back(uv);
  mesh_.colors.push_back(c);
  return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
}

MeshBuilder& MeshBuilder::Quad(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v,
                               const glm::vec4& color, const glm::vec2& uvScale) {
  // u and v are full edge lengths and must be neither zero nor parallel, or the cross product has
  // no length to normalize. Swapping them turns the face over.
  const glm::vec3 n = glm::normalize(glm::cross(u, v));
  const glm::vec3 a = center - 0.5f * u - 0.5f * v;
  const std::uint32_t i0 = Vertex(a, n, {0.0f, 0.0f}, color);
  const std::uint32_t i1 = Vertex(a + u, n, {uvScale.x, 0.0f}, color);
  const std::uint32_t i2 = Vertex(a + u + v, n, {uvScale.x, uvScale.y}, color);
  const std::uint32_t i3 = Vertex(a + v, n, {0.0f, uvScale.y}, color);
  mesh_.indices.insert(mesh_.indices.end(), {i0, i1, i2, i0, i2, i3});
  return *this;
}

MeshBuilder& MeshBuilder::Box(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color,
                              const glm::quat& rotation) {
  const glm::vec3 h = 0.5f * size;
  const glm::vec3 x = rotation * glm::vec3(size.x, 0, 0), y = rotation * glm::vec3(0, size.y, 0),
                  z = rotation * glm::vec3(0, 0, size.z);
  // Half edges move each face from the centre to the surface, while the full edges x, y and z span
  // it. With size.y = 2 the top lies 1 above the centre.
  const glm::vec3 hx = rotation * glm::vec3(h.x, 0, 0), hy = rotation * glm::vec3(0, h.y, 0),
                  hz = rotation * glm::vec3(0, 0, h.z);
  // Each face's u x v points outward.
  Quad(center + hy, z, x, color);  // top
  Quad(center - hy, x, z, color);  // bottom
  Quad(center + hx, y, z, color);  // +x
  Quad(center - hx, z, y, color);  // -x
  Quad(center + hz, x, y, color);  // +z
  Quad(center - hz, y, x, color);  // -z
  return *this;
}

MeshBuilder& MeshBuilder::Cylinder(const glm::vec3& base, float radius, float height, int sides,
                                   const glm::vec4& color) {
  const float step = 6.28318531f / static_cast<float>(sides);
  const glm::vec3 up(0.0f, height, 0.0f);
  for (int i = 0; i < sides; ++i) {
    const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
    const glm::vec3 d0(std::cos(a0), 0.0f, std::sin(a0)), d1(std::cos(a1), 0.0f, std::sin(a1));
    const std::uint32_t b0 = Vertex(base + radius * d0, d0, {0.0f, 0.0f}, color);
    const std::uint32_t b1 = Vertex(base + radius * d1, d1, {1.0f, 0.0f}, color);
    const std::uint32_t t1 = Vertex(base + radius * d1 + up, d1, {1.0f, 1.0f}, color);
    const std::uint32_t t0 = Vertex(base + radius * d0 + up, d0, {0.0f, 1.0f}, color);
    // The wall's normals point outward and the cap's point up, so the rim vertices are made again
    // for the cap to keep its edge sharp. No bottom face is made.
    mesh_.indices.insert(mesh_.indices.end(), {b0, t1, b1, b0, t0, t1});
    const std::uint32_t c = Vertex(base + up, {0, 1, 0}, {0.5f, 0.5f}, color);
    const std::uint32_t e0 = Vertex(base + radius * d0 + up, {0, 1, 0}, {0.0f, 0.0f}, color);
    const std::uint32_t e1 = Vertex(base + radius * d1 + up, {0, 1, 0}, {1.0f, 0.0f}, color);
    mesh_.indices.insert(mesh_.indices.end(), {c, e1, e0});
  }
  return *this;
}

MeshBuilder& MeshBuilder::Sphere(const glm::vec3& center, float radius, int rings, int segments,
                                 const glm::vec4& color) {
  const std::uint32_t first = static_cast<std::uint32_t>(mesh_.positions.size());
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / static_cast<float>(rings);
    const float theta = v * 3.14159265f;
    // The last column repeats the first one's positions with u = 1, so the texture doesn't run
    // backwards across the seam.
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float phi = u * 6.28318531f;
      const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      Vertex(center + radius * n, n, {u, v}, color);
    }
  }
  const std::uint32_t row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // With 4 segments a row holds 5 vertices, so r = 1, s = 2 gives a = first + 7 and b = first
      // + 12, directly below it.
      const std::uint32_t a = first + static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
      const std::uint32_t b = a + row;
      mesh_.indices.insert(mesh_.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  return *this;
}

}  // namespace engine
