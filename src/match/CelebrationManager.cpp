/*
 * Plays the particle effects when the ball raises WinEvent, whichever side won, while the
 * component is enabled.
 */
#include "match/CelebrationManager.h"

#include "engine/render/ParticleSystem.h"
#include "match/BallEvent.h"
#include "match/MatchBall.h"

namespace game {

void CelebrationManager::OnEnable() {
  // A ball wired beforehand is kept; the search only fills an empty reference.
  if (!ballEvent) ballEvent = FindMatchBall();
  if (BallEvent* ball = ballEvent.Get())
    winSub_ = ball->WinEvent.Subscribe([this](bool p1) { Celebration_Effect(p1); });
}

void CelebrationManager::OnDisable() { winSub_.Reset(); }

void CelebrationManager::Celebration_Effect(bool /*p1*/) {
  for (auto& effect : particles) {
    if (engine::ParticleSystem* fireworks = effect.Get()) fireworks->Play();
  }
}

}  // namespace game
