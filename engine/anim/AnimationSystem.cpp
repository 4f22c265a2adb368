#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalPose.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::OnAnimate() {
  // By index: an animator's callbacks may enable or disable others.
  const auto& animators = Registry<Animator>::Items();
  const auto& poses = Registry<SkeletalPose>::Items();
  // Marks are cleared only where some are set; with no pose, no state runs.
  if (Animator::PosedCount() > 0)
    for (Animator* a : animators) a->SetPosed(false);
  if (poses.empty()) return;
  for (SkeletalPose* pose : poses)
    if (Animator* a = pose->animator()) a->SetPosed(true);
  for (std::size_t i = 0; i < animators.size(); ++i)
    if (animators[i]->posed()) animators[i]->Evaluate(Time::deltaTime);
}

}  // namespace engine
