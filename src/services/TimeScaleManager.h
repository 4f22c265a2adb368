#pragma once
// Slow motion while the player aims or chooses. A request slows the game at
// once; after `slowdownLength` seconds of real time without a new request
// the game speeds back up to normal over the same length. The physics step
// shrinks with the time scale, so physics keeps stepping 50 times per real
// second.
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace game {

class TimeScaleManager : public engine::Component {
 public:
  // The physics step at normal speed, in seconds.
  static constexpr float kNormalFixedStep = 0.02f;
  // The slowest speed a request can set.
  static constexpr float kSlowest = 0.01f;

  // The first one made registers itself; later ones leave it alone.
  static inline TimeScaleManager* Instance = nullptr;
  engine::SingleInstance<TimeScaleManager> instance_{Instance, this};

  float slowdownLength = 3.0f;
  float slowDownRate = 1.0f;
  float resetTime = 0.0f;

  // Starts or renews slow motion at `slowdownFactor` x slowDownRate.
  void DoSlowMotion(float slowdownFactor);
  // Difficulty level 0, 1, 2 -> rate 0.5, 1.0, 1.5; other levels leave it.
  void SlowMotionTimeSetUp(int difficulty);
  // One physics step of the return to normal speed.
  void BackToNormalTime();

  ~TimeScaleManager() override;
  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;
};

}  // namespace game
