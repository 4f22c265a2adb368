#pragma once
// The sparkles behind a reward on the overlay: the object's children (small
// stars) turn round its centre and pulse while it plays.
#include "engine/core/Component.h"

namespace game {

class RewardSparkles : public engine::Component {
 public:
  static constexpr float kTurnPerSecond = 90.0f;
  static constexpr float kRadius = 170.0f;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  int playCount() const { return playCount_; }
  void Update() override;

 private:
  void Place(float t);
  bool playing_ = false;
  int playCount_ = 0;
  float time_ = 0.0f;
};

}  // namespace game
