#pragma once
// Debug lines for development views. Lines live for one frame; the buffer
// keeps its capacity, so drawing every frame allocates nothing once warm.
// Collection is off until a view that draws the lines switches it on, so a
// headless run spends nothing on them; callers that compute many points can
// ask enabled() first.
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct DebugLine {
  glm::vec3 from;
  glm::vec3 to;
  glm::vec4 color;
};

class DebugDraw {
 public:
  static constexpr std::size_t kCapacity = 8192;  // lines kept per frame; more are dropped

  static void Line(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color);
  static void SetEnabled(bool on);
  static bool enabled();
  static const std::vector<DebugLine>& Lines();
  // Called by the frame after rendering.
  static void Clear();
};

}  // namespace engine
