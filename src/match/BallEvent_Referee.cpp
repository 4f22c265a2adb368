// The referee: how a rally ends on the floor or under the net, the in/out/ace
// call with its statistics, who wins the point, and who plays a blocked ball.
#include <cmath>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "match/BallEvent.h"
#include "match/BallEventSounds.h"
#include "match/Game_Statistics.h"
#include "match/MatchSettings.h"
#include "match/RallyPositions.h"
#include "services/TimeScaleManager.h"

namespace game {
namespace {

void CallOnAllViews(BallEvent& ev, const glm::vec3& location, const std::string& text) {
  ev.PopUpTextStart(true, location, text);
  ev.PopUpTextStart(false, location, text);
  ev.Referee_Board_On(text);
}

engine::Coroutine Whistle(BallEvent* ev, float seconds) {
  co_await engine::Wait::Seconds(seconds);
  if (SoundMger* sound = ev->soundManager.Get()) sound->PlaySingle(sound->whristle);
}

}  // namespace

void BallEvent::WhistleLater(float seconds) { StartCoroutine(Whistle(this, seconds)); }

void BallEvent::Ball_Col_OnFloor(const engine::Collision& col) {
  pressDataInputed = false;
  ballgrounded = true;
  groundPoint = col.contactCount() > 0 ? col.GetContact(0).point
                                       : (ball ? ball->transform().position() : transform()->position());
  engine::Log::Info("GROUNDED!! Contact Point on Floor =({}, {}, {})", groundPoint.x, groundPoint.y,
                    groundPoint.z);

  if (IsRewardGame) {
    GetRewardEvent.Raise(nullptr);
    if (SoundMger* sound = soundManager.Get()) ball_sounds::Play(*sound, sound->SFX_Reward, 4);
    return;
  }

  TimeScaleManager::SetTimeScale(1.0f);
  CheckInOut(groundPoint);
  ball_sounds::PlayHit(*this, ball_sounds::kHitServeAttack);
  ScoreCount();
  BallGroundedEvent.Raise();
  if (floorRing) floorRing->SetActive(true);
  P1State = ActionState::defend;
  P2State = ActionState::defend;
  if (RallyPositions* places = rotation_position.Get()) {
    places->Nav_Pos(true, RallyPositions::kPointPlaces);
    places->Nav_Pos(false, RallyPositions::kPointPlaces);
  }
  P1_touchTime = 0;
  P2_touchTime = 0;
  WhistleLater(0.5f);
}

void BallEvent::CheckInOut(const glm::vec3& location) {
  // After a four-hit call the referee says nothing more.
  if (IsRewardGame || P1_touchTime > 3 || P2_touchTime > 3) return;

  if (std::fabs(groundPoint.x) > x_value || std::fabs(groundPoint.z) > z_value) {
    CallOnAllViews(*this, location, "OUT");
    return;
  }

  // Only the side that wins the point is credited: a ball its own side sent
  // into its own half is "IN" and still the other side's point.
  const bool lastToucherWins = LastToucherWinsLanding();
  const ActionState lastState = P1LastTouched ? P1State : P2State;
  const int otherTouches = P1LastTouched ? P2_touchTime : P1_touchTime;
  if (lastState == ActionState::serve && otherTouches == 0 && lastToucherWins) {
    CallOnAllViews(*this, location, "ACE");
    // Credited by the half it fell in.
    const bool p1 = location.z > 0.0f;
    if (Game_Statistics* stats = Game_Statistics::Instance) {
      ++(p1 ? stats->ACES_P1 : stats->ACES_P2);
      const int num = p1 ? P1_lastTouch_Num : P2_lastTouch_Num;
      if (num != -1) {
        stats->AddIndividual(p1, num, Game_Statistics::kAces);
        stats->AddIndividual(p1, num, Game_Statistics::kPointsWon);
      }
    }
    return;
  }

  const bool p1 = P1LastTouched;
  const int num = p1 ? P1_lastTouch_Num : P2_lastTouch_Num;
  Game_Statistics* stats = Game_Statistics::Instance;
  if (stats && num != -1 && lastToucherWins) {
    if (JustAttacked) {
      stats->AddIndividual(p1, num, Game_Statistics::kAttackPoints);
      ++(p1 ? stats->ATTACKS_P1 : stats->ATTACKS_P2);
    } else if (JustBlocked) {
      stats->AddIndividual(p1, num, Game_Statistics::kBlockPoints);
      ++(p1 ? stats->BLOCKS_P1 : stats->BLOCKS_P2);
    }
    stats->AddIndividual(p1, num, Game_Statistics::kPointsWon);
  }
  CallOnAllViews(*this, location, "IN");
}

bool BallEvent::LastToucherWinsLanding() const {
  const float z = groundPoint.z;
  if (std::fabs(groundPoint.x) > x_value) return false;
  // The centre line belongs to the half of the side that did not hit last.
  return P1LastTouched ? (z >= 0.0f && z <= z_value) : (z >= -z_value && z <= 0.0f);
}

void BallEvent::ScoreCount() {
  const float x = groundPoint.x;
  const float z = groundPoint.z;
  if (P1LastTouched) {
    if (LastToucherWinsLanding()) {
      engine::Log::Info("P1 Score++ ({}, {})", x, z);
      P1GetScoreEvent.Raise();
    } else {
      engine::Log::Info("P2 Score++, P1 out ({}, {})", x, z);
      P2GetScoreEvent.Raise();
    }
  } else {
    if (LastToucherWinsLanding()) {
      engine::Log::Info("P2 Score++, ({}, {})", x, z);
      P2GetScoreEvent.Raise();
    } else {
      engine::Log::Info("P1 Score++, P2 out ({}, {})", x, z);
      P1GetScoreEvent.Raise();
    }
  }
}

void BallEvent::RewardGameMissed() {
  ballgrounded = true;
  GetRewardEvent.Raise(nullptr);
}

void BallEvent::UnderNet() {
  inControl = false;
  if (IsRewardGame) {
    RewardGameMissed();
    return;
  }
  engine::Log::Info("UNDER THE NET");
  ballgrounded = true;
  ScoreCount_UnderNet();
}

void BallEvent::ScoreCount_UnderNet() {
  if (P1LastTouched) {
    engine::Log::Info("UNDER NET :P2 Score++, P1 out");
    P2GetScoreEvent.Raise();
  } else {
    engine::Log::Info("UNDER NET :P1 Score++");
    P1GetScoreEvent.Raise();
  }
}

void BallEvent::BlockBack(bool Ball_Local_Side) {
  // The block is this contact's touch: the touch rules waiting for the end of
  // the physics step and the pending computer blocks are dropped, and the
  // same contact is not handled again.
  StopAllCoroutines();
  dampTime = kDampAfterContact;

  const bool l = !Ball_Local_Side;
  LightRingOffEvent.Raise();
  P1Turn = l;
  ActionState& lState = l ? P1State : P2State;
  lState = ActionState::bump;
  (l ? P2State : P1State) = ActionState::defend;
  SelectGoEvent.Raise(l, ActionState::bump, EndPoint);
  if (match_settings::SideIsHuman(l)) {
    LightRingOnEvent.Raise(l, ActionState::bump);
  } else {
    MoveNowEvent.Raise(l, lState, false, EndPoint);
  }
}

}  // namespace game
