#pragma once
// The animation step of the frame: evaluates every active Animator.
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Animator;

class AnimationSystem final : public EngineSystem {
 public:
  void OnAnimate() override;
};

}  // namespace engine
