#pragma once
// A burst of particles at the object's position. Keeps how often and where it
// was played, which the renderer turns into sprites.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  void Play() {
    playing_ = true;
    ++playCount_;
    playTime_ = 0.0f;
  }
  void Stop() { playing_ = false; }
  void Emit(int count) { emitted_ += count; }
  bool isPlaying() const { return playing_; }
  int playCount() const { return playCount_; }
  int emitted() const { return emitted_; }
  float duration() const { return duration_; }
  void SetDuration(float d) { duration_ = d; }
  float playTime() const { return playTime_; }
  void Advance(float dt) {
    if (!playing_) return;
    playTime_ += dt;
    if (playTime_ >= duration_) playing_ = false;
  }

 private:
  bool playing_ = false;
  int playCount_ = 0;
  int emitted_ = 0;
  float duration_ = 0.5f;
  float playTime_ = 0.0f;
};

}  // namespace engine
