#include "match/HitBallEventListener.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "match/BallEvent.h"
#include "match/GameTags.h"
#include "match/Game_Statistics.h"
#include "match/MatchSettings.h"
#include "match/RallyPositions.h"
#include "services/SoundMger.h"

namespace game {
namespace {

// lo below lo, hi above hi; unlike std::clamp it is defined when lo > hi.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The body learns where the ball is seen only at the next physics step; a
// flight launched before then (the serve toss from the server's hand) must
// still start where the ball is.
void SyncBody(engine::Rigidbody* rb, const glm::vec3& seen) {
  if (rb && glm::length(rb->position() - seen) > 1e-4f) rb->SetPosition(seen);
}

}  // namespace

HitBallEventListener::Flight HitBallEventListener::FlightFor(ActionState state, float P, float I,
                                                             float startHeight, float distanceToNext) {
  Flight f;
  switch (state) {
    case ActionState::startServe:  // the toss: the serve control chose its time
      f.keepDuration = true;
      f.spin = 80.0f;
      break;
    case ActionState::serve: {
      // A serve struck high comes over faster; power beyond the player's
      // own buys nothing.
      const float A = startHeight > 28.0f ? 160.0f : 200.0f;
      f.T = Clamp(A - P, A - I, A) / 100.0f;
      f.spin = 30.0f * I;
      break;
    }
    case ActionState::bump:
    case ActionState::setterToss:
      f.T = Clamp(0.0025f * distanceToNext, 2.5f, 3.0f);
      f.spin = 50.0f;
      break;
    case ActionState::toss:
      f.T = Clamp(0.002f * distanceToNext, 1.8f, 2.8f);
      f.spin = 50.0f;
      break;
    case ActionState::attack:
      f.T = 120.0f - P < 55.0f ? 0.55f : std::min(120.0f - P, 120.0f) / 100.0f;
      f.spin = 50.0f * I;
      break;
    case ActionState::dump: {
      const bool high = startHeight > 25.0f;
      const float B = high ? 150.0f : 200.0f;
      const float L = std::max(high ? 50.0f : 160.0f, B - I);
      f.T = Clamp(B - P, L, B) / 100.0f;
      f.spin = 30.0f * I;
      break;
    }
    case ActionState::QuickSpike:
      f.T = 0.7f;
      f.spin = 50.0f;
      break;
    default:
      f.T = Clamp(150.0f - P, 150.0f - I, 150.0f) / 100.0f;
      f.spin = 50.0f;
      break;
  }
  return f;
}

void HitBallEventListener::OnEnable() {
  if (!ball) {
    ball = gameObject();
    ballEvent = GetComponent<BallEvent>();
  }
  if (!ballEvent && ball) ballEvent = ball->GetComponent<BallEvent>();
  if (!rb && ball) rb = ball->GetComponent<engine::Rigidbody>();
  if (!trail && ball) trail = ball->GetComponent<engine::TrailRenderer>();
  if (BallEvent* ev = ballEvent.Get()) {
    hitBallSub_ = ev->HitBallEvent.Subscribe(
        [this](float indiPower, ActionState state) { Ball_Speed_setup(indiPower, state); });
  }
  gameStartSub_ = BallEvent::GameStartEvent.Subscribe([this] { StartServepos(); });
}

void HitBallEventListener::OnDisable() {
  hitBallSub_.Reset();
  gameStartSub_.Reset();
}

void HitBallEventListener::Ball_Speed_setup(float indiPower, ActionState state) {
  BallEvent* ev = ballEvent.Get();
  if (!ev || !ball) return;
  const glm::vec3 start = ball->transform().position();
  const Flight f = FlightFor(state, ev->hitPower, indiPower, start.y, ev->distanceToNext);
  float T = f.keepDuration ? ev->duration : f.T;
  if (T <= 0.0f) {
    engine::Log::Warn("flight without a time for touch {}; flying 1 s", static_cast<int>(state));
    T = 1.0f;
  }
  if (state == ActionState::toss) engine::Log::Info("{} {} to ATTACKING", T, ev->distanceToNext);
  SyncBody(rb.Get(), start);
  ev->Launch(T);
  if (rb) {
    rb->SetUseGravity(true);
    rb->SetKinematic(false);
  }
  AddTorgue(f.spin);
  ev->progress = 0.01f;
  ev->inControl = true;
}

void HitBallEventListener::AddTorgue(float power) {
  const float r = engine::Random::Range(-360.0f, 360.0f);
  if (rb) rb->AddTorque(glm::vec3(r * power), engine::ForceMode::Impulse);
}

void HitBallEventListener::StartServepos() {
  if (BallEvent* ev = ballEvent.Get()) ev->inControl = false;
  if (rb) {
    // The server carries the ball until the toss.
    rb->SetKinematic(true);
    rb->SetUseGravity(false);
  }
}

void HitBallEventListener::FixedUpdate() {
  BallEvent* ev = ballEvent.Get();
  if (trail) trail->SetEmitting(ev && ev->progress > 0.3f && !ev->ballgrounded);
  if (dampTime > 0.0f) dampTime -= engine::Time::fixedDeltaTime;

  const bool flying = ev && ball && ev->inControl && !ev->ballgrounded &&
                      !(ev->preStarting && !ev->IsRewardGame) && !(rb && rb->isKinematic());
  if (!flying) {
    hasLastFlightPos_ = false;
    return;
  }
  const glm::vec3 now = ball->transform().position();
  if (hasLastFlightPos_) CatchLanding(*ev, lastFlightPos_, now);
  lastFlightPos_ = now;
  hasLastFlightPos_ = true;
}

void HitBallEventListener::CatchLanding(BallEvent& ev, const glm::vec3& from, const glm::vec3& to) {
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Instance();
  const glm::vec3 path = to - from;
  const float length = glm::length(path);
  if (!physics || length < 1e-4f) return;
  const glm::vec3 direction = path / length;

  // The floor and the net are fixed colliders: a step that passes nowhere
  // near one (most of a flight) can meet neither, and casts no ray.
  const glm::vec3 slack(kLandingSlack);
  if (!physics->OverlapsStaticBounds(glm::min(from, to) - slack, glm::max(from, to) + slack)) return;

  // The first floor or net along the path, past the ball's own sphere and
  // anything else in the way (the physics contacts judge the rest).
  engine::RaycastHit solid;
  engine::GameObject* solidObject = nullptr;
  float solidAt = length;
  {
    engine::Ray ray{from, direction};
    float travelled = 0.0f;
    for (int i = 0; i < 4 && travelled < length; ++i) {
      engine::RaycastHit hit;
      if (!physics->Raycast(ray, hit, length - travelled)) break;
      engine::GameObject* other = hit.collider ? hit.collider->gameObject() : nullptr;
      // The reward game's boxes stand on the floor: a fast ball meets one first.
      const bool box = ev.IsRewardGame && other && other->CompareTag(Tags::kReward);
      if (other && (box || other->CompareTag(Tags::kFloor) || other->CompareTag(Tags::kObstacle))) {
        solid = hit;
        solidObject = other;
        solidAt = travelled + hit.distance;
        break;
      }
      const float step = hit.distance + 0.01f;
      ray.origin = ray.GetPoint(step);
      travelled += step;
    }
  }

  // The space under the net, if the path crosses it before that.
  {
    engine::Ray ray{from, direction};
    float travelled = 0.0f;
    for (int i = 0; i < 4 && travelled < solidAt; ++i) {
      engine::RaycastHit hit;
      if (!physics->Raycast(ray, hit, solidAt - travelled, engine::PhysicsWorld::kAllLayers, true)) break;
      engine::GameObject* other = hit.collider ? hit.collider->gameObject() : nullptr;
      if (hit.collider && hit.collider->isTrigger() && other && other->CompareTag(Tags::kObstacle)) {
        ev.OnTriggerEnter(*hit.collider);
        if (ev.ballgrounded) return;
        break;
      }
      const float step = hit.distance + 0.01f;
      ray.origin = ray.GetPoint(step);
      travelled += step;
    }
  }

  if (!solidObject) return;
  engine::Collision met;
  met.collider = solid.collider;
  met.gameObject = solidObject;
  met.contacts.push_back(engine::ContactPoint{solid.point, solid.normal, 0.0f});
  if (solidObject->CompareTag(Tags::kReward)) {
    ev.OnCollisionEnter(met);
  } else if (solidObject->CompareTag(Tags::kFloor)) {
    ev.Ball_Col_OnFloor(met);
  } else {
    // Back to where it met the net, on the side it came from; then a
    // rebound, or a serve fault.
    ball->transform().SetPosition(solid.point - direction * 0.01f);
    OnCollisionEnter(met);
  }
}

void HitBallEventListener::OnCollisionEnter(const engine::Collision& col) {
  BallEvent* ev = ballEvent.Get();
  if (!ev || !ball || ev->ballgrounded || !col.gameObject || col.gameObject->tag() != Tags::kObstacle) return;
  if (ev->preStarting && !ev->IsRewardGame) return;  // no rally yet
  const glm::vec3 contact = col.contactCount() > 0 ? col.GetContact(0).point : ball->transform().position();
  ev->PopUpTextStart(true, contact, "NET");
  ev->PopUpTextStart(false, contact, "NET");
  ev->Referee_Board_On("NET");
  if (dampTime > 0.0f) return;
  dampTime = kNetDampTime;
  if (auto* shake = col.gameObject->GetComponentInChildren<engine::Animation>()) shake->Play();
  if (ev->IsRewardGame) {
    // The one serve is over: the prize is nothing, and the game moves on.
    ev->RewardGameMissed();
    return;
  }
  Ball_Net(ball->transform().position().z < 0.0f);
}

void HitBallEventListener::Ball_Net(bool P1) {
  BallEvent* ev = ballEvent.Get();
  if (!ev) return;
  // As things stood when the ball met the net.
  const bool human = match_settings::SideIsHuman(P1);
  const bool turn = ev->P1Turn;
  const bool lastTouched = ev->P1LastTouched;

  Ball_Net_Rebound(P1);

  if (ev->JustServed && lastTouched == P1 && turn != P1) {
    // The serve never crossed: a fault, the receiver scores.
    ev->Referee_Board_On("FAULT");
    ev->ballgrounded = true;
    (P1 ? ev->P2GetScoreEvent : ev->P1GetScoreEvent).Raise();
    (P1 ? ev->P1State : ev->P2State) = ActionState::bump;
    (P1 ? ev->P2State : ev->P1State) = ActionState::defend;
    if (RallyPositions* places = ev->rotation_position.Get()) {
      places->Nav_Pos(true, RallyPositions::kPointPlaces);
      places->Nav_Pos(false, RallyPositions::kPointPlaces);
    }
    ev->WhistleLater(0.5f);
    if (Game_Statistics* stats = Game_Statistics::Instance) ++(P1 ? stats->FAULTS_P1 : stats->FAULTS_P2);
    return;
  }

  ev->SelectGoEvent.Raise(P1, ActionState::bump, ev->EndPoint);
  if (human) {
    ev->LightRingOnEvent.Raise(P1, ActionState::bump);
  } else {
    ev->LightRingOffEvent.Raise();
    ev->MoveNowEvent.Raise(P1, ActionState::bump, false, ev->EndPoint);
  }
}

void HitBallEventListener::Ball_Net_Rebound(bool p1) {
  BallEvent* ev = ballEvent.Get();
  if (!ev || !ball) return;
  (p1 ? ev->P1State : ev->P2State) = ActionState::bump;
  (p1 ? ev->P2State : ev->P1State) = ActionState::defend;
  ev->P1Turn = p1;
  // Back off the net to the side that sent it: that attack or block is over.
  if (p1 == ev->P1LastTouched) ev->JustAttacked = ev->JustBlocked = false;
  const glm::vec3 at = ball->transform().position();
  const float x = at.x + engine::Random::Range(-20.0f, 20.0f);
  const float depth = engine::Random::Range(8.0f, 12.0f);
  ev->EndPoint = {x, 3.0f, p1 ? -depth : depth};
  SyncBody(rb.Get(), at);
  ev->Launch(kNetReboundTime);
  ev->progress = 0.01f;
  AddTorgue(10.0f);
}

}  // namespace game
