/*
 * Shows and moves the court rings in step with the ball's flight. BallEvent's events drive it: one
 * starts the target ring's coroutine, another the chase ring's, and the rest switch rings off.
 * Each handler stops all coroutines first, so a new ring cancels whichever routine was running.
 * The routines poll the ball frame by frame for its end point, progress and grounded flag, and
 * look their references up again after a wait, since the objects may be gone by then.
 */
#include "control/lightRingEventListener.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "control/Tutorial_Manager.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "match/BallEvent.h"
#include "match/MatchBall.h"
#include "match/ShowObject.h"

namespace game {
namespace {

constexpr glm::vec4 kRingYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr float kBelowEnd = 2.95f;  // the ring sits just under the ball's path

}  // namespace

bool lightRingEventListener::SideHuman(bool p1) const {
  const GameData* settings = CurrentSettings();
  return settings && (p1 ? settings->P1Control : settings->P2Control);
}

void lightRingEventListener::OnEnable() {
  if (!ballEvent) ballEvent = FindMatchBall();
  // Cleared first so that a repeated enable does not leave two handlers per event. With no ball
  // found, only the game-start handler is registered.
  subs_.clear();
  subs_.push_back(BallEvent::GameStartEvent.Subscribe([this] { LightRingOff(); }));
  BallEvent* ball = ballEvent.Get();
  if (!ball) return;
  subs_.push_back(ball->LightRingOnEvent.Subscribe([this](bool p1, ActionState s) { LightRingOn(p1, s); }));
  subs_.push_back(ball->BallGroundedEvent.Subscribe([this] { LightRingOff(); }));
  subs_.push_back(ball->LightRingOffEvent.Subscribe([this] { LightRingOff(); }));
  subs_.push_back(ball->BlockSuccessEvent.Subscribe([this](bool p1) { LightRingOff(p1); }));
  subs_.push_back(
      ball->LightRingChaseOnEvent.Subscribe([this](bool p1, ActionState s) { ChasetRingOn(p1, s); }));
}

void lightRingEventListener::OnDisable() { subs_.clear(); }

void lightRingEventListener::Start() {
  const DataList* data = DataList::Instance;
  // Missing data counts as difficulty 0, which like any value other than 1 or 2 keeps the default
  // time. A shorter time makes the wandering chase ring change its target sooner.
  const int difficulty = data && data->gameData ? data->gameData->Difficulty : 0;
  if (difficulty == 1)
    chaseRingSwiftTime = 1.5f;
  else if (difficulty == 2)
    chaseRingSwiftTime = 1.0f;
  Show(lightRingSuper.Get(), false);
  LightRing_DefaultSetting(ActionState::defend);
  Show(lightRing.Get(), false);
  // A parent that is already set wins; otherwise the ring's own parent is moved and turned in its
  // place.
  if (!LightRingParent && lightRing && lightRing->transform().parent())
    LightRingParent = lightRing->transform().parent()->gameObject();
  Show(ChaseRing.Get(), false);
  Show(Block_Assist_Ring.Get(), false);
}

// Must run before the ring is shown, because scaleRate is the full size from which both the
// shrinking ring and the good-save window are worked out.
void lightRingEventListener::LightRing_DefaultSetting(ActionState actionState) {
  if (engine::MeshRenderer* image = lightRing_image.Get()) image->material()->SetColor(kRingYellow);
  scaleRate = actionState == ActionState::bump ? kReceptionScale : kOtherScale;
  if (engine::GameObject* ring = lightRing.Get()) ring->transform().SetLocalScale(glm::vec3(scaleRate));
}

void lightRingEventListener::LightRingOn(bool P1, ActionState actionState) {
  StopAllCoroutines();
  StartCoroutine(LightingRing(P1, actionState));
}

engine::Coroutine lightRingEventListener::LightingRing(bool, ActionState actionState) {
  LightRing_DefaultSetting(actionState);
  reception_ = actionState == ActionState::bump;
  const GameData* settings = CurrentSettings();
  Tutorial_Manager* tips = Tutorial_Manager::Instance;
  if (reception_ && settings && !settings->Is2playGame && settings->tutorial_On && tips) {
    // The first reception of the match waits for its tip.
    tips->Tutorial_GameStart_Click(1);
    // The instance is read again each frame, so the wait also ends if the tutorial manager
    // disappears.
    while (Tutorial_Manager::Instance && Tutorial_Manager::Instance->AnimPlaying())
      co_await engine::Wait::NextFrame();
  } else {
    co_await engine::Wait::Seconds(0.1f);
  }
  BallEvent* ball = ballEvent.Get();
  engine::Transform* parent = LightRingParent ? &LightRingParent->transform() : nullptr;
  engine::GameObject* ring = lightRing.Get();
  if (!ball || !parent || !ring) co_return;
  glm::vec3 e = ball->EndPoint;
  // An end point above 5 gets its rotation from LightRingToss on every frame of the loop. A lower
  // one is tilted once here and keeps that angle.
  if (e.y > 5.0f) {
    parent->SetPosition(e);
  } else {
    LightRingMode(90.0f);
    parent->SetPosition(glm::vec3(e.x, e.y - kBelowEnd, e.z));
  }
  ring->SetActive(true);
  // The good-save window: a fixed inner ring the shrinking one must not pass.
  if (engine::GameObject* window = lightRingSuper.Get()) {
    // Matches the shrinking ring's size at the limit: for a reception 42 * (1 - 0.55) = 18.9,
    // which LightRingScale reaches at progress 0.55.
    window->transform().SetLocalScale(glm::vec3(scaleRate * (1.0f - kGoodSaveProgress)));
    window->SetActive(reception_);
  }
  for (;;) {
    co_await engine::Wait::NextFrame();
    ball = ballEvent.Get();
    ring = lightRing.Get();
    parent = LightRingParent ? &LightRingParent->transform() : nullptr;
    // Tested only after a frame's wait, so a progress still at zero when the ring appears does not
    // end it at once. An inactive ring also ends the loop, which is how LightRingScale stops it on
    // arrival.
    if (!ball || !ring || !parent || !ring->activeSelf() || ball->progress <= 0.0f || ball->ballgrounded)
      break;
    e = ball->EndPoint;
    parent->SetPosition(glm::vec3(e.x, e.y - kBelowEnd, e.z));
    LightRingScale();
    if (e.y > 5.0f) LightRingToss();
    if (engine::GameObject* window = lightRingSuper.Get())
      if (window->activeSelf() && ball->progress > kGoodSaveProgress) window->SetActive(false);
  }
  Show(lightRing.Get(), false);
  Show(lightRingSuper.Get(), false);
}

void lightRingEventListener::LightRingScale() {
  BallEvent* ball = ballEvent.Get();
  engine::GameObject* ring = lightRing.Get();
  if (!ball || !ring) return;
  // Linear in progress: at scaleRate 35 and progress 0.5 the ring is 17.5. At progress 1 nothing
  // is left and the ring is switched off.
  const float s = scaleRate * (1.0f - ball->progress);
  if (s <= 0.0f) {
    ring->SetActive(false);
    return;
  }
  ring->transform().SetLocalScale(glm::vec3(s));
}

void lightRingEventListener::LightRingToss() {
  engine::Transform* parent = LightRingParent ? &LightRingParent->transform() : nullptr;
  const engine::Camera* camera = engine::Camera::main();
  if (!parent || !camera) return;
  parent->LookAt(camera->transform()->position(), transform()->forward());
  glm::vec3 euler = glm::degrees(glm::eulerAngles(parent->rotation()));
  // Keeps the pitch and yaw that face the camera and drops the roll.
  euler.z = 0.0f;
  parent->SetRotation(glm::quat(glm::radians(euler)));
}

void lightRingEventListener::LightRingMode(float angle) {
  if (engine::Transform* parent = LightRingParent ? &LightRingParent->transform() : nullptr)
    parent->SetRotation(glm::quat(glm::radians(glm::vec3(angle, 0.0f, 0.0f))));
}

void lightRingEventListener::LightRingOff() {
  StopAllCoroutines();
  Show(lightRing.Get(), false);
  Show(lightRingSuper.Get(), false);
  Show(Block_Assist_Ring.Get(), false);
}

// Used on a successful block. Unlike the plain overload, it leaves the block-assist ring as it is,
// and the side makes no difference.
void lightRingEventListener::LightRingOff(bool) {
  StopAllCoroutines();
  Show(lightRing.Get(), false);
  Show(lightRingSuper.Get(), false);
}

void lightRingEventListener::ChasetRingOn(bool P1, ActionState actionState) {
  StopAllCoroutines();
  StartCoroutine(ChaseRingMode(P1, actionState));
}

// Picks a random floor point at least 10 units from the net, which lies at z 0; player 1's half
// has negative z.
glm::vec3 lightRingEventListener::GeneEndPoint(bool p1) {
  const float x = engine::Random::Range(-47.5f, 47.5f);
  const float z = engine::Random::Range(10.0f, 90.0f);
  return glm::vec3(x, 0.0f, p1 ? -z : z);
}

glm::vec3 lightRingEventListener::GeneBlockPoint(const glm::vec3& destination) const {
  const BallEvent* ball = ballEvent.Get();
  const glm::vec3 e = ball ? ball->EndPoint : glm::vec3(0.0f);
  const float dz = destination.z - e.z;
  // The share of the way from the end point to the destination at which the line crosses z 0,
  // valid when the two lie on opposite sides. From x 0, z 20 to x 40, z -60 it is 20 / 80 = 0.25,
  // giving x 10. Equal z values would divide by zero, so they keep the end point's x.
  const float share = dz != 0.0f ? std::fabs(e.z / dz) : 0.0f;
  return glm::vec3(e.x + (destination.x - e.x) * share, 25.0f, 0.0f);
}

engine::Coroutine lightRingEventListener::ChaseRingMode(bool p1, ActionState) {
  co_await engine::Wait::Seconds(0.5f);
  const glm::vec3 start = GeneEndPoint(p1);
  glm::vec3 target = GeneEndPoint(p1);
  // Holds the rings back until half the flight is over, or the ball is down or gone.
  for (;;) {
    const BallEvent* ball = ballEvent.Get();
    if (!ball || ball->progress >= 0.5f || ball->ballgrounded) break;
    co_await engine::Wait::NextFrame();
  }
  const GameData* settings = CurrentSettings();
  const bool human = SideHuman(p1);
  engine::GameObject* chase = ChaseRing.Get();
  if (chase) {
    // Placed even if it stays hidden, because the block-assist point is worked out from its
    // position.
    chase->transform().SetPosition(start);
    chase->SetActive(human && settings && settings->P1_Defend_Assist_Mode);
  }
  Show(Block_Assist_Ring.Get(), human && settings && settings->P1_Block_Assist_Mode);
  float countdown = chaseRingSwiftTime;
  for (;;) {
    co_await engine::Wait::NextFrame();
    BallEvent* ball = ballEvent.Get();
    if (!ball || ball->progress <= 0.0f || ball->ballgrounded) break;
    const float step = engine::Time::fixedDeltaTime;
    countdown -= step;
    // Once this side is receiving, the target is the real end point; until then it is a random
    // spot, replaced when the countdown runs out.
    if ((p1 ? ball->P1State : ball->P2State) == ActionState::bump) {
      target = ball->EndPoint;
    } else {
      countdown -= step;
      if (countdown <= 0.0f) {
        countdown = chaseRingSwiftTime;
        target = GeneEndPoint(p1);
      }
    }
    chase = ChaseRing.Get();
    if (chase && chase->activeSelf()) {
      const glm::vec3 at = chase->transform().position();
      const glm::vec3 to = target - at;
      const float reach = kChaseSpeed * step;
      const float d = glm::length(to);
      // Within reach it lands exactly on the target, which prevents overshooting and a division by
      // zero when it is already there. A step of 0.02 gives a reach of 1 unit.
      chase->transform().SetPosition(d <= reach ? target : at + to * (reach / d));
    }
    if (engine::GameObject* assist = Block_Assist_Ring.Get(); assist && assist->activeSelf() && chase)
      assist->transform().SetPosition(GeneBlockPoint(chase->transform().position()));
  }
  Show(Block_Assist_Ring.Get(), false);
}

}  // namespace game
