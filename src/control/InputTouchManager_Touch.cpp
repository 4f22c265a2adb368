// Touch input: reading the finger, the ray into the court and what each
// target does with the tap. A tap only writes the aim of the coming hit and
// raises the events the computer raises for itself; the rally engine then
// plays the contact as it plays any other.
#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "control/InputTouchManager.h"
#include "control/Tutorial_Manager.h"
#include "control/cameraMoveEventListener.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "match/BallEvent.h"
#include "match/GameTags.h"
#include "match/ShowObject.h"
#include "services/SoundMger.h"
#include "services/TimeScaleManager.h"

namespace game {
namespace {

constexpr float kUnscaledStep = 0.02f;  // the star and its shrink count in normal steps

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// Toward the opponent is +z for side 1.
float TowardOpponent(bool p1, float depth) { return p1 ? depth : -depth; }

// The names must match the scene's panels. RayCast sends the last of them through its final else,
// so a new name here also needs its own branch there.
bool IsSetterPanel(const std::string& name) {
  return name == "Dump" || name == "FrontRow" || name == "BackRow" || name == "QuickSpike" ||
         name == "QuickSpike_BackRow";
}

}  // namespace

bool InputTouchManager::TwoPlayGame() const { return data && data->gameData && data->gameData->Is2playGame; }

bool InputTouchManager::TwoPlay_CheckTouch(glm::vec2 touchPos) const {
  if (!TwoPlayGame()) return true;
  const engine::Camera* camera = cam.Get();
  if (!camera) return false;
  const engine::Rect& r = camera->rect();
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // The lower bound keeps an empty rectangle from dividing by zero.
  const float vx = (touchPos.x / w - r.x) / std::max(r.width, 1e-6f);
  const float vy = (touchPos.y / h - r.y) / std::max(r.height, 1e-6f);
  return vx >= 0.0f && vx <= 1.0f && vy >= 0.0f && vy <= 1.0f;
}

void InputTouchManager::Start() {
  Show(hitStar.Get(), false);
  Show(powerRing.Get(), false);
  Show(spikePanel.Get(), false);
  Show(lightRing.Get(), false);
  Show(TossPosRing.Get(), false);
  const GameData* gameSettings = data && data->gameData ? data->gameData.get() : nullptr;
  // One screen plays the side its camera stands on: a person who steers
  // side 2 serves, receives and attacks as side 2. The two screens of a
  // two-player game are each given their side.
  if (!(gameSettings && gameSettings->Is2playGame))
    if (const engine::Camera* camera = cam.Get())
      if (const auto* view = camera->gameObject()->GetComponent<cameraMoveEventListener>())
        P1input = view->P1Cam;
  if (const GameData* settings = gameSettings) {
    IsSpikePanel =
        settings->Is2playGame && !P1input ? settings->P2_SpikePanel_Mode : settings->P1_SpikePanel_Mode;
    if (!settings->Is2playGame)
      if (Tutorial_Manager* tips = Tutorial_Manager::Instance) tips->Tutorial_Setup();
  }
}

void InputTouchManager::Update() {
  // Under a pause or a tip no touch reaches the match, and a finger that
  // comes down then is never this screen's.
  if (TimeScaleManager::Held()) return;
  if (stopTime > 0.0f) return;
  const bool twoPlay = TwoPlayGame();
  const engine::EventSystem* ui = engine::EventSystem::current();
  const engine::Touch* finger = nullptr;
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::Touch& t = engine::Input::GetTouch(i);
    // A touch acts once, as it comes down: a finger resting on the court
    // does not act again each time the lock runs out.
    if (t.phase != engine::TouchPhase::Began) continue;
    // A finger that came down on the other half is that screen's.
    if (twoPlay && !TwoPlay_CheckTouch(t.position)) continue;
    // A finger that went down on a widget is the interface's until it lifts.
    if (ui && ui->IsPointerOverGameObject(t.fingerId)) continue;
    finger = &t;
    break;
  }
  if (!finger) return;
  engine::Camera* camera = cam.Get();
  if (!camera) camera = engine::Camera::main();
  if (!camera) return;
  ray = camera->ScreenPointToRay(finger->position, static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height()));
  RayCast();
}

