#pragma once
// Builds a MeshData from boxes, quads and cylinders with a colour per part,
// so a scene made of many flat-coloured pieces is one mesh and one draw.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/MeshData.h"

namespace engine {

class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name = {});

  // An axis-aligned box, optionally turned about its centre.
  MeshBuilder& Box(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color,
                   const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // A flat rectangle facing `normal`'s side, centred at `center`, spanning
  // `u` and `v` (full edge vectors). UVs run 0..1 across u and v, times `uvScale`.
  MeshBuilder& Quad(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v, const glm::vec4& color,
                    const glm::vec2& uvScale = glm::vec2(1.0f));
  // An upright cylinder from `base` up `height`, with `sides` faces and caps.
  MeshBuilder& Cylinder(const glm::vec3& base, float radius, float height, int sides, const glm::vec4& color);
  // A UV sphere, for props and tests.
  MeshBuilder& Sphere(const glm::vec3& center, float radius, int rings, int segments, const glm::vec4& color);

  std::size_t vertexCount() const { return mesh_.positions.size(); }
  MeshData Take() { return std::move(mesh_); }
  MeshDataPtr Build() { return std::make_shared<const MeshData>(std::move(mesh_)); }

 private:
  std::uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv, const glm::vec4& c);

  MeshData mesh_;
};

}  // namespace engine
