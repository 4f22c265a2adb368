#pragma once
// The settings panel's volume controls: music and effects levels, in
// decibels of attenuation (0 full, -80 silent), into the sound manager's mixer
// and the settings record.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace game {

class SetAudioLevels : public engine::Component {
 public:
  static constexpr float kSilent = -80.0f;
  static constexpr float kFull = 0.0f;

  engine::Ref<engine::Slider> Music_Slider;
  engine::Ref<engine::Slider> SFX_Slider;

  // Applies the stored levels.
  void OnEnable() override;

  void SetMusicLevel(float musicLvl);
  void SetSfxLevel(float sfxLevel);
  void MuteMusicLevel() { SetMusicLevel(kSilent); }
  void MuteSfxLevel() { SetSfxLevel(kSilent); }
  void MaxMusicLevel() { SetMusicLevel(kFull); }
  void MaxSfxLevel() { SetSfxLevel(kFull); }
  // One step louder (positive) or quieter, for the panel's + and - buttons.
  void StepMusicLevel(float db);
  void StepSfxLevel(float db);
};

// Puts the levels kept in the settings record into the sound manager's mixer,
// for scenes reached without the menu (a match opened from the command line).
void ApplyStoredAudioLevels();

}  // namespace game
