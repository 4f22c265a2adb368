#pragma once
// The one sound manager of the run: three effect players, a music player and
// a mixer whose music level fades through two snapshots. When the run has a
// sound system each player drives an engine AudioSource through its mixer
// group; a headless run keeps the same state with nothing behind it and
// loads no clips, so a simulated match draws no random numbers for sounds.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class AudioSource;
}

namespace game {

// A clip by its resource name; empty means no clip.
using SoundClip = std::string;

class SoundMger;

// What one player is doing, and the engine source that sounds it.
struct SoundPlayer {
  SoundClip clip;
  float pitch = 1.0f;
  bool isPlaying = false;
  bool paused = false;
  int playCount = 0;  // clips started on this player
  engine::Ref<engine::AudioSource> source;
  SoundMger* owner = nullptr;

  void Play(const SoundClip& c);
  void Pause();
  void UnPause();
};

using MixerSnapshot = engine::AudioMixerSnapshot;

// The game's mixer: the exposed levels "musicVol", "sfxVol", "sfx02Vol" and
// "sfx03Vol", each the volume of one group under the master.
class SoundMixer : public engine::AudioMixer {
 public:
  static constexpr const char* kMusicGroup = "Music";
  static constexpr const char* kSfxGroup = "SFX";
  static constexpr const char* kSfx02Group = "SFX02";
  static constexpr const char* kSfx03Group = "SFX03";
  SoundMixer();
};

class SoundMger : public engine::Component {
 public:
  // The first one made registers itself; later ones leave it alone.
  static inline SoundMger* Ins = nullptr;
  engine::SingleInstance<SoundMger> instance_{Ins, this};
  // Every clip the sound list names is there and playable: checked once at a
  // windowed start, so a missing sound stops the game naming the file.
  static bool CheckClips(std::string* error);

  SoundMixer mainMixer;
  SoundPlayer efxSource;
  SoundPlayer efxSource2;
  SoundPlayer efxSuper;
  SoundPlayer musicSource;
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;
  MixerSnapshot volumeDown{"volumeDown", {{"musicVol", -80.0f}}};
  MixerSnapshot volumeUp{"volumeUp", {{"musicVol", 0.0f}}};
  static constexpr std::size_t kMenuMusic = 0;
  static constexpr std::size_t kMatchMusic = 1;
  static constexpr std::size_t kRewardMusic = 2;
  std::vector<SoundClip> background_music;  // by the indexes above
  SoundClip SFX_error;
  SoundClip whristle;
  std::vector<SoundClip> HitBallSound;
  std::vector<SoundClip> GetPointCheer;
  std::vector<SoundClip> ShoeSqueak;
  std::vector<SoundClip> SFX_Reward;
  std::vector<SoundClip> UI_sound;

  // The loaded clip of a resource name (null when there is no sound system
  // or the file is missing); loaded once.
  engine::AudioClipPtr Clip(const SoundClip& name);
  bool hasSound() const { return soundOn_; }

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

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Coroutine PlayLater(SoundClip clip, float waitTime);
  engine::Coroutine ChangeMusic(SoundClip clip);

  void WireSources();
  void LoadClipLists();

  engine::CoroutineScheduler::Id musicChange_;
  bool soundOn_ = false;
  std::map<std::string, engine::AudioClipPtr, std::less<>> clips_;
};

}  // namespace game
