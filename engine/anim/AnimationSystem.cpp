#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::OnAnimate() {
  // By index: an animator's callbacks may enable or disable others.
  const auto& animators = Registry<Animator>::Items();
  for (std::size_t i = 0; i < animators.size(); ++i) animators[i]->Evaluate(Time::deltaTime);
}

}  // namespace engine
