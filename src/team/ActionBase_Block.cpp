// Player component: what a blocker's contact does to the ball.
#include <algorithm>

#include "data/DataEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallEvent.h"
#include "match/Motion.h"
#include "services/SoundMger.h"
#include "services/TimeScaleManager.h"
#include "team/ActionBase.h"
#include "team/ActionBaseInline.h"

namespace game {

bool ActionBase::BlockHolds(RolePos blockerRole, int blockerPower, int attackPower) {
  // A middle blocker always stops the ball; anyone else only a weaker attack.
  return blockerRole == RolePos::M || attackPower <= blockerPower;
}

void ActionBase::BlockContact() {
  BallEvent& be = *ballEvent;
  dampTime = 2.0f;  // one block per jump
  const glm::vec3 at = BallPosition();
  be.PopUpTextStart(true, at, "BLOCK");
  be.PopUpTextStart(false, at, "BLOCK");
  // The block is now the last touch: a beaten one scores nothing for the blocker.
  const bool holds = BlockHolds(role, blockPower, be.indiPower);
  be.BlockTouch(P1_Side, holds);
  if (soundManager && !soundManager->HitBallSound.empty())
    soundManager->PlaySingle(soundManager->HitBallSound[0]);

  const float attackFlight = be.duration;
  const float weakBlock = (100.0f - static_cast<float>(blockPower)) * 0.01f;
  if (!holds) {
    // Beaten: the ball drops off the hands into the blocker's own court.
    if (TimeScaleManager::Instance) TimeScaleManager::Instance->DoSlowMotion(0.9f);
    Blocked_ball_Location(!P1_Side, std::min(weakBlock + attackFlight * 1.5f, 2.3f));
  } else {
    be.BlockSuccessEvent.Raise(P1_Side);
    Blocked_ball_Location(P1_Side, std::min(attackFlight * 1.2f + weakBlock, 2.3f));
  }
}

void ActionBase::Blocked_ball_Location(bool Locate_P2, float duration) {
  if (!ballEvent || !ball) return;
  BallEvent& be = *ballEvent;
  be.duration = duration;
  const glm::vec3 from = BallPosition();
  const float x = from.x + engine::Random::Range(-35.0f, 35.0f);
  const float z = engine::Random::Range(9.0f, 75.0f);
  be.EndPoint = glm::vec3(x, 3.0f, Locate_P2 ? z : -z);
  // The flight starts where the body is, so the arc and its start agree.
  const Motion::MotionData motion = Motion::CAL_Motion(*ball, be.EndPoint, duration);
  be.StartPoint = motion.startPoint;
  be.initialVelocity = motion.initialVelocity;
  be.progress = 0.01f;
  be.BlockBack(Locate_P2);
}

}  // namespace game
