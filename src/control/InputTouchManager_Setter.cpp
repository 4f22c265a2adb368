// Touch input: the setter options. Each option writes where the setter's
// ball goes (TempEndPoint), may change the side's state, and sends the setter
// (and for a quick spike the quick attacker) to play it.
#include <glm/gtc/quaternion.hpp>

#include "control/InputTouchManager.h"
#include "control/Setter_Ring_Manager.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "match/BallEvent.h"
#include "services/TimeScaleManager.h"

namespace game {
namespace {

constexpr float kSetterAimReach = 46.0f;  // |x| of a computer's set or dump
constexpr float kQuickShift = 15.0f;      // a computer's quick set beside the setter
// An inward shift starts from |x| above 32, so a shift from the middle reaches at most 32 + 15 =
// 47.
constexpr float kQuickShiftEdge = 32.0f;  // beyond this the quick set goes inward
constexpr float kBackQuickSpread = 12.0f;
constexpr float kSetHeight = 35.0f;
constexpr float kQuickSetHeight = 30.0f;

// x of the aim: the touch's x, or drawn for a computer choice (posX 0).
float AimX(float posX) {
  return posX != 0.0f ? posX : engine::Random::Range(-kSetterAimReach, kSetterAimReach);
}

}  // namespace

// Without game data both sides count as computer-steered.
bool InputTouchManager::SideHuman(bool p1) const {
  const GameData* settings = data && data->gameData ? data->gameData.get() : nullptr;
  return settings && (p1 ? settings->P1Control : settings->P2Control);
}

// Returns the record's own field, so assigning to the result changes the rally. It dereferences
// ballEvent unchecked: callers must have tested the ball first.
ActionState& InputTouchManager::SideState(bool p1) const {
  BallEvent& ball = *ballEvent.Get();
  return p1 ? ball.P1State : ball.P2State;
}

void InputTouchManager::SetterRingOn(bool P1, ActionState /*state*/) {
  const GameData* settings = data && data->gameData ? data->gameData.get() : nullptr;
  // In a two-player game a screen answers only for its own side.
  if (settings && settings->Is2playGame && P1 != P1input) return;
  // The rings go before the ball is checked, so they disappear even when the ball is already down.
  if (engine::GameObject* ring = lightRing.Get()) ring->SetActive(false);
  if (engine::GameObject* ring = TossPosRing.Get()) ring->SetActive(false);
  BallEvent* ball = ballEvent.Get();
  if (!ball || ball->ballgrounded) return;
  if (!SideHuman(P1)) {
    StartCoroutine(AI_choose_SetterRing());
    return;
  }
  if (engine::GameObject* panel = SetterRing.Get()) {
    // Half a turn about y makes the panel face side 2's way.
    panel->transform().SetRotation(glm::quat(glm::radians(glm::vec3(0.0f, P1 ? 0.0f : 180.0f, 0.0f))));
    panel->SetActive(true);
  }
  if (TimeScaleManager* slow = TimeScaleManager::Instance) slow->DoSlowMotion(0.7f);
}

engine::Coroutine InputTouchManager::AI_choose_SetterRing() {
  // Drawn from 0 to 3, so each option has one chance in four; the back-row quick spike is not
  // among them. The option called after the wait fetches the ball and P1Turn anew, so it acts for
  // the side in turn at that moment.
  const int choice = engine::Random::Range(0, 4);
  co_await engine::Wait::Seconds(0.5f);
  switch (choice) {
    case 0:
      SetterRing_Dump_OnClick(nullptr, 0.0f);
      break;
    case 1:
      Setter_FrontRowPass_Onclick(nullptr, 0.0f);
      break;
    case 2:
      // Added to the first half second, this makes 1.5 s of game time before the quick spike.
      co_await engine::Wait::Seconds(1.0f);
      Setter_QuickSpike_Onclick(nullptr, 0.0f);
      break;
    default:
      Setter_BackRowPass_Onclick(nullptr, 0.0f);
      break;
  }
}

void InputTouchManager::FinishSetterChoice(bool p, engine::GameObject* outhitObject, bool tossRing) {
  BallEvent& ball = *ballEvent.Get();
  ball.pressDataInputed = true;
  // The human sees where the own set goes, and where the computer's set goes.
  if (tossRing && (p ? SideHuman(true) : !SideHuman(false))) StartCoroutine(TossLight_for_Setter(p));
  // After a tap the options panel closes on its own timing.
  if (outhitObject)
    if (Setter_Ring_Manager* manager = setterRingManager.Get()) manager->Panels_Off(outhitObject);
}

void InputTouchManager::SetterRing_Dump_OnClick(engine::GameObject* outhitObject, float posX) {
  BallEvent* ball = ballEvent.Get();
  if (!ball) return;
  const bool p = ball->P1Turn;
  // Set before the move event, so its listeners already find the side in dump.
  SideState(p) = ActionState::dump;
  // A touch at exactly x = 0 reads as a computer choice and is drawn too.
  const float x = AimX(posX);
  const float depth = engine::Random::Range(10.0f, 45.0f);
  // The minus turns OwnHalf round, so the ball lands beyond the net: for side 1 a depth of 20
  // gives OwnHalf -20 and z = 20, for side 2 z = -20.
  ball->TempEndPoint = glm::vec3(x, 3.0f, -OwnHalf(p, depth));
  Setter_Ring_Manager* manager = setterRingManager.Get();
  ball->hitPower = manager ? manager->Get_Dump_Power() : 0.0f;
  // EndPoint is where the setter meets the ball, TempEndPoint where the ball goes next; the setter
  // is sent to the first.
  ball->MoveNowEvent.Raise(p, ActionState::dump, false, ball->EndPoint);
  FinishSetterChoice(p, outhitObject, false);
}

void InputTouchManager::SendSetterBall(bool p, glm::vec3 aim, ActionState setterMove, bool quick,
                                       engine::GameObject* outhitObject) {
  BallEvent& ball = *ballEvent.Get();
  ball.TempEndPoint = aim;
  ball.MoveNowEvent.Raise(p, setterMove, false, ball.EndPoint);
  if (quick) {
    // The quick attacker is chosen and sent at once; the side's state follows.
    ball.SelectGoEvent.Raise(p, ActionState::QuickSpike, ball.TempEndPoint);
    SideState(p) = ActionState::QuickSpike;
  }
  FinishSetterChoice(p, outhitObject, true);
}

void InputTouchManager::Setter_FrontRowPass_Onclick(engine::GameObject* outhitObject, float posX) {
  BallEvent* ball = ballEvent.Get();
  if (!ball) return;
  const bool p = ball->P1Turn;
  // The side stays in setterToss, as the choice of setter left it.
  const float x = AimX(posX);
  SendSetterBall(p, glm::vec3(x, kSetHeight, OwnHalf(p, engine::Random::Range(5.0f, 10.0f))),
                 ActionState::toss, false, outhitObject);
}

void InputTouchManager::Setter_BackRowPass_Onclick(engine::GameObject* outhitObject, float posX) {
  BallEvent* ball = ballEvent.Get();
  if (!ball) return;
  const bool p = ball->P1Turn;
  // Unlike the front-row set, this one writes the side's state itself and sends the setter with
  // setterToss instead of toss.
  SideState(p) = ActionState::setterToss;
  const float x = AimX(posX);
  SendSetterBall(p, glm::vec3(x, kSetHeight, OwnHalf(p, engine::Random::Range(30.0f, 35.0f))),
                 ActionState::setterToss, false, outhitObject);
}

void InputTouchManager::Setter_QuickSpike_Onclick(engine::GameObject* outhitObject, float posX) {
  BallEvent* ball = ballEvent.Get();
  if (!ball) return;
  const bool p = ball->P1Turn;
  float x = posX;
  if (x == 0.0f) {
    // Beside the setter, and inward near the side lines.
    const float setter = ball->EndPoint.x;
    if (setter > kQuickShiftEdge)
      x = setter - kQuickShift;
    else if (setter < -kQuickShiftEdge)
      x = setter + kQuickShift;
    else
      x = setter + (engine::Random::Range(0, 2) == 0 ? kQuickShift : -kQuickShift);
  }
  SendSetterBall(p, glm::vec3(x, kQuickSetHeight, OwnHalf(p, engine::Random::Range(5.0f, 10.0f))),
                 ActionState::toss, true, outhitObject);
}

void InputTouchManager::Setter_QuickSpike_BackRow_Onclick(engine::GameObject* outhitObject, float posX) {
  BallEvent* ball = ballEvent.Get();
  if (!ball) return;
  const bool p = ball->P1Turn;
  const float x =
      posX != 0.0f ? posX : ball->EndPoint.x + engine::Random::Range(-kBackQuickSpread, kBackQuickSpread);
  SendSetterBall(p, glm::vec3(x, kSetHeight, OwnHalf(p, engine::Random::Range(30.0f, 35.0f))),
                 ActionState::toss, true, outhitObject);
}

engine::Coroutine InputTouchManager::TossLight_for_Setter(bool P1) {
  engine::GameObject* ring = TossPosRing.Get();
  BallEvent* ball = ballEvent.Get();
  if (!ring || !ball) co_return;
  ring->transform().SetPosition(ball->TempEndPoint);
  ring->transform().SetRotation(glm::quat(glm::radians(glm::vec3(0.0f, P1 ? 0.0f : 180.0f, 0.0f))));
  ring->SetActive(true);
  co_await engine::Wait::Realtime(2.0f);
  if (TimeScaleManager::Held()) co_await engine::Wait::While(&TimeScaleManager::Held);
  if (engine::GameObject* still = TossPosRing.Get()) still->SetActive(false);
}

}  // namespace game