void InputTouchManager::RayCast() {
  BallEvent* ball = ballEvent.Get();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Instance();
  if (!ball || !physics) return;
  const bool ownTurn = ball->P1Turn == P1input;
  const std::uint32_t mask = ownTurn ? (1u << kTargetLayer) | (1u << kFloorLayer) : (1u << kBlockLayer);
  engine::RaycastHit hit;
  // The targets are triggers: the ball flies through them.
  if (!physics->Raycast(ray, hit, 1e9f, mask, true) || !hit.collider) return;
  hitInfo = hit;
  engine::GameObject* target = hit.collider->gameObject();
  if (!target) return;
  const std::string& name = target->name();
  if (TwoPlayGame()) engine::Log::Info("{} screen touch: {}", P1input ? "P1" : "P2", name);

  if (ownTurn) {
    if (name == "powerRing") {
      stopTime = kTargetLock;
      HitPowerRingPos(target, hit);
      return;
    }
    if (ball->IsRewardGame) return;
    if (name == "spikePanel") {
      stopTime = kTargetLock;
      HitSpikePanel(target, hit);
    } else if (name == "lightRing") {
      stopTime = kTargetLock;
      PressLightRing(target, hit);
    } else if (target->tag() == Tags::kFloor) {
      stopTime = kTargetLock;
      FloorTap(hit);
    } else if (IsSetterPanel(name)) {
      stopTime = kTargetLock;
      const float x = hit.point.x;
      if (name == "Dump")
        SetterRing_Dump_OnClick(target, x);
      else if (name == "FrontRow")
        Setter_FrontRowPass_Onclick(target, x);
      else if (name == "BackRow")
        Setter_BackRowPass_Onclick(target, x);
      else if (name == "QuickSpike")
        Setter_QuickSpike_Onclick(target, x);
      else
        Setter_QuickSpike_BackRow_Onclick(target, x);
    }
    return;
  }
  if (name == "blockRing") {
    stopTime = kBlockLock;
    PressBlockRing(target, hit);
  }
}

void InputTouchManager::HitPowerRingPos(engine::GameObject* outhitObject, const engine::RaycastHit& hit) {
  BallEvent& ball = *ballEvent.Get();
  // Switching the ring off stops its gauge, which leaves the power in the record.
  Show(powerRing.Get(), false);
  TimeScaleManager::SetTimeScale(1.0f);
  const glm::vec3 centre = outhitObject ? outhitObject->transform().position() : hit.point;
  const float reading = powerRingRadius > 0.0f ? 0.5f / powerRingRadius : 1.0f;
  const float dx = (centre.x - hit.point.x) * reading;
  const float dy = (centre.y - hit.point.y) * reading;
  const float depth = 60.0f * dy + (TwoPlayGame() ? 45.0f : 55.0f);
  ball.TempEndPoint = glm::vec3(ball.EndPoint.x + 100.0f * dx, 3.0f, ball.P1Turn ? depth : -depth);
  StartCoroutine(HitStarControl(90.0f));
  ball.pressDataInputed = true;
}

void InputTouchManager::HitSpikePanel(engine::GameObject*, const engine::RaycastHit& hit) {
  BallEvent& ball = *ballEvent.Get();
  StartCoroutine(HitStarControl(0.0f));
  Show(spikePanel.Get(), false);
  TimeScaleManager::SetTimeScale(1.0f);
  // The panel lies over the opponent's half: the touch is the aim.
  ball.TempEndPoint = hit.point;
  ball.pressDataInputed = true;
}

