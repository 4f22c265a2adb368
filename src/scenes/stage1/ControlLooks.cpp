#include "scenes/stage1/ControlLooks.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace game::stage1 {

using engine::GameObject;

// A flat ring in the x-y plane (facing +z) from `inner` to `outer` radius.
// An opaque ring overlaps its pieces out to its outer edge, so no crack shows
// there; a see-through one only at its middle, so no overlap darkens it.
engine::MeshDataPtr RingMesh(const std::string& name, float inner, float outer, const glm::vec4& color,
                             int segments) {
  engine::MeshBuilder mesh(name);
  const float mid = 0.5f * (inner + outer);
  const float width = outer - inner;
  const float reach = color.a >= 1.0f ? outer * 1.02f : mid * 1.08f;
  const float arc = glm::two_pi<float>() * reach / static_cast<float>(segments);
  for (int i = 0; i < segments; ++i) {
    const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
    const glm::vec3 radial(std::cos(a), std::sin(a), 0.0f);
    const glm::vec3 tangent(-std::sin(a), std::cos(a), 0.0f);
    // Both faces, so the ring shows from above and below.
    mesh.Quad(radial * mid, tangent * arc, radial * width, color);
    mesh.Quad(radial * mid, radial * width, tangent * arc, color);
  }
  return mesh.Build();
}

// A band of the ring from `from` to `to` (parts of a turn, clockwise from
// the top as the camera in front of it sees it), both faces.
engine::MeshDataPtr ArcMesh(const std::string& name, float inner, float outer, float from, float to,
                            const glm::vec4& color, int segments) {
  engine::MeshBuilder mesh(name);
  const float mid = 0.5f * (inner + outer);
  const float width = outer - inner;
  // A little gap at each end, so neighbouring bands read as steps.
  const float gap = 0.08f * (to - from);
  from += gap;
  to -= gap;
  const float span = (to - from) * glm::two_pi<float>();
  const float arc = span * mid / static_cast<float>(segments) * 1.04f;
  for (int i = 0; i < segments; ++i) {
    const float a =
        from * glm::two_pi<float>() + span * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
    // From +y toward -x: the camera faces the ring's +z side, so its right is the ring's -x.
    const glm::vec3 radial(-std::sin(a), std::cos(a), 0.0f);
    const glm::vec3 tangent(-std::cos(a), -std::sin(a), 0.0f);
    mesh.Quad(radial * mid, tangent * arc, radial * width, color);
    mesh.Quad(radial * mid, radial * width, tangent * arc, color);
  }
  return mesh.Build();
}

// A flat rectangle in the x-y plane, both faces.
engine::MeshDataPtr PanelMesh(const std::string& name, glm::vec2 size, const glm::vec4& color) {
  engine::MeshBuilder mesh(name);
  mesh.Quad(glm::vec3(0.0f), glm::vec3(size.x, 0.0f, 0.0f), glm::vec3(0.0f, size.y, 0.0f), color);
  mesh.Quad(glm::vec3(0.0f), glm::vec3(0.0f, size.y, 0.0f), glm::vec3(size.x, 0.0f, 0.0f), color);
  return mesh.Build();
}

// The hit star: four crossed blades.
engine::MeshDataPtr StarMesh() {
  engine::MeshBuilder mesh("hitStar");
  for (int i = 0; i < 4; ++i) {
    const float a = glm::pi<float>() * static_cast<float>(i) / 4.0f;
    const glm::vec3 along(std::cos(a), std::sin(a), 0.0f);
    const glm::vec3 across(-std::sin(a), std::cos(a), 0.0f);
    mesh.Quad(glm::vec3(0.0f), along * 3.0f, across * 0.5f, kWhite);
    mesh.Quad(glm::vec3(0.0f), across * 0.5f, along * 3.0f, kWhite);
  }
  return mesh.Build();
}

GameObject* Visual(GameObject* parent, const char* name, engine::MeshDataPtr mesh) {
  GameObject* o = GameObject::Create(name, &parent->transform());
  auto* renderer = o->AddComponent<engine::MeshRenderer>();
  renderer->SetMeshData(std::move(mesh));
  renderer->SetCastShadows(false);
  // Signals, not things in the hall: unlit, see-through where their colour says.
  renderer->material()->SetShader(engine::ShaderKind::UnlitTransparent);
  return o;
}

GameObject* ControlsRoot::Add(const char* name) const { return GameObject::Create(name, &root->transform()); }

void ControlsRoot::Target(GameObject* o, int layer, glm::vec3 boxSize) const {
  o->SetLayer(layer);
  if (!touchTargets) return;
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->SetSize(boxSize);
  box->SetTrigger(true);
}

}  // namespace game::stage1
