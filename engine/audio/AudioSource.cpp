/*
 * Keeps the playback state; Play leaves a start request, which the audio system collects through
 * TakeStartRequest while the source is registered.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

// Without a clip nothing plays and no start is requested.
void AudioSource::Play() {
  playing_ = clip != nullptr;
  paused_ = false;
  time_ = 0.0f;
  startRequested_ = playing_;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  startRequested_ = false;
  time_ = 0.0f;
}

float AudioSource::EffectiveGain() const { return volume * (mixer ? mixer->GroupGain(mixerGroup) : 1.0f); }

void AudioSource::OnEnable() { Registry<AudioSource>::Add(this); }

void AudioSource::OnDisable() {
  Registry<AudioSource>::Remove(this);
  Stop();
}

}  // namespace engine
