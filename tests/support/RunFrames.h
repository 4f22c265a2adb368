#pragma once
// Game time for a test, a frame at a time as the window's loop gives it: a
// number of frames, a span of seconds, or frames until something holds. The
// last has a limit, so a test waiting for what never comes fails instead of
// hanging.
#include "engine/core/World.h"

namespace testkit {

inline constexpr float kFrame = 1.0f / 60.0f;

inline void RunFrames(engine::World& world, int n, float dt = kFrame) {
  for (int i = 0; i < n; ++i) world.Frame(dt);
}

// The frames of 1/60 s nearest to `seconds`.
inline void RunSeconds(engine::World& world, float seconds) {
  RunFrames(world, static_cast<int>(seconds * 60.0f + 0.5f));
}

// Frames until `done` holds, asked before each one; false when it still
// does not after `limit` frames.
template <class Done>
bool RunUntil(engine::World& world, Done&& done, int limit, float dt = kFrame) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    world.Frame(dt);
  }
  return done();
}

}  // namespace testkit
