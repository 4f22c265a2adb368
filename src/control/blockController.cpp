/*
 * Decides each fixed step whether the block ring shows and sets its opacity while it does.
 * FixedUpdate needs a human on the side out of turn, an attacking state on the other side and a
 * ball still in the air. The first showing in a one-player game with tutorials on also starts
 * BlockTip.
 */
#include "control/blockController.h"

#include <algorithm>
#include <cmath>

#include "control/Tutorial_Manager.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "match/BallEvent.h"
#include "match/MatchBall.h"

namespace game {

engine::Coroutine blockController::BlockTip() {
  co_await engine::Wait::Seconds(0.5f);
  if (Tutorial_Manager* tips = Tutorial_Manager::Instance) tips->Tutorial_GameStart_Click(2);
  // Instance is read again each frame, so the wait also ends if the manager goes away.
  while (Tutorial_Manager::Instance && Tutorial_Manager::Instance->AnimPlaying())
    co_await engine::Wait::NextFrame();
}

float blockController::Pulse(double t) {
  // The phase runs 0 to 2 every half second. At t = 0.25 it is 1, giving full opacity; at t =
  // 0.1875 it is 0.75, giving 0.75; at t = 0 the floor lifts 0 to 0.5.
  const float phase = static_cast<float>(std::fmod(4.0 * t, 2.0));
  return std::max(1.0f - std::fabs(phase - 1.0f), 0.5f);
}

void blockController::FixedUpdate() {
  if (!ballEvent) ballEvent = FindMatchBall();
  const BallEvent* ball = ballEvent.Get();
  engine::GameObject* ring = blockRingCanvas.Get();
  if (!ball || !ring) return;
  const GameData* settings = CurrentSettings();
  const bool attackerP1 = ball->P1Turn;
  // P1Turn names the attacker, so the control flag read is the other side's.
  const bool defenderHuman = settings && (attackerP1 ? settings->P2Control : settings->P1Control);
  const ActionState s = attackerP1 ? ball->P1State : ball->P2State;
  const bool attacking = s == ActionState::toss || s == ActionState::attack || s == ActionState::dump ||
                         s == ActionState::setterToss || s == ActionState::QuickSpike;
  const bool on = defenderHuman && attacking && !ball->ballgrounded;
  if (ring->activeSelf() != on) ring->SetActive(on);
  if (!on) return;
  if (TutorBlockOn && settings && !settings->Is2playGame && settings->tutorial_On) {
    // Cleared before the coroutine starts, or the following fixed steps would start more of them.
    TutorBlockOn = false;
    StartCoroutine(BlockTip());
  }
  if (engine::MeshRenderer* image = blockimage.Get()) {
    glm::vec4 c = image->material()->color();
    c.a = Pulse(engine::Time::time);
    image->material()->SetColor(c);
  }
}

}  // namespace game
