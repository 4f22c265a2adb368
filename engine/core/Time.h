#pragma once
// Game clock. Game time is scaled by `timeScale`; fixed steps happen every
// `fixedDeltaTime` of game time, so slowing time and shrinking the fixed step
// together keeps physics at the same rate per real second.
#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  static float deltaTime;          // scaled frame time, capped
  static float unscaledDeltaTime;  // real frame time
  static float fixedDeltaTime;     // game time between fixed steps
  static float timeScale;
  static double time;           // game time since start
  static double unscaledTime;   // real time since start
  static double fixedTime;      // game time of the last fixed step
  static double levelLoadTime;  // game time when the last single scene load finished
  static std::int64_t frameCount;
  static bool inFixedTimeStep;  // true while FixedUpdate and the physics step run

  static float timeSinceLevelLoad() { return static_cast<float>(time - levelLoadTime); }
  static void Reset();
};

}  // namespace engine
