// Player component: the jump actions (set, attack, quick spike, dump, block,
// decoy) and the run-up, jump and fall they share.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "match/BallEvent.h"
#include "services/SoundMger.h"
#include "team/ActionBase.h"
#include "team/ActionBaseInline.h"

namespace game {

namespace {
// The other of the two setter facings, as side 2 sees them.
int OtherFacing(int f) { return f == 2 ? 3 : 2; }
}  // namespace

// The caller must have set Selected already, otherwise the call does nothing. Life is charged
// before the run starts, so the run-in in Run_jump, at NormalSpeed times weakness, already moves
// at the pace the lowered life allows.
void ActionBase::MoveToToss(glm::vec3 destination) {
  if (!Selected) return;
  engine::Log::Info("{}: Toss, go to ({}, {}, {})", PlayerName(), destination.x, destination.y,
                    destination.z);
  LifeBar_loss(tossPower);
  StartCoroutine(Run_jump(hashTossingPara, destination));
}

void ActionBase::MoveToAttack(glm::vec3 destination) {
  if (!Selected) return;
  LifeBar_loss(attackPower);
  StartCoroutine(Run_jump(hashJumpAttackPara, destination));
}

void ActionBase::MoveToQuickSpike(glm::vec3 destination) {
  if (!Selected) return;
  engine::Log::Info("{}Quick Spike", PlayerName());
  // A quick spike shares its animator parameter with the ordinary attack, so this flag is what
  // tells them apart. It must be set before Run_jump starts, which reads it once at the top;
  // ActionDisable clears it.
  IsQuickSpike = true;
  LifeBar_loss(attackPower);
  StartCoroutine(Run_jump(hashJumpAttackPara, destination));
}

void ActionBase::MoveToSetterAttack(glm::vec3 destination) {
  if (!Selected) return;
  // A run or jump still under way would go on writing the same move target and animator parameters
  // beside the dump, so it is ended first.
  StopAllCoroutines();
  engine::Log::Info("{}: Dump, go to ({}, {}, {})", PlayerName(), destination.x, destination.y,
                    destination.z);
  LifeBar_loss(attackPower);
  StartCoroutine(Run_jump(hashSetterAttackPara, destination));
}

void ActionBase::MoveToBlock() {
  if (!Selected) return;
  Isblocking = true;
  LifeBar_loss(blockPower);
  StartCoroutine(Run_jump(hashBlockingPara, ballEvent ? ballEvent->blockingPoint : Position()));
}

// Unlike the other actions, the decoy needs a player who is not yet Selected, claims the player
// itself and costs no life. A player within 8 units in x of the ball's end point is left out.
void ActionBase::FakeAttack(bool p1) {
  if (p1 != P1_Side || !IsFrontRow() || Selected) return;
  if (OwnState() != ActionState::attack) return;
  const glm::vec3 p = Position();
  if (std::abs(p.x - EndPoint().x) <= 8.0f) return;
  Selected = true;
  StartCoroutine(Run_jump(hashFakeAttackPara,
                          glm::vec3(std::clamp(p.x, -45.0f, 45.0f), 35.0f, P1_Side ? -10.0f : 10.0f)));
}

// A ball straight overhead counts as 2. Run_jump and JumpUp turn the body toward -x for 2 and +x
// for 3.
int ActionBase::SetterAttackFacingDir() const { return BallPosition().x > Position().x ? 3 : 2; }

engine::Coroutine ActionBase::Run_jump(int parameter, glm::vec3 J) {
  const bool isBlock = parameter == hashBlockingPara;
  const bool isSet = parameter == hashTossingPara;
  const bool isSetterAttack = parameter == hashSetterAttackPara;
  const bool isFake = parameter == hashFakeAttackPara;
  const bool isAttack = parameter == hashJumpAttackPara;
  const bool isQuick = isAttack && IsQuickSpike;
  const glm::vec3 net = NetDirection();

  BodyColOn(true);
  startJumpPos = glm::vec3(J.x, kStandY, J.z);
  // J is the point where the ball is met; the body's origin rises to 18 below it. The decoy's
  // height of 35 gives a jump to y = 17, above a take-off point on the floor.
  jumpPos = glm::vec3(J.x, J.y - 18.0f, J.z);
  float tRemain = kInfinity;
  int v = 1;
  bool low = false;
  if (IsComputerSide()) co_await engine::Wait::Seconds(ReactionDelay(0.6f, 0.2f));
  if (isAttack) v = engine::Random::Range(1, 3);

  // Approach: come within reach of the take-off point while the ball flies.
  if (isQuick) {
    // The quick spiker takes off 10 units further from the net than J. Only this floor point
    // follows the ball in x; jumpPos stays as J gave it.
    startJumpPos.z += P1_Side ? -10.0f : 10.0f;
    while (BallProgress() < 0.75f && BallInPlay()) {
      startJumpPos.x = BallPosition().x;
      MoveToPos(glm::vec3(startJumpPos.x, kStandY, startJumpPos.z), 0.7f * NormalSpeed);
      Lookforward(net);
      co_await engine::Wait::NextFrame();
    }
  } else if (!isBlock) {
    // The body runs at least once, so tRemain holds a real reading even for a ball already close.
    // Beyond 28 units the player closes in at 0.7 speed. The wait is skipped on the last pass, so
    // the run-in begins in the same frame.
    do {
      tRemain = RemainingFlight();
      if (glm::distance(Position(), startJumpPos) > 28.0f) MoveToPos(startJumpPos, 0.7f * NormalSpeed);
      BodyFacingtoBall();
      if (tRemain > 1.4f && BallInPlay()) co_await engine::Wait::NextFrame();
    } while (tRemain > 1.4f && BallInPlay());
  }

  // Run-in to the take-off point, then the moment to go up.
  bool done = false;
  // If the ball goes dead first, the loop ends with done still false and the code carries on
  // through the jump or the standing play. Both end in ActionDisable, which frees the player.
  while (!done && BallInPlay()) {
    MoveToPos(startJumpPos, NormalSpeed * weakness);
    const float d = glm::distance(Position(), startJumpPos);
    if (isFake) {
      Lookforward(net);
      // Only the distance in z counts, against a limit drawn anew each frame, so decoys leave the
      // floor at varying depths.
      done = std::abs(startJumpPos.z - Position().z) < static_cast<float>(engine::Random::Range(10, 15));
    } else if (isBlock) {
      Lookforward(net);
      done = d < 8.0f;
    } else if (isSet) {
      tRemain = RemainingFlight();
      BodyFacingtoBall();
      low = EndPoint().y < 24.0f;
      if (low) v = 2;
      // A ball ending below 24 is set standing, so the setter waits until 0.2 s remain; a jump set
      // needs the earlier 0.7 s start to cover the wind-up and rise.
      const float window = low ? 0.2f : 0.7f;
      if (tRemain < window) {
        if (d < 10.0f) {
          done = true;
        } else {
          // Too far to set in time: throw the body at the ball instead.
          engine::Log::Info("{}Jump Cancel and diving, timeRemain ={}distanceTojump ={}", PlayerName(),
                            tRemain, d);
          const glm::vec3 aim = EndPoint();
          // The dive takes over the player here, so this coroutine returns without calling
          // ActionDisable.
          StartCoroutine(MoveToDive(glm::vec3(aim.x, kStandY, aim.z), true));
          co_return;
        }
      }
    } else if (isSetterAttack) {
      tRemain = RemainingFlight();
      low = EndPoint().y < 24.0f;
      float window = 0.9f;
      if (low) {
        const int f = SetterAttackFacingDir();
        // Only the animator value is swapped for side 2: with f = 3 it gets 2, while the body
        // still turns toward +x by the unswapped f.
        v = P1_Side ? f : OtherFacing(f);
        SetParam(hashTossingPara, 0);
        Lookforward(glm::vec3(f == 2 ? -1.0f : 1.0f, 0.0f, 0.0f));
        window = 0.4f;
      } else {
        BodyFacingtoBall();
      }
      done = d < 10.0f && tRemain < window;
    } else if (isQuick) {
      Lookforward(net);
      done = d < 40.0f;
    } else {
      Lookforward(net);
      // Up to half of the flight, tRemain keeps the last reading of the approach loop.
      if (BallProgress() > 0.5f) tRemain = RemainingFlight();
      done = d < 20.0f && tRemain < 1.0f;
    }
    if (!done) co_await engine::Wait::NextFrame();
  }

  if (isQuick) {
    // The approach let go at 0.75 of the flight; the spiker now holds the jump until 0.9.
    while (BallProgress() < 0.9f && BallInPlay()) {
      Lookforward(net);
      co_await engine::Wait::NextFrame();
    }
  }

  SetParam(parameter, v);
  // Only a set or a dump can turn low on, so attacks, blocks and decoys go through the jump.
  if (!low) {
    co_await JumpUp(parameter);
    co_await JumpFall(parameter);
    co_return;
  }
  // A low ball is played standing.
  CurrentHash = parameter;
  BlockhandOn(parameter);
  // BlockhandOn has just switched off all the body's contact targets, so the first one is put back
  // after it, not before.
  BodyOnlyOn();
  SetGravity(false);
  float waited = 0.0f;
  // The 1.2 s limit keeps a missed ball from holding the player in this pose.
  while (!ballTouching && BallInPlay() && waited < 1.2f) {
    co_await engine::Wait::NextFrame();
    waited += engine::Time::deltaTime;
  }
  SetParam(parameter, 0);
  co_await engine::Wait::Seconds(1.0f);
  ActionDisable();
}

// The rise is a move toward jumpPos at speed 80 with gravity off, not a physical push. Run_jump
// awaits this and then JumpFall, which turns gravity back on.
engine::Coroutine ActionBase::JumpUp(int parameter) {
  const bool isBlock = parameter == hashBlockingPara;
  const bool isSet = parameter == hashTossingPara;
  const bool isSetterAttack = parameter == hashSetterAttackPara;
  const bool isFake = parameter == hashFakeAttackPara;
  const bool isAttack = parameter == hashJumpAttackPara;

  if ((isAttack || isSet) && soundManager && !soundManager->ShoeSqueak.empty())
    soundManager->RandomizeSfx(soundManager->ShoeSqueak);
  lookAtBall = true;
  // Fixed before the wind-up, so a ball crossing overhead cannot flip the facing in mid-jump.
  const int f = isSetterAttack ? SetterAttackFacingDir() : 0;
  float tRemain = 3.0f;
  float airTime = 0.25f;
  co_await engine::Wait::Seconds(isBlock ? 0.25f : 0.5f);  // the wind-up

  bool over = false;
  while (!over && BallInPlay()) {
    SetGravity(false);
    if (BallProgress() > 0.2f) tRemain = RemainingFlight();
    MoveToPos(jumpPos, 80.0f);
    CurrentHash = parameter;
    if (isSetterAttack && tRemain < 0.47f) {
      SetParam(hashTossingPara, 0);
      SetParam(hashSetterAttackPara, P1_Side ? f : OtherFacing(f));
      Lookforward(glm::vec3(f == 2 ? -1.0f : 1.0f, 0.0f, 0.0f));
    }
    if (isAttack && tRemain < 0.25f) SetParam(hashJumpAttackPara, 0);
    if (isBlock) Lookforward(NetDirection());
    if (Position().y > 5.0f) BlockhandOn(parameter);

    const bool atTop = std::abs(jumpPos.y - Position().y) < 0.02f;
    if (isFake) {
      SetParam(hashFakeAttackPara, 2);
      if (atTop) {
        airTime = 0.2f;
        over = true;
      }
    } else if (isBlock) {
      if (atTop || ballTouching) {
        airTime = 0.2f;
        over = true;
      }
    } else if ((atTop || ballTouching) && (tRemain < 0.1f || ballTouching)) {
      over = true;  // until then the player hangs at the top
    }
    if (!over) co_await engine::Wait::NextFrame();
  }
  if (isBlock) airTime = 0.2f;  // however the block ends
  SetParam(parameter, 0);
  SetParam(hashJumpLandingPara, -1);
  co_await engine::Wait::Seconds(airTime);
  // Drops the move toward jumpPos before the fall begins.
  MoveNow = false;
}

engine::Coroutine ActionBase::JumpFall(int parameter) {
  const bool isBlock = parameter == hashBlockingPara;
  const bool isSet = parameter == hashTossingPara;
  const bool isSetterAttack = parameter == hashSetterAttackPara;
  const bool isFake = parameter == hashFakeAttackPara;
  const bool isAttack = parameter == hashJumpAttackPara;

  SetGravity(true);
  // Only height ends this loop, so a dead ball does not cut the fall short. Below 10 the body
  // collider replaces the hands.
  while (true) {
    const float height = Position().y;
    if (height < 3.25f) {
      if (isAttack || isSet)
        SetParam(hashJumpLandingPara, engine::Random::Range(0, 4));
      else if (isSetterAttack)
        SetParam(hashJumpLandingPara, engine::Random::Range(0, 2));
      break;
    }
    if (height < 10.0f) BodyColOn(true);
    co_await engine::Wait::NextFrame();
  }
  // One frame passes with the landing value set before it returns to 0, so the animator has a
  // chance to read it.
  co_await engine::Wait::NextFrame();
  SetParam(hashJumpLandingPara, 0);
  co_await engine::Wait::Seconds(isBlock || isFake ? 0.5f : 1.5f);
  ActionDisable();
}

}  // namespace game
