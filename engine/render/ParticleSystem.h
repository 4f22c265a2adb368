#pragma once
// A burst of particles at the object's position. Keeps how often and where it
// was played, which the renderer turns into glowing sprites; the look of a
// burst (sparks for fireworks, one growing star for a hit) is set here too.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

enum class ParticleLook { Sparks, Star };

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

  // The look; the renderer's own random numbers spread the sparks, so
  // drawing never changes the game's.
  ParticleLook look = ParticleLook::Sparks;
  int burstCount = 40;       // sparks per Play()
  float startSpeed = 30.0f;  // units a second
  float startSize = 1.0f;    // units
  float lifetime = 1.2f;     // seconds a spark lives
  float gravity = 30.0f;     // units a second squared, downward
  glm::vec4 startColor{1.0f, 0.85f, 0.3f, 1.0f};

  void OnEnable() override { Registry<ParticleSystem>::Add(this); }
  void OnDisable() override { Registry<ParticleSystem>::Remove(this); }

 private:
  bool playing_ = false;
  int playCount_ = 0;
  int emitted_ = 0;
  float duration_ = 0.5f;
  float playTime_ = 0.0f;
};

}  // namespace engine
