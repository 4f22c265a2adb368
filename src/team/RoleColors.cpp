#include "team/RoleColors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

// A hue on the colour wheel (0..1) at the given saturation and value.
glm::vec4 Hsv(float h, float s, float v) {
  const float k = h * 6.0f;
  const auto channel = [&](float n) {
    const float x = std::fmod(n + k, 6.0f);
    return v - v * s * std::clamp(std::min(x, 4.0f - x), 0.0f, 1.0f);
  };
  return {channel(5.0f), channel(3.0f), channel(1.0f), 1.0f};
}

}  // namespace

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

int GradeIndex(int average) {
  if (average >= 90) return 0;
  if (average >= 80) return 1;
  if (average >= 70) return 2;
  if (average >= 60) return 3;
  return 4;
}

glm::vec4 GradeColor(int grade) {
  // Gold, silver-blue, green, bronze, grey: the best card reads first.
  static constexpr std::array<glm::vec4, 5> kColors{
      glm::vec4{0.96f, 0.76f, 0.18f, 1.0f}, glm::vec4{0.55f, 0.72f, 0.92f, 1.0f},
      glm::vec4{0.38f, 0.78f, 0.48f, 1.0f}, glm::vec4{0.78f, 0.52f, 0.32f, 1.0f},
      glm::vec4{0.52f, 0.55f, 0.60f, 1.0f}};
  return kColors[static_cast<std::size_t>(std::clamp(grade, 0, 4))];
}

glm::vec4 ItemColor(int level) {
  // The super items stand apart in gold; the numbered levels walk the wheel
  // from green through blue to purple and red, so a higher level reads hotter.
  if (level <= 0) return {1.0f, 0.80f, 0.10f, 1.0f};
  const int n = std::min(level, kItemLevels - 1);
  const float t = static_cast<float>(n - 1) / static_cast<float>(kItemLevels - 2);
  return Hsv(0.33f + 0.67f * t, 0.70f, 0.92f);
}

}  // namespace game
