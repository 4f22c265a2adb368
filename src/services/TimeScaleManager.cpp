#include "services/TimeScaleManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

void TimeScaleManager::Awake() { instance_.KeepFirst(); }

void TimeScaleManager::OnDestroy() { instance_.Release(); }

void TimeScaleManager::DoSlowMotion(float slowdownFactor) {
  // A scale of 0 would also stop the physics steps that end slow motion, and
  // the match would stand still for good; the slowest speed is kSlowest.
  const float scale = std::clamp(slowDownRate * slowdownFactor, kSlowest, 1.0f);
  SetTimeScale(scale, scale * kNormalFixedStep);
  resetTime = 0.0f;
}

void TimeScaleManager::SlowMotionTimeSetUp(int difficulty) {
  switch (difficulty) {
    case 0:
      slowDownRate = 0.5f;
      break;
    case 1:
      slowDownRate = 1.0f;
      break;
    case 2:
      slowDownRate = 1.5f;
      break;
    default:
      break;
  }
}

void TimeScaleManager::FixedUpdate() {
  if (engine::Time::timeScale == 1.0f) {
    // Someone set normal speed directly (a tap, a landing): the step follows.
    engine::Time::fixedDeltaTime = kNormalFixedStep;
    return;
  }
  // The hold is counted in real time: each step is 0.02 s of it.
  resetTime += kNormalFixedStep;
  if (resetTime >= slowdownLength) BackToNormalTime();
}

void TimeScaleManager::BackToNormalTime() {
  const float running = RunningTimeScale();
  if (running >= 1.0f) return;
  const float step = slowdownLength > 0.0f ? kNormalFixedStep / slowdownLength : 1.0f;
  const float scale = std::min(running + step, 1.0f);
  SetTimeScale(scale, scale * kNormalFixedStep);
}

void TimeScaleManager::HoldTime(unsigned holder) {
  if (holds_ == 0) {
    heldScale_ = engine::Time::timeScale;
    heldStep_ = engine::Time::fixedDeltaTime;
  }
  holds_ |= holder;
  // The physics step is left as it is: a shorter one could still fit the
  // steps' leftover time and step the held game.
  engine::Time::timeScale = 0.0f;
}

void TimeScaleManager::ReleaseTime(unsigned holder) {
  if (!HeldBy(holder)) return;
  holds_ &= ~holder;
  if (holds_ != 0) return;
  engine::Time::timeScale = heldScale_;
  engine::Time::fixedDeltaTime = heldStep_;
}

void TimeScaleManager::SetTimeScale(float scale) {
  if (!Held()) {
    engine::Time::timeScale = scale;
    return;
  }
  heldScale_ = scale;
  heldStep_ = scale * kNormalFixedStep;
}

void TimeScaleManager::SetTimeScale(float scale, float fixedStep) {
  if (!Held()) {
    engine::Time::timeScale = scale;
    engine::Time::fixedDeltaTime = fixedStep;
    return;
  }
  heldScale_ = scale;
  heldStep_ = fixedStep;
}

float TimeScaleManager::RunningTimeScale() { return Held() ? heldScale_ : engine::Time::timeScale; }

float TimeScaleManager::RealDeltaTime(unsigned own) {
  return (holds_ & ~own) != 0 ? 0.0f : engine::Time::unscaledDeltaTime;
}

}  // namespace game
