/*
 * Every change takes one path: the level is clamped to -80 to 0 dB, then written to the mixer, the
 * settings record and the slider, so the three agree. Each of them may be absent, and the others
 * are still updated. The step methods start from the level in the record, so without a record they
 * do nothing. ApplyStoredAudioLevels reads the record but changes only the sound manager.
 */
#include "shell/SetAudioLevels.h"

#include <algorithm>

#include "data/DataList.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "services/SoundMger.h"

namespace game {
namespace {
float Level(float db) { return std::clamp(db, SetAudioLevels::kSilent, SetAudioLevels::kFull); }

void MusicIntoMixer(SoundMger& sound, float level) {
  sound.mainMixer.SetFloat("musicVol", level);
  // Music changes fade back in to the player's level, not to full volume.
  sound.volumeUp.levels["musicVol"] = level;
}

void SfxIntoMixer(SoundMger& sound, float level) {
  // One effects setting drives three mixer levels, so they have to be set together.
  for (const char* name : {"sfxVol", "sfx02Vol", "sfx03Vol"}) sound.mainMixer.SetFloat(name, level);
}
}  // namespace

void ApplyStoredAudioLevels() {
  const GameData* data = CurrentSettings();
  SoundMger* sound = SoundMger::Ins;
  if (!data || !sound) return;
  MusicIntoMixer(*sound, Level(data->Audio_MusicLevel));
  SfxIntoMixer(*sound, Level(data->Audio_SFXLevel));
}

void SetAudioLevels::OnEnable() {
  if (const GameData* data = CurrentSettings()) {
    SetMusicLevel(data->Audio_MusicLevel);
    // Going through the setters also moves the sliders and writes an out-of-range stored level
    // back clamped.
    SetSfxLevel(data->Audio_SFXLevel);
  }
}

void SetAudioLevels::SetMusicLevel(float musicLvl) {
  const float level = Level(musicLvl);
  engine::Log::Info("sound: music level {} dB", level);
  if (SoundMger* sound = SoundMger::Ins) MusicIntoMixer(*sound, level);
  if (GameData* data = CurrentSettings()) data->Audio_MusicLevel = level;
  if (Music_Slider) Music_Slider->SetValueWithoutNotify(level);
}

void SetAudioLevels::SetSfxLevel(float sfxLevel) {
  const float level = Level(sfxLevel);
  if (SoundMger* sound = SoundMger::Ins) SfxIntoMixer(*sound, level);
  if (GameData* data = CurrentSettings()) data->Audio_SFXLevel = level;
  if (SFX_Slider) SFX_Slider->SetValueWithoutNotify(level);
}

void SetAudioLevels::StepMusicLevel(float db) {
  // From -78, a step of -5 gives -83, which SetMusicLevel clamps to -80.
  if (const GameData* data = CurrentSettings()) SetMusicLevel(data->Audio_MusicLevel + db);
}

void SetAudioLevels::StepSfxLevel(float db) {
  if (const GameData* data = CurrentSettings()) SetSfxLevel(data->Audio_SFXLevel + db);
}

}  // namespace game
