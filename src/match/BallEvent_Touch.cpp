// The touch rules: which contacts count, what each touch sends the ball to,
// and who must play it next. Also the ball's contact routing and the timers
// that make computer blockers jump.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "match/BallEvent.h"
#include "match/BallEventSounds.h"
#include "match/GameTags.h"
#include "match/Game_Statistics.h"
#include "match/MatchSettings.h"
#include "match/RallyPositions.h"
#include "services/TimeScaleManager.h"
#include "team/rotation_position.h"

namespace game {
namespace {

using engine::Random;

void SlowMotion() {
  if (TimeScaleManager* slow = TimeScaleManager::Instance) slow->DoSlowMotion(0.9f);
}

// Uniform over [a, b] whichever way round they come.
float U(float a, float b) { return Random::Range(a, b); }

// A depth measured from the net in side p1's own half.
float OwnDepth(bool p1, float depth) { return p1 ? -depth : depth; }

glm::vec3 BallPosition(const BallEvent& ev) {
  return ev.ball ? ev.ball->transform().position() : ev.transform()->position();
}

glm::vec3 ContactPoint(const BallEvent& ev, const engine::Collision& col) {
  return col.contactCount() > 0 ? col.GetContact(0).point : BallPosition(ev);
}

void NavPos(BallEvent& ev, bool p1, int index) {
  if (RallyPositions* places = ev.rotation_position.Get()) places->Nav_Pos(p1, index);
}

// Side 1 first, then side 2, as the position manager expects.
void NavPosBoth(BallEvent& ev, bool a, int aIndex, int bIndex) {
  NavPos(ev, true, a ? aIndex : bIndex);
  NavPos(ev, false, a ? bIndex : aIndex);
}

void Hit(BallEvent& ev, ActionState kind) { ev.HitBallEvent.Raise(static_cast<float>(ev.indiPower), kind); }

// Every touch that can score an attack point is an attack attempt (an attack,
// a dump, any third touch over the net), so no player scores more attack
// points than she tried. Returns the side's attempts so far.
int CountAttackAttempt(BallEvent& ev, bool p1) {
  Game_Statistics* stats = Game_Statistics::Instance;
  if (!stats) return 0;
  const int attempts = ++(p1 ? stats->ATTEMPTS_P1 : stats->ATTEMPTS_P2);
  const int num = p1 ? ev.P1_lastTouch_Num : ev.P2_lastTouch_Num;
  if (num != -1) stats->AddIndividual(p1, num, Game_Statistics::kAttackAttempts);
  return attempts;
}

// The ball goes into B's half; B must play it.
void SendOver(BallEvent& ev, const engine::Collision& col, bool p1, bool A_Control, bool B_Control,
              ActionState& A_state, ActionState& B_state) {
  const bool b = !p1;
  ev.LightRingOffEvent.Raise();

  if (A_Control) {
    ev.EndPoint = ev.TempEndPoint;
  } else if (ev.ChaseRing && ev.ChaseRing->activeInHierarchy()) {
    const glm::vec3 ring = ev.ChaseRing->transform().position();
    ev.EndPoint = {ring.x, 3.0f, ring.z};
    ev.ChaseRing->SetActive(false);
    engine::Log::Info("Chase ring aim: ({}, {}, {})", ev.EndPoint.x, ev.EndPoint.y, ev.EndPoint.z);
  } else {
    const float x = U(-47.5f, 47.5f);
    float depth = 0.0f;
    if (A_state == ActionState::dump) {
      depth = U(15.0f, 50.0f);
    } else if (A_state == ActionState::attack) {
      // A high hit close to the net can go short; a low or deep one cannot.
      const glm::vec3 at = BallPosition(ev);
      const float d = std::max(30.0f - at.y, std::fabs(at.z));
      depth = U(d + 15.0f, 90.0f);
    } else {
      depth = U(35.0f, 90.0f);
    }
    ev.EndPoint = {x, 3.0f, OwnDepth(b, depth)};
  }

  switch (A_state) {
    case ActionState::serve:
      ball_sounds::PlayHit(ev, ball_sounds::kHitServeAttack);
      ev.JustServed = true;
      if (!B_Control) {
        if (rotation_position* places = rotation_position::Instance)
          places->AI_RecServe_Adjustive(b, ev.EndPoint);
      }
      if (!A_Control) ev.hitPower = static_cast<float>(Random::Range(ev.indiPower, 101));
      Hit(ev, ActionState::serve);
      break;
    case ActionState::attack: {
      ball_sounds::PlayHit(ev, ball_sounds::kHitServeAttack);
      ev.JustAttacked = true;
      if (B_Control) {
        SlowMotion();
      } else {
        if (rotation_position* places = rotation_position::Instance)
          places->AI_Defend_Adjustive(b, ev.EndPoint);
      }
      const int attempts = CountAttackAttempt(ev, p1);
      engine::Log::Info("ATTEMPTS: {}", attempts);
      if (!A_Control) ev.hitPower = static_cast<float>(Random::Range(ev.indiPower, 101));
      Hit(ev, ActionState::attack);
      break;
    }
    case ActionState::dump:
      ev.JustAttacked = true;
      CountAttackAttempt(ev, p1);
      // A human dump keeps the power its player entered.
      if (!A_Control) ev.hitPower = static_cast<float>(Random::Range(ev.indiPower, 101));
      Hit(ev, ActionState::dump);
      ball_sounds::PlayHit(ev, ball_sounds::kHitSoft);
      engine::Log::Info("dump now, {} power {} aim ({}, {}, {})",
                        col.gameObject ? col.gameObject->name() : "", ev.hitPower, ev.EndPoint.x,
                        ev.EndPoint.y, ev.EndPoint.z);
      break;
    default:  // a third touch goes over whatever the side meant to do
      ev.JustAttacked = true;
      CountAttackAttempt(ev, p1);
      ball_sounds::PlayHit(ev, ball_sounds::kHitSoft);
      Hit(ev, A_state);
      break;
  }

  ev.P1Turn = b;
  if (A_state != ActionState::serve) A_state = ActionState::defend;
  B_state = ActionState::bump;
  NavPosBoth(ev, p1, 4, 3);

  ev.SelectGoEvent.Raise(b, ActionState::bump, ev.EndPoint);
  if (B_Control) {
    ev.LightRingOnEvent.Raise(b, ActionState::bump);
  } else {
    ev.LightRingOffEvent.Raise();
    ev.MoveNowEvent.Raise(b, ActionState::bump, false, ev.EndPoint);
  }
}

// Who plays the pass that stays on A's side, and how.
void ReceptionTail(BallEvent& ev, bool p1, bool A_Control, int n, ActionState& A_state,
                   ActionState& B_state) {
  ev.SelectGoEvent.Raise(p1, A_state, ev.EndPoint);
  // The setter options took over during the choice of the player.
  if (A_state == ActionState::setterToss || A_state == ActionState::QuickSpike) return;
  if (!A_Control) {
    ev.LightRingOffEvent.Raise();
    ev.MoveNowEvent.Raise(p1, A_state, false, ev.EndPoint);
  } else if (n >= 2 && ev.EndPoint.y >= 29.0f) {
    // A high second ball: the human may dump it.
    A_state = ActionState::dump;
    ev.PowerRingOnEvent.Raise(p1);
    ev.MoveNowEvent.Raise(p1, ActionState::dump, false, ev.EndPoint);
  } else {
    ev.LightRingOnEvent.Raise(p1, A_state);
    SlowMotion();
  }
  B_state = ActionState::defend;
}

void Reception(BallEvent& ev, const glm::vec3& contact, bool p1, bool A_Control, bool B_Control, int n,
               ActionState& A_state, ActionState& B_state) {
  const bool b = !p1;
  if (ev.goodSave) {
    TimeScaleManager::SetTimeScale(1.0f);
    ev.PopUpTextStart(p1, contact, "Great!!");
    ball_sounds::PlayHit(ev, ball_sounds::kHitSoft);
    if (A_Control) {
      ev.EndPoint = ev.TempEndPoint;
      ev.EndPoint.y = std::fabs(ev.EndPoint.z) < 30.0f ? 30.0f : 20.0f;
    } else {
      const float x = U(-47.5f, 47.5f);
      const float depth = U(8.0f, 10.0f);
      const bool high = n > 1 || U(0.0f, 1.0f) > 0.3f;
      ev.EndPoint = {x, high ? 30.0f : 20.0f, OwnDepth(p1, depth)};
    }
    Hit(ev, ActionState::bump);
    A_state = ActionState::toss;
    NavPosBoth(ev, p1, 3, 4);
    if (Game_Statistics* stats = Game_Statistics::Instance) {
      ++(p1 ? stats->PERFECT_RECEPTIONS_P1 : stats->PERFECT_RECEPTIONS_P2);
    }
    ReceptionTail(ev, p1, A_Control, n, A_state, B_state);
    return;
  }

  if (n >= 2 || (!A_Control && U(0.0f, 1.0f) > 0.3f)) {
    // A free ball over the net, high and short, for B to attack.
    const float x = U(-50.0f, 50.0f);
    const float depth = U(5.0f, 15.0f);
    ev.EndPoint = {x, 30.0f, OwnDepth(b, depth)};
    B_state = ActionState::attack;
    ev.PopUpTextStart(b, ev.EndPoint, "ATTACK!!");
    ev.P1Turn = b;
    Hit(ev, ActionState::toss);
    ev.SelectGoEvent.Raise(b, ActionState::attack, ev.EndPoint);
    if (B_Control) {
      ev.LightRingOnEvent.Raise(b, ActionState::attack);
    } else {
      ev.LightRingOffEvent.Raise();
      ev.MoveNowEvent.Raise(b, ActionState::attack, false, ev.EndPoint);
    }
    A_state = ActionState::defend;
    return;
  }

  // A poor pass that stays low on A's side; it may fall beyond the end line.
  const float x = U(-65.0f, 65.0f);
  const float depth = U(10.0f, 110.0f);
  ev.EndPoint = {x, 3.0f, OwnDepth(p1, depth)};
  ball_sounds::PlayHit(ev, ball_sounds::kHitPoor);
  Hit(ev, ActionState::bump);
  ReceptionTail(ev, p1, A_Control, n, A_state, B_state);
}

// After a set or a quick attack: B defends, with blockers for a computer B.
void DefenceStart(BallEvent& ev, bool p1, bool A_Control, bool B_Control, ActionState& B_state) {
  const bool b = !p1;
  B_state = ActionState::defend;
  const bool opposite = p1 ? ev.EndPoint.x > 0.0f : ev.EndPoint.x < 0.0f;
  NavPos(ev, b, opposite ? 5 : 6);
  if (B_Control) {
    if (!A_Control) ev.LightRingChaseOnEvent.Raise(b, ActionState::bump);
    return;
  }
  ev.StartCoroutine(ev.Block_AI(b, U(0.0f, 0.6f)));
  ev.StartCoroutine(ev.Block_AI(b, U(0.0f, 0.6f)));
  // Three blockers are the blocking side's own choice, as its front row lines up for them.
  if (b ? ev.P1_Is3_Blockers : ev.P2_Is3_Blockers) ev.StartCoroutine(ev.Block_AI(b, U(0.0f, 0.6f)));
}

void Set(BallEvent& ev, bool p1, bool A_Control, bool B_Control, ActionState& A_state, ActionState& B_state) {
  if (A_Control) {
    // The attack that follows needs power.
    ev.PowerRingOnEvent.Raise(p1);
    ev.EndPoint = ev.TempEndPoint;
  } else if (A_state == ActionState::setterToss) {
    ev.EndPoint = ev.TempEndPoint;  // the computer's setter option
  } else {
    const float x = U(-50.0f, 50.0f);
    const float depth = U(5.0f, 8.0f);
    ev.EndPoint = {x, 30.0f, OwnDepth(p1, depth)};
  }
  ball_sounds::PlayHit(ev, ball_sounds::kHitSoft);
  A_state = ActionState::attack;
  Hit(ev, ActionState::toss);
  ev.SelectGoEvent.Raise(p1, ActionState::attack, ev.EndPoint);
  ev.MoveNowEvent.Raise(p1, ActionState::attack, false, ev.EndPoint);
  ev.AttackEvent.Raise(p1);
  DefenceStart(ev, p1, A_Control, B_Control, B_state);
}

void QuickAttack(BallEvent& ev, bool p1, bool A_Control, bool B_Control, ActionState& A_state,
                 ActionState& B_state) {
  if (A_Control) ev.PowerRingOnEvent.Raise(p1);
  ev.EndPoint = ev.TempEndPoint;
  ball_sounds::PlayHit(ev, ball_sounds::kHitSoft);
  Hit(ev, ActionState::QuickSpike);
  A_state = ActionState::attack;
  DefenceStart(ev, p1, A_Control, B_Control, B_state);
}

// Until the first rally starts nothing is judged: the ball may drop onto the
// floor, or players walk into it, while the teams come on court. (The reward
// game has no such wait.)
bool BeforeFirstRally(const BallEvent& ev) { return ev.preStarting && !ev.IsRewardGame; }

// Held for the serve (carried, not simulated): a ball that has not been
// tossed cannot land, even where the last rally left it on the floor.
bool HeldForServe(const BallEvent& ev) { return ev.rb && ev.rb->isKinematic(); }

// Until the serve is struck the ball is out of play: one still falling from
// the last rally, not yet taken by the server, lands on nothing and passes
// under the net unnoticed.
bool AwaitingServe(const BallEvent& ev) {
  return ev.P1State == ActionState::startServe || ev.P2State == ActionState::startServe;
}

// Whether touching the floor now is a landing.
bool CanLand(const BallEvent& ev) { return !HeldForServe(ev) && !AwaitingServe(ev); }

void RewardBox(BallEvent& ev, engine::GameObject& box) {
  if (SoundMger* sound = ev.soundManager.Get()) ball_sounds::Play(*sound, sound->SFX_Reward, 4);
  box.transform().SetPosition(box.transform().position() + glm::vec3(0.0f, 9.0f, 0.0f));
  if (auto* body = box.GetComponent<engine::Rigidbody>()) {
    body->SetKinematic(false);
    body->SetUseGravity(true);
    body->AddForce(glm::vec3(0.0f, 1.0f, 0.0f), engine::ForceMode::Acceleration);
  }
  engine::Log::Info("reward cude name = {}", box.name());
  ev.GetRewardEvent.Raise(&box);
  ev.ballgrounded = true;
}

// The player's own contact handler runs for the same contact and records the
// toucher and the block flags. The touch rules run once every contact of the
// physics step has been delivered, so they always see what it recorded,
// whichever object the physics engine calls first; a block handled in that
// step cancels them (BlockBack).
engine::Coroutine BallEvent_TouchAfterStep(BallEvent* ev, engine::Collision col, bool p1) {
  co_await engine::Wait::FixedUpdate();
  const bool aHuman = match_settings::SideIsHuman(p1);
  const bool bHuman = match_settings::SideIsHuman(!p1);
  if (p1) {
    ev->Controller(col, true, aHuman, bHuman, ev->P1State, ev->P2State);
  } else {
    ev->Controller(col, false, aHuman, bHuman, ev->P2State, ev->P1State);
  }
}

}  // namespace

void BallEvent::OnCollisionEnter(const engine::Collision& col) {
  if (dampTime > 0.0f || ballgrounded || BeforeFirstRally(*this)) return;
  // A handled contact cancels the pending blocks and the whistle.
  StopAllCoroutines();
  dampTime = kDampAfterContact;
  engine::GameObject* other = col.gameObject;
  if (!other) return;
  const std::string& tag = other->tag();
  if (tag == Tags::kFloor) {
    if (CanLand(*this)) Ball_Col_OnFloor(col);
  } else if (tag == Tags::kP1 || tag == Tags::kP2) {
    StartCoroutine(BallEvent_TouchAfterStep(this, col, tag == Tags::kP1));
  } else if (IsRewardGame && tag == Tags::kReward) {
    RewardBox(*this, *other);
  }
}

void BallEvent::OnCollisionStay(const engine::Collision& col) {
  // A ball that lands while contacts are ignored still ends the rally.
  if (ballgrounded || BeforeFirstRally(*this) || !CanLand(*this) || !col.gameObject ||
      col.gameObject->tag() != Tags::kFloor)
    return;
  Ball_Col_OnFloor(col);
}

void BallEvent::OnTriggerEnter(engine::Collider& other) {
  if (ballgrounded || BeforeFirstRally(*this) || AwaitingServe(*this)) return;
  if (other.gameObject() && other.gameObject()->tag() == Tags::kObstacle) UnderNet();
}

void BallEvent::Controller(const engine::Collision& col, bool p1, bool A_Control, bool B_Control,
                           ActionState& A_state, ActionState& B_state) {
  // A human side plays only the touch its player has entered.
  if (A_Control && !pressDataInputed) return;
  JustBlocked = false;
  JustAttacked = false;
  JustServed = false;
  P1LastTouched = p1;
  pressDataInputed = false;

  int& aTouches = p1 ? P1_touchTime : P2_touchTime;
  ++aTouches;
  (p1 ? P2_touchTime : P1_touchTime) = 0;
  (p1 ? P2_lastTouch_Num : P1_lastTouch_Num) = -1;

  if (IsRewardGame) {
    if (p1) {
      EndPoint = TempEndPoint;
      Hit(*this, ActionState::serve);
      ball_sounds::PlayHit(*this, ball_sounds::kHitServeAttack);
    }
    return;
  }

  const glm::vec3 contact = ContactPoint(*this, col);
  if (sparking) {
    sparking->transform()->SetPosition(contact);
    sparking->Play();
  }

  const int n = aTouches;
  if (n >= 4) {
    // Called, but the ball flies on and lands where it lands.
    if (SoundMger* sound = soundManager.Get()) sound->PlaySingle(sound->whristle);
    PopUpTextStart(true, contact, "4 HITS");
    PopUpTextStart(false, contact, "4 HITS");
    Referee_Board_On("4 HITS");
    return;
  }
  if (n == 3) {
    SendOver(*this, col, p1, A_Control, B_Control, A_state, B_state);
    return;
  }
  switch (A_state) {
    case ActionState::serve:
    case ActionState::attack:
    case ActionState::dump:
      SendOver(*this, col, p1, A_Control, B_Control, A_state, B_state);
      break;
    case ActionState::bump:
      Reception(*this, contact, p1, A_Control, B_Control, n, A_state, B_state);
      break;
    case ActionState::toss:
    case ActionState::setterToss:
      Set(*this, p1, A_Control, B_Control, A_state, B_state);
      break;
    case ActionState::QuickSpike:
      QuickAttack(*this, p1, A_Control, B_Control, A_state, B_state);
      break;
    default:  // waiting sides: only the counters change
      break;
  }
}

engine::Coroutine BallEvent::Block_AI(bool p1, float waitime) {
  // Jump when the attack is about to arrive: wait for the flight's last 1.1 s.
  float remaining = 0.0f;
  do {
    remaining = duration * (1.0f - progress);
    co_await engine::Wait::NextFrame();
  } while (remaining > 1.1f);
  co_await engine::Wait::Seconds(waitime);
  AI_BlockEvent.Raise(p1);
}

void BallEvent::BlockTouch(bool p1, bool holds) {
  P1_touchTime = 0;
  P2_touchTime = 0;
  P1LastTouched = p1;
  JustAttacked = false;
  JustBlocked = holds;
}

}  // namespace game
