#include "services/TimeScaleManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

TimeScaleManager::~TimeScaleManager() { instance_.Release(); }

void TimeScaleManager::Awake() { instance_.KeepFirst(); }

void TimeScaleManager::OnDestroy() { instance_.Release(); }

void TimeScaleManager::DoSlowMotion(float slowdownFactor) {
  // A scale of 0 would also stop the physics steps that end slow motion, and
  // the match would stand still for good; the slowest speed is kSlowest.
  engine::Time::timeScale = std::clamp(slowDownRate * slowdownFactor, kSlowest, 1.0f);
  engine::Time::fixedDeltaTime = engine::Time::timeScale * kNormalFixedStep;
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
  if (engine::Time::timeScale >= 1.0f) return;
  const float step = slowdownLength > 0.0f ? kNormalFixedStep / slowdownLength : 1.0f;
  engine::Time::timeScale = std::min(engine::Time::timeScale + step, 1.0f);
  engine::Time::fixedDeltaTime = engine::Time::timeScale * kNormalFixedStep;
}

}  // namespace game
