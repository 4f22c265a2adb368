#pragma once
// The rally engine's sounds, all through the one sound manager. A missing
// manager or clip plays nothing.
#include <cstddef>
#include <vector>

#include "match/BallEvent.h"
#include "services/SoundMger.h"

namespace game::ball_sounds {

inline constexpr int kHitSoft = 0;         // set, reception, dump, other third touches
inline constexpr int kHitServeAttack = 1;  // serve, attack, the ball landing
inline constexpr int kHitPoor = 4;         // a poor reception

inline void Play(SoundMger& sound, const std::vector<SoundClip>& clips, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < clips.size())
    sound.PlaySingle(clips[static_cast<std::size_t>(index)]);
}

inline void PlayHit(BallEvent& ev, int index) {
  if (SoundMger* sound = ev.soundManager.Get()) Play(*sound, sound->HitBallSound, index);
}

}  // namespace game::ball_sounds
