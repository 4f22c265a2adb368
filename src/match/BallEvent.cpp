#include "match/BallEvent.h"

#include <glm/gtc/constants.hpp>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "match/RallyPositions.h"
#include "match/ballHitPower.h"
#include "services/SoundMger.h"
#include "services/TimeScaleManager.h"

namespace game {
namespace {

// Without a settings record the match runs as the record's defaults say.
bool SideIsHuman(bool p1) {
  static const GameData defaults;
  const GameData* settings = CurrentSettings();
  if (!settings) settings = &defaults;
  return p1 ? settings->P1Control : settings->P2Control;
}

}  // namespace

void BallEvent::Awake() { soundManager = SoundMger::Ins; }

void BallEvent::OnEnable() {
  if (!ball) ball = gameObject();
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  if (!hitpower) hitpower = gameObject()->GetComponentInChildren<ballHitPower>(true);
  MakePopUpDisplays();
}

void BallEvent::MakePopUpDisplays() {
  if (IsRewardGame || !popUpText) return;
  if (SideIsHuman(true) && !P1_popUpText) {
    P1_popUpText = popUpText(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (P1_popUpText) {
      P1_popUpText->gameObject()->SetName("P1_popUpText");
      P1_popUpText->gameObject()->SetLayerRecursively(kP1PopUpLayer);
    }
  }
  if (SideIsHuman(false) && !P2_popUpText) {
    // Turned to face side 2's camera across the net.
    P2_popUpText = popUpText(glm::vec3(0.0f), glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
    if (P2_popUpText) {
      P2_popUpText->gameObject()->SetName("P2_popUpText");
      P2_popUpText->gameObject()->SetLayerRecursively(kP2PopUpLayer);
    }
  }
}

// The match camera waits for this before it follows the first rally.
void BallEvent::Start() { preStarting = true; }

void BallEvent::FixedUpdate() {
  if (ballgrounded) {
    // A dead ball flies free under the physics engine, at normal speed.
    inControl = false;
    TimeScaleManager::SetTimeScale(1.0f);
  } else if (dampTime > 0.0f) {
    dampTime -= engine::Time::fixedDeltaTime;
  }
}

void BallEvent::Update() {
  if (!inControl) return;
  if (duration > 0.0f) progress += engine::Time::deltaTime / duration;
  PlaceOnFlight();
  Motion::DrawCurveLine(StartPoint, duration, initialVelocity);
}

void BallEvent::PlaceOnFlight() {
  // From the start of the flight every frame, so no error builds up.
  const glm::vec3 p = Motion::GetPoint(StartPoint, initialVelocity, progress * duration);
  if (ball) ball->transform().SetPosition(p);
}

Motion::MotionData BallEvent::Launch(float flightTime) {
  StartPoint = ball ? ball->transform().position() : transform()->position();
  duration = flightTime;
  Motion::MotionData data;
  if (rb) {
    data = Motion::CAL_Motion(*rb, EndPoint, flightTime);
  } else {
    data = {Motion::LaunchVelocity(StartPoint, EndPoint, flightTime), StartPoint};
  }
  initialVelocity = data.initialVelocity;
  return data;
}

void BallEvent::GameStartEventCaller() {
  if (P1Turn) {
    P1LastTouched = true;
    P1State = ActionState::startServe;
    P2State = ActionState::none;
  } else {
    P1LastTouched = false;
    P1State = ActionState::none;
    P2State = ActionState::startServe;
  }

  if (RallyPositions* places = rotation_position.Get()) {
    // The server goes to its serve places (a side that won the serve back
    // rotates there), the receiver to its receive places.
    places->Nav_Pos(true, P1Turn ? RallyPositions::kServePlaces : RallyPositions::kReceivePlaces);
    places->Nav_Pos(false, P1Turn ? RallyPositions::kReceivePlaces : RallyPositions::kServePlaces);
  }

  if (IsRewardGame) {
    if (GameData* settings = CurrentSettings()) settings->P1Control = true;
    GameStartEvent.Raise();
  } else {
    if (floorRing) floorRing->SetActive(false);
    JustBlocked = false;
    JustAttacked = false;
    JustServed = false;
    preStarting = false;
    pressDataInputed = false;
    ballgrounded = false;
    PlayerSetup_BeforeStartEvent.Raise();
  }

  // Only now: the line-up callbacks still read the last rally's touches.
  P1_lastTouch_Num = -1;
  P2_lastTouch_Num = -1;
}

void BallEvent::StartServeEventCaller(bool p1, int Servetype) {
  if (StartServeEvent.Empty()) return;
  (p1 ? P1State : P2State) = ActionState::serve;
  (p1 ? P2State : P1State) = ActionState::bump;
  StartServeEvent.Raise(p1, Servetype);
}

void BallEvent::PopUpTextStart(bool p1, const glm::vec3& location, const std::string& text) {
  popUpTextControl* display = (p1 ? P1_popUpText : P2_popUpText).Get();
  if (!display) return;
  display->StopAnim();
  display->transform()->SetPosition(location);
  display->gameObject()->SetActive(true);
  display->PlayAnim();
  display->SetText(text);
}

void BallEvent::Referee_Board_On(const std::string& text) {
  popUpTextControl* board = referee_Board.Get();
  if (!board) return;
  board->StopAnim();
  board->PlayAnim();
  board->SetText(text);
}

}  // namespace game
