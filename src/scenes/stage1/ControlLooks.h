#pragma once
// What the court's touch targets look like and how they are tapped: the
// colours a new player reads without a legend, the flat meshes they are
// drawn with, and the root every control builder hangs its objects on.
#include <glm/glm.hpp>
#include <string>

#include "engine/render/MeshData.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game::stage1 {

// Yellow is "tap here now", green the window in which a tap is good, red a
// mistake, cyan the computer's coming attack, white the block.
inline constexpr glm::vec4 kYellow{1.0f, 0.9f, 0.1f, 1.0f};
inline constexpr glm::vec4 kGreen{0.2f, 0.95f, 0.35f, 0.9f};
inline constexpr glm::vec4 kRed{1.0f, 0.15f, 0.1f, 1.0f};
inline constexpr glm::vec4 kCyan{0.2f, 0.85f, 1.0f, 0.9f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 0.85f};
inline constexpr glm::vec4 kPanel{0.1f, 0.35f, 0.9f, 0.75f};
inline constexpr glm::vec4 kDumpPanel{0.95f, 0.45f, 0.1f, 0.8f};
inline constexpr glm::vec4 kQuickPanel{0.8f, 0.2f, 0.9f, 0.8f};
inline constexpr glm::vec4 kShade{0.04f, 0.05f, 0.09f, 1.0f};

// How far a ring on the floor is drawn above it: over the court's painted
// zones and lines, which stand up to a few tenths above the floor.
inline constexpr float kFloorDrawLift = 0.45f;

// A flat ring in the x-y plane (facing +z) from `inner` to `outer` radius.
engine::MeshDataPtr RingMesh(const std::string& name, float inner, float outer, const glm::vec4& color,
                             int segments = 40);
// A band of the ring from `from` to `to` (parts of a turn, clockwise from
// the top as the camera in front of it sees it), both faces.
engine::MeshDataPtr ArcMesh(const std::string& name, float inner, float outer, float from, float to,
                            const glm::vec4& color, int segments = 3);
// A flat rectangle in the x-y plane, both faces.
engine::MeshDataPtr PanelMesh(const std::string& name, glm::vec2 size, const glm::vec4& color);
// The hit star: four crossed blades.
engine::MeshDataPtr StarMesh();

// A child drawn unlit and see-through where its colour says: a signal, not a
// thing in the hall.
engine::GameObject* Visual(engine::GameObject* parent, const char* name, engine::MeshDataPtr mesh);

// The switched-off root of one screen's controls. A computer-only match
// has no person to tap anything, so its targets get no tap faces and its
// physics world stays exactly as it was without them.
struct ControlsRoot {
  engine::GameObject* root = nullptr;
  bool touchTargets = true;

  engine::GameObject* Add(const char* name) const;
  // Puts `o` on a touch layer, with a trigger box to tap when a person plays.
  void Target(engine::GameObject* o, int layer, glm::vec3 boxSize) const;
};

}  // namespace game::stage1
