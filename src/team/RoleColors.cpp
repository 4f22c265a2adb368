/*
 * Turns a court role into a fixed colour by using the role's numeric value as a table index.
 */
#include "team/RoleColors.h"

#include <array>

namespace game {

glm::vec4 RoleColor(RolePos role) {
  // H, M, R, S, L.
  static constexpr std::array<glm::vec4, 5> kColors{
      glm::vec4{0.95f, 0.55f, 0.10f, 1.0f}, glm::vec4{0.20f, 0.60f, 0.95f, 1.0f},
      glm::vec4{0.85f, 0.20f, 0.25f, 1.0f}, glm::vec4{0.25f, 0.80f, 0.35f, 1.0f},
      glm::vec4{0.95f, 0.90f, 0.20f, 1.0f}};
  const int index = static_cast<int>(role);
  // A value outside 0..4 gets opaque white instead of an out-of-range read.
  if (index < 0 || index >= static_cast<int>(kColors.size())) return glm::vec4(1.0f);
  return kColors[static_cast<std::size_t>(index)];
}

}  // namespace game
