#pragma once
// A simple clip player for small effects (a pop-up that grows and fades).
// Clips are keyframes of scale and opacity over time; playing one samples it
// each frame onto the object's local scale and the `alpha` it exposes.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimationKey {
  float time = 0.0f;
  glm::vec3 scale{1.0f};
  float alpha = 1.0f;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationKey> keys;  // sorted by time

  AnimationKey Sample(float t) const;
};

class Animation : public Component {
 public:
  void AddClip(AnimationClip clip);
  const AnimationClip* GetClip(const std::string& name) const;
  // Plays the named clip (the first clip when empty) from its start.
  bool Play(const std::string& name = {});
  void Stop();
  void Rewind() { time_ = 0.0f; }
  bool isPlaying() const { return playing_; }
  const std::string& clipName() const { return current_; }
  float time() const { return time_; }
  float alpha() const { return alpha_; }
  int playCount() const { return playCount_; }

  void Update() override;

 private:
  void Apply();

  std::vector<AnimationClip> clips_;
  std::string current_;
  float time_ = 0.0f;
  float alpha_ = 1.0f;
  bool playing_ = false;
  int playCount_ = 0;
};

}  // namespace engine
