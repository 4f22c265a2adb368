#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::OnAnimate() {
  const auto& animators = Animator::Active();
  for (std::size_t i = 0; i < animators.size(); ++i) animators[i]->Evaluate(Time::deltaTime);
}

}  // namespace engine
