/*
 * Plays keyframed clips by name, writing the sampled scale to the object's transform and keeping
 * the opacity for readers. Play restarts the clock and applies the first sample at once; Update
 * then moves the clock by the frame's delta and applies again until a clip that does not loop
 * ends. The current clip is remembered by name, so the clip list may grow or change during play.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

AnimationKey AnimationClip::Sample(float t) const {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front();
  if (t >= keys.back().time) return keys.back();
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const AnimationKey& a = keys[i - 1];
      const AnimationKey& b = keys[i];
      const float span = b.time - a.time;
      // Between keys at 0.2 and 0.6, a time of 0.3 gives 0.25.
      const float u = span > 0.0f ? (t - a.time) / span : 1.0f;
      return AnimationKey{t, glm::mix(a.scale, b.scale, u), a.alpha + (b.alpha - a.alpha) * u};
    }
  }
  return keys.back();
}

void Animation::AddClip(AnimationClip clip) {
  for (auto& c : clips_) {
    if (c.name == clip.name) {
      c = std::move(clip);
      return;
    }
  }
  clips_.push_back(std::move(clip));
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
  for (auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

bool Animation::Play(const std::string& name) {
  const AnimationClip* clip = name.empty() ? (clips_.empty() ? nullptr : &clips_.front()) : GetClip(name);
  ++playCount_;
  time_ = 0.0f;
  playing_ = true;
  // An unknown name is kept too: Update runs the clock, and a clip added later under that name is
  // picked up.
  current_ = clip ? clip->name : name;
  Apply();
  return clip != nullptr;
}

void Animation::Stop() { playing_ = false; }

void Animation::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime;
  const AnimationClip* clip = GetClip(current_);
  if (!clip) return;
  if (time_ >= clip->length) {
    if (clip->loop && clip->length > 0.0f) {
      // Keeps the overshoot: 1.05 in a clip of length 1 continues at 0.05.
      time_ = std::fmod(time_, clip->length);
    } else {
      time_ = clip->length;
      playing_ = false;
    }
  }
  Apply();
}

void Animation::Apply() {
  const AnimationClip* clip = GetClip(current_);
  if (!clip || clip->keys.empty() || !gameObject()) return;
  const AnimationKey k = clip->Sample(time_);
  transform()->SetLocalScale(k.scale);
  alpha_ = k.alpha;
}

}  // namespace engine
