#pragma once
// The animation step of the frame: evaluates every active Animator that an
// active SkeletalPose reads. The state machine feeds nothing but poses, so a
// body nobody poses (every body of a headless run) costs nothing here; the
// parameters game code sets and reads back are kept either way.
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Animator;

class AnimationSystem final : public EngineSystem {
 public:
  void OnAnimate() override;
};

}  // namespace engine