void InputTouchManager::PressLightRing(engine::GameObject* outhitObject, const engine::RaycastHit& hit) {
  BallEvent& ball = *ballEvent.Get();
  const bool p = ball.P1Turn;
  const glm::vec3 ring = outhitObject ? outhitObject->transform().position() : hit.point;
  const float dx = ring.x - hit.point.x;
  const float dy = ring.y - hit.point.y;
  const int count = p ? ball.P1_touchTime : ball.P2_touchTime;
  const ActionState state = p ? ball.P1State : ball.P2State;

  if (count >= 2) {
    // The third touch must cross the net.
    TossPosRingOff();
    ball.TempEndPoint = glm::vec3(std::clamp(5.0f * dx, -40.0f, 40.0f), 3.0f,
                                  TowardOpponent(p, engine::Random::Range(30.0f, 90.0f)));
  } else if (state == ActionState::bump) {
    StartCoroutine(HitStarControl(90.0f));
    if (ball.progress <= 0.55f) {
      // Tapped while the ring was still large: a pass the setter can use.
      ball.goodSave = true;
      ball.TempEndPoint = glm::vec3(std::clamp(5.0f * dx, -40.0f, 40.0f), 30.0f,
                                    OwnHalf(p, engine::Random::Range(5.0f, 10.0f)));
    } else {
      ball.goodSave = false;
      ball.TempEndPoint = glm::vec3(engine::Random::Range(-65.0f, 65.0f), 3.0f,
                                    OwnHalf(p, engine::Random::Range(10.0f, 110.0f)));
    }
    ball.SelectGoEvent.Raise(p, ActionState::bump, ball.EndPoint);
  } else if (state == ActionState::attack) {
    StartCoroutine(HitStarControl(90.0f));
    const float depth = std::clamp(3.0f * dy + 45.0f, 20.0f, 87.0f);
    ball.TempEndPoint =
        glm::vec3(std::clamp(ring.x + 3.0f * dx, -42.0f, 42.0f), 3.0f, TowardOpponent(p, depth));
    ball.hitPower = 100.0f;
    ball.indiPower = 100;
  } else if (state == ActionState::toss) {
    if (engine::GameObject* toss = TossPosRing.Get()) ball.TempEndPoint = toss->transform().position();
    StartCoroutine(HitStarControl(0.0f));
  }
  LightRingOff();
  ball.pressDataInputed = true;
  ball.MoveNowEvent.Raise(p, state, false, ball.EndPoint);
}

void InputTouchManager::FloorTap(const engine::RaycastHit& hit) {
  BallEvent& ball = *ballEvent.Get();
  const bool p = ball.P1Turn;
  const ActionState state = p ? ball.P1State : ball.P2State;
  // Only a human side that is receiving, with the ball still in the air, can dive. Any other floor
  // tap does nothing here, though RayCast has already locked input for it.
  if (!SideHuman(p) || state != ActionState::bump || ball.ballgrounded) return;
  const glm::vec3 at(hit.point.x, 3.0f, hit.point.z);
  // The diver is chosen first and then sent, both with the same point.
  ball.SelectGoEvent.Raise(p, ActionState::errorDive, at);
  ball.MoveNowEvent.Raise(p, ActionState::errorDive, false, at);
  StartCoroutine(ErrorRingOn(false, hit));
}

void InputTouchManager::PressBlockRing(engine::GameObject*, const engine::RaycastHit& hit) {
  BallEvent& ball = *ballEvent.Get();
  // The side not in turn blocks at the net, a hand's width into its own half.
  ball.blockingPoint = glm::vec3(hit.point.x, 30.0f, ball.P1Turn ? 3.0f : -3.0f);
  ball.BlockEvent.Raise(!ball.P1Turn);
  StartCoroutine(HitStarControl(0.0f));
}

engine::Coroutine InputTouchManager::HitStarControl(float angle) {
  engine::GameObject* star = hitStar.Get();
  if (!star) co_return;
  star->transform().SetPosition(hitInfo.point);
  star->transform().SetRotation(glm::quat(glm::radians(glm::vec3(angle, 0.0f, 0.0f))));
  glm::vec3 scale(2.0f);
  star->transform().SetLocalScale(scale);
  star->SetActive(true);
  float remaining = kStarTime;
  while (remaining >= 0.0f) {
    co_await engine::Wait::NextFrame();
    if (TimeScaleManager::Held()) continue;
    star = hitStar.Get();
    if (!star) co_return;
    remaining -= kUnscaledStep;
    scale -= glm::vec3(3.0f * kUnscaledStep);
    star->transform().SetLocalScale(glm::max(scale, glm::vec3(0.0f)));
  }
  star->SetActive(false);
}

engine::Coroutine InputTouchManager::ErrorRingOn(bool, engine::RaycastHit hit) {
  // Replaces the 0.5 s lock from RayCast with 0.2 s. The loop below waits for the same value, so
  // the ring goes out when input opens again.
  stopTime = kBlockLock;
  engine::GameObject* ring = errorRing.Get();
  if (ring) ring->transform().SetPosition(hit.point + glm::vec3(0.0f, 0.2f, 0.0f));
  if (SoundMger* sound = soundManager.Get()) sound->PlaySingle2(sound->SFX_error);
  Show(ring, true);
  while (stopTime > 0.0f) co_await engine::Wait::NextFrame();
  Show(errorRing.Get(), false);
}

