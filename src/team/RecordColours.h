#pragma once
// Record colours as the renderer's colours.
#include <glm/glm.hpp>

#include "data/DataTypes.h"

namespace game {

inline glm::vec4 ToVec(const ColorF& c) {
  // Record colours come as 0..1 per channel; older data kept 0..255.
  const float scale = (c.r > 1.0f || c.g > 1.0f || c.b > 1.0f || c.a > 1.0f) ? 1.0f / 255.0f : 1.0f;
  return glm::vec4(c.r, c.g, c.b, c.a) * scale;
}

inline glm::vec4 ToVec(const Color32& c) { return glm::vec4(c.r, c.g, c.b, c.a) / 255.0f; }

}  // namespace game
