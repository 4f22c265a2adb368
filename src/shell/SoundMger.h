#pragma once
// The one sound manager of the run: three effect players, a music player and
// a mixer whose music level fades through two snapshots. There is no audio
// device behind it yet, so every player and the mixer keep their state and
// a sound layer can later play what that state says.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// A clip by its resource name; empty means no clip.
using SoundClip = std::string;

// What one player is doing.
struct SoundPlayer {
  SoundClip clip;
  float pitch = 1.0f;
  bool isPlaying = false;
  bool paused = false;
  int playCount = 0;  // clips started on this player

  void Play(const SoundClip& c);
  void Pause() { paused = true; }
  void UnPause() { paused = false; }
};

// A mixer state to fade to: exposed level name -> decibels of attenuation.
struct MixerSnapshot {
  std::string name;
  std::map<std::string, float, std::less<>> levels;
};

// Exposed levels in decibels (0 full, -80 silent) and timed moves between
// snapshots. Asking again for the snapshot being faded to keeps the running
// fade (snapshots are told apart by name), so a caller may repeat the
// request every frame.
class SoundMixer {
 public:
  SoundMixer();
  bool GetFloat(std::string_view name, float& value) const;
  bool SetFloat(std::string_view name, float value);
  void TransitionTo(const MixerSnapshot& snapshot, float seconds);
  // Moves the fade on by real seconds.
  void Advance(float seconds);
  bool transitioning() const { return target_.has_value(); }

 private:
  std::map<std::string, float, std::less<>> levels_;
  std::map<std::string, float, std::less<>> from_;
  std::optional<MixerSnapshot> target_;
  float elapsed_ = 0.0f;
  float length_ = 0.0f;
};

class SoundMger : public engine::Component {
 public:
  // The first one made registers itself; later ones leave it alone.
  static inline SoundMger* Ins = nullptr;

  SoundMixer mainMixer;
  SoundPlayer efxSource;
  SoundPlayer efxSource2;
  SoundPlayer efxSuper;
  SoundPlayer musicSource;
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;
  MixerSnapshot volumeDown{"volumeDown", {{"musicVol", -80.0f}}};
  MixerSnapshot volumeUp{"volumeUp", {{"musicVol", 0.0f}}};
  std::vector<SoundClip> background_music;  // 0 menu, 1 match, 2 reward game
  SoundClip SFX_error;
  SoundClip whristle;
  std::vector<SoundClip> HitBallSound;
  std::vector<SoundClip> GetPointCheer;
  std::vector<SoundClip> ShoeSqueak;
  std::vector<SoundClip> SFX_Reward;
  std::vector<SoundClip> UI_sound;

  void PlaySingle(const SoundClip& clip);
  void PlaySingle2(const SoundClip& clip);
  // After `waitTime` seconds of game time, on the first effect player.
  void PlaySingle2(const SoundClip& clip, float waitTime);
  void RandomizeSfx(const std::vector<SoundClip>& clips);
  // Fades the music out, swaps the clip and fades in; a new call cancels a
  // change still running.
  void PlayBackgroundMusic(const SoundClip& clip);
  void Mute_BackgroundMusic();
  void PlayAgain_BackgroundMusic();
  bool musicChanging() const;

  ~SoundMger() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Coroutine PlayLater(SoundClip clip, float waitTime);
  engine::Coroutine ChangeMusic(SoundClip clip);

  engine::CoroutineScheduler::Id musicChange_;
};

}  // namespace game