void InputTouchManager::PowerRingOn(bool p1) {
  if (TwoPlayGame() && p1 != P1input) return;
  BallEvent* ball = ballEvent.Get();
  // The spike panel takes the power ring's place only in panel mode, outside a reward game and
  // when the panel exists.
  if (ball && !ball->IsRewardGame && IsSpikePanel && spikePanel) {
    engine::Transform& t = spikePanel->transform();
    t.SetLocalScale(glm::vec3(1.0f, p1 ? 1.0f : -1.0f, 1.0f));
    // Over the opponent's half.
    glm::vec3 at = t.localPosition();
    // The absolute value makes the result independent of the side served last: a stored z of -45
    // becomes 45 for side 1 and stays -45 for side 2.
    at.z = std::fabs(at.z) * (p1 ? 1.0f : -1.0f);
    t.SetLocalPosition(at);
    spikePanel->SetActive(true);
  } else {
    Show(powerRing.Get(), true);
  }
  if (TimeScaleManager* slow = TimeScaleManager::Instance) slow->DoSlowMotion(0.3f);
}

// Hides both, since PowerRingOn may have shown either.
void InputTouchManager::PowerRingOff() {
  Show(powerRing.Get(), false);
  Show(spikePanel.Get(), false);
}

void InputTouchManager::LightRingOff() { Show(lightRing.Get(), false); }

void InputTouchManager::TossPosRingOff() { Show(TossPosRing.Get(), false); }

void InputTouchManager::TossPosRingOn(bool P1, ActionState state) {
  if (TwoPlayGame() && P1 != P1input) return;
  BallEvent* ball = ballEvent.Get();
  // Any state but toss switches the ring off, so this event serves both ways.
  if (state != ActionState::toss || !ball || ball->ballgrounded) {
    TossPosRingOff();
    return;
  }
  StartCoroutine(TossLightPos(P1));
}

engine::Coroutine InputTouchManager::TossLightPos(bool P1) {
  Show(TossPosRing.Get(), true);
  for (;;) {
    BallEvent* ball = ballEvent.Get();
    engine::GameObject* ring = TossPosRing.Get();
    if (!ball || !ring || ball->ballgrounded) break;
    // Sweeps along the net from x = -50 to 50 and back once every 2 s.
    const float t = static_cast<float>(engine::Time::time);
    const float x = 50.0f - std::fabs(std::fmod(100.0f * t, 200.0f) - 100.0f);
    ring->transform().SetPosition(glm::vec3(x, 30.0f, P1 ? -10.0f : 10.0f));
    ring->transform().SetRotation(glm::quat(glm::radians(glm::vec3(0.0f, P1 ? 0.0f : 180.0f, 0.0f))));
    if (ball->pressDataInputed) break;
    co_await engine::Wait::NextFrame();
  }
  co_await engine::Wait::Realtime(2.0f);
  if (TimeScaleManager::Held()) co_await engine::Wait::While(&TimeScaleManager::Held);
  TossPosRingOff();
}

void InputTouchManager::FixedUpdate() {
  // Runs before the ball check, so input unlocks even without a ball. The value may end slightly
  // below zero, which is why the tests elsewhere ask for > 0.
  if (stopTime > 0.0f) stopTime -= engine::Time::fixedDeltaTime;
  BallEvent* ball = ballEvent.Get();
  if (!ball) return;
  if (ball->IsRewardGame) {
    Show(BallHightLightEffect.Get(), false);
    return;
  }
  if (!ball->ballgrounded) {
    const bool serving = ball->P1State == ActionState::startServe || ball->P2State == ActionState::startServe;
    // The highlight follows the ball in flight, but not while the power ring is up or either side
    // is starting a serve.
    const bool on = !Shown(powerRing) && !serving;
    if (Shown(BallHightLightEffect) != on) Show(BallHightLightEffect.Get(), on);
    return;
  }
  // Repeated on every fixed step while the ball is down, so a ring or panel switched on late
  // disappears again.
  for (engine::GameObject* o : {lightRing.Get(), powerRing.Get(), spikePanel.Get(), TossPosRing.Get(),
                                SetterRing.Get(), BallHightLightEffect.Get()})
    if (o && o->activeSelf()) o->SetActive(false);
}

}  // namespace game
