#pragma once
// Slow motion while the player aims or chooses. A request slows the game at
// once; after `slowdownLength` seconds of real time without a new request
// the game speeds back up to normal over the same length. The physics step
// shrinks with the time scale, so physics keeps stepping 50 times per real
// second.
//
// It is also the one owner of the game's speed. A pause or a tip holds the
// clock at 0; holds nest, and nothing but its own holder lets one go. Every
// other writer (slow motion, a tap back to normal speed, a count-down's end)
// asks through SetTimeScale: under a hold the asked speed is remembered and
// taken up when the last hold ends, so resuming gives back exactly what was
// running or was asked for meanwhile.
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

  // The holders of the clock, one bit each.
  static constexpr unsigned kPauseHold = 1u << 0;
  static constexpr unsigned kTipHold = 1u << 1;

  static void HoldTime(unsigned holder);
  static void ReleaseTime(unsigned holder);
  static bool Held() { return holds_ != 0; }
  static bool HeldBy(unsigned holder) { return (holds_ & holder) != 0; }
  // Sets the game's speed now, or when the holds end. The one-argument form
  // leaves the physics step to FixedUpdate, as a direct write always did.
  static void SetTimeScale(float scale);
  static void SetTimeScale(float scale, float fixedStep);
  // The speed running, or to run once the holds end.
  static float RunningTimeScale();
  // Real frame time that stands still while a holder other than `own`
  // holds the clock: the match's real-time count-downs stop under a pause.
  static float RealDeltaTime(unsigned own = 0);

  float slowdownLength = 3.0f;
  float slowDownRate = 1.0f;
  float resetTime = 0.0f;

  // Starts or renews slow motion at `slowdownFactor` x slowDownRate.
  void DoSlowMotion(float slowdownFactor);
  // Difficulty level 0, 1, 2 -> rate 0.5, 1.0, 1.5; other levels leave it.
  void SlowMotionTimeSetUp(int difficulty);
  // One physics step of the return to normal speed.
  void BackToNormalTime();

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  static inline unsigned holds_ = 0;
  static inline float heldScale_ = 1.0f;
  static inline float heldStep_ = kNormalFixedStep;
};

}  // namespace game
