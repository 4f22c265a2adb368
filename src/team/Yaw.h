#pragma once
// Angles about the vertical, as the players turn to face things.
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

namespace game {

// The yaw a direction points along; zero along +z.
inline float YawOf(const glm::vec3& dir) { return std::atan2(dir.x, dir.z); }

// The same angle within half a turn either way.
inline float WrapAngle(float a) {
  const float twoPi = glm::two_pi<float>();
  a += glm::pi<float>();
  // fmod gives back any value shorter than the turn as it is, so most
  // angles need no call.
  if (!(std::abs(a) < twoPi)) a = std::fmod(a, twoPi);
  if (a < 0.0f) a += twoPi;
  return a - glm::pi<float>();
}

}  // namespace game
