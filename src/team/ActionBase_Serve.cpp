// Player component: taking places for the serve, and the serve itself.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "match/BallEvent.h"
#include "match/Game_Statistics.h"
#include "team/ActionBase.h"
#include "team/ActionBaseInline.h"
#include "team/rotation_position.h"

namespace game {

bool ActionBase::IsServer() const {
  const bool rewardGame = ballEvent && ballEvent->IsRewardGame;
  if (rewardGame) return true;
  const bool servingSide = ballEvent ? ballEvent->P1Turn : true;
  return posNo == 0 && P1_Side == servingSide;
}

void ActionBase::MoveTo_ServeStartPos() {
  StopAllCoroutines();
  IsCelebrating = false;
  IsCelebrate_Jump = false;
  IsLiningUp = false;
  ActionDisable();
  FaceDirection(NetDirection());

  const bool rewardGame = ballEvent && ballEvent->IsRewardGame;
  // Only the server carries the ball: a serve that never came (a rally
  // set up again before the toss) must not leave an old server holding it.
  HoldingBall = false;
  if (IsServer()) {
    SetParam(hashServingPara, 5);
    Selected = true;
    HoldingBall = true;
  }

  // Straight onto the place, no walking: the rally starts from set places.
  rotation_position* places = rotation_position::Instance;
  if (rewardGame) {
    if (places) SetPosition(places->P1_pos[0]);
    ShowPower(false);
  } else if (posNo >= 0 && posNo < 6) {
    SetPosition(places ? (P1_Side ? places->P1_pos : places->P2_pos)[static_cast<std::size_t>(posNo)]
                       : CurrentPos);
  }
  lastPos = Position();

  const bool servingSide = ballEvent ? ballEvent->P1Turn : true;
  if (IsFrontRow() && P1_Side == servingSide && Life() > Lifetired)
    SetParam(hashIdlefrontPara, engine::Random::Range(1, 3));
}

void ActionBase::StartServe(bool p1, int serveType) {
  if (p1 != P1_Side) return;
  const bool rewardGame = ballEvent && ballEvent->IsRewardGame;
  if (posNo == 0 || rewardGame) {
    SetParam(hashServingPara, serveType);
    float holdTime = 0.0f;
    float hitTime = 0.0f;
    // A serve costs no life; its power is fixed by its type.
    if (serveType == 3) {
      if (ballEvent) ballEvent->indiPower = 50;
      holdTime = 1.0f;
      hitTime = 0.7f;
    } else if (serveType == 2) {
      if (ballEvent) ballEvent->indiPower = 30;
      holdTime = 0.8f;
      hitTime = 1.5f;
    }
    StartCoroutine(PickUpball(serveType, holdTime, hitTime));
    if (!rewardGame && Game_Statistics::Instance)
      Game_Statistics::Instance->AddIndividual(P1_Side, LineUp_No, Game_Statistics::kServes);
  }
  SetParam(hashIdlefrontPara, 0);
}

engine::Coroutine ActionBase::PickUpball(int serveType, float holdTime, float hitTime) {
  if (!ballpos) co_return;
  co_await engine::Wait::Seconds(holdTime);

  HoldingBall = false;
  if (ballpos) ballpos->transform().SetParent(nullptr);
  lookAtBall = true;
  // The rally engine tosses the ball to the toss point.
  if (ballEvent) ballEvent->HitBallEvent.Raise(1.5f, ActionState::startServe);
  co_await engine::Wait::Seconds(hitTime);

  if (serveType == 2) {
    CurrentHash = hashServingPara;
    BlockhandOn(CurrentHash);
    BodyOnlyOn();
    SetParam(hashServingPara, 0);
    co_await engine::Wait::Seconds(1.2f);
    ActionDisable();
  } else if (serveType == 3) {
    SetParam(hashServingPara, 0);
    co_await Run_jump(hashJumpAttackPara, EndPoint());
  }
}

}  // namespace game
