#pragma once
// The sound step of the frame: every enabled AudioSource is matched to a
// device voice, its gain, pitch and pause follow the source, streamed clips
// are fed, and finished clips end. With no device (no sound card, CI, a
// server) or when muted the same bookkeeping runs in silence, so the sources'
// state stays true. OpenAL stays inside the .cpp files.
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSystem final : public EngineSystem {
 public:
  struct Options {
    bool mute = false;
  };
  explicit AudioSystem(Options options);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // True when a real device plays the sound.
  bool hasDevice() const;
  // Why there is no device, for the log.
  const std::string& deviceError() const;
  bool muted() const { return options_.mute; }
  int voicesInUse() const;

  // Once per frame, after the frame's logic, by real seconds.
  void Step(float realSeconds);
  void OnRender() override;

  struct Impl;

 private:
  Options options_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
