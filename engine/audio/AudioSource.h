#pragma once
// A player of one clip at a time: pitch, volume, looping and a mixer group.
// Its state (playing, paused, time) is kept the same way whether or not a
// sound device is there, so the game and its tests read one truth.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioMixer;

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  // The mixer group it plays through; none: full volume.
  const AudioMixer* mixer = nullptr;
  int mixerGroup = -1;

  void Play();
  void Play(AudioClipPtr c) {
    clip = std::move(c);
    Play();
  }
  void Stop();
  void Pause() { paused_ = true; }
  void UnPause() { paused_ = false; }
  bool isPlaying() const { return playing_ && !paused_; }
  bool paused() const { return paused_; }
  // Seconds into the clip.
  float time() const { return time_; }
  // The gain the device is given: volume times the mixer group's.
  float EffectiveGain() const;

  void OnEnable() override;
  void OnDisable() override;

  // The audio system's side.
  bool TakeStartRequest() {
    const bool r = startRequested_;
    startRequested_ = false;
    return r;
  }
  void SetTime(float t) { time_ = t; }
  void Finished() {
    playing_ = false;
    time_ = 0.0f;
  }
  int voice = -1;  // the device voice it holds, or -1

 private:
  bool playing_ = false;
  bool paused_ = false;
  bool startRequested_ = false;
  float time_ = 0.0f;
};

}  // namespace engine
