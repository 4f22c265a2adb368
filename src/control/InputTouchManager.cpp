/*
 * Ties one screen to the rally's events and runs the opening of each rally, from the serve prompt
 * to the toss. The game-start event leads to ServePanel_On, which picks the controls from who
 * serves and who is human. ServeNow then settles the serve type, raises the serve event and starts
 * ServeHit, which writes the toss into the ball's record and, for a human server, brings up the
 * power ring. When the computer steers both sides, a timed coroutine calls ServeNow instead. The
 * serve type passes from ServeNow to ServeHit through the member serveType.
 */
#include "control/InputTouchManager.h"

#include <glm/glm.hpp>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "match/BallEvent.h"
#include "match/MatchBall.h"
#include "match/ShowObject.h"
#include "services/SoundMger.h"
#include "services/TimeScaleManager.h"

namespace game {
namespace {

// An even coin for a side's three-blocker flag: true on 0.
void Coin(bool& flag) { flag = engine::Random::Range(0, 2) == 0; }

}  // namespace

// References that are already set are kept; only empty ones are looked up.
void InputTouchManager::OnEnable() {
  if (!ballEvent) ballEvent = FindMatchBall();
  if (!data) data = DataList::Instance;
  if (!soundManager) soundManager = SoundMger::Ins;
  gameStartSub_ = BallEvent::GameStartEvent.Subscribe([this] { ServePanel_On(); });
  if (!cam) cam = GetComponent<engine::Camera>();
  if (engine::GameObject* ring = errorRing.Get()) ring->SetActive(false);
  // These four events belong to the ball object, unlike the game-start event, so without a ball
  // they stay unsubscribed until the next enable.
  if (BallEvent* ball = ballEvent.Get()) {
    setterRingSub_ =
        ball->SetterRingOnEvent.Subscribe([this](bool p1, ActionState state) { SetterRingOn(p1, state); });
    powerRingSub_ = ball->PowerRingOnEvent.Subscribe([this](bool p1) { PowerRingOn(p1); });
    groundedSub_ = ball->BallGroundedEvent.Subscribe([this] { PowerRingOff(); });
    tossRingSub_ =
        ball->LightRingOnEvent.Subscribe([this](bool p1, ActionState state) { TossPosRingOn(p1, state); });
  }
}

// The handlers capture this, so they must not outlive the enabled component.
void InputTouchManager::OnDisable() {
  gameStartSub_.Reset();
  setterRingSub_.Reset();
  powerRingSub_.Reset();
  groundedSub_.Reset();
  tossRingSub_.Reset();
}

void InputTouchManager::ServePanel_On() {
  BallEvent* ball = ballEvent.Get();
  Show(clickTServe.Get(), true);
  // A reward game gets the bare prompt: no whistle, no choice of controls and no automatic serve.
  if (!ball || ball->IsRewardGame) return;

  static const GameData kDefaults;
  const GameData& settings = data && data->gameData ? *data->gameData : kDefaults;
  if (SoundMger* sound = soundManager.Get()) sound->PlaySingle(sound->whristle);
  Show(scoreboard.Get(), false);
  // Two players share no substitution board.
  Show(Subs_button.Get(), !settings.Is2playGame);

  if (!settings.P1Control && !settings.P2Control) {
    Show(Subs_button.Get(), false);
    Show(clickTServe.Get(), false);
    StartCoroutine(Click_To_Start_Auto_ON());
    return;
  }

  // For example, on side 1's screen with a computer serving for side 2, the prompt stays up with
  // Tap_button in place of Serve_button; a human serving there hides the prompt.
  const bool p1Serves = ball->P1Turn;
  const bool serverHuman = p1Serves ? settings.P1Control : settings.P2Control;
  if (P1input == p1Serves) {
    // This screen's side serves.
    if (serverHuman) {
      Show(Serve_button.Get(), true);
      Show(Tap_button.Get(), false);
      if (!P1input) Coin(ball->P1_Is3_Blockers);
    } else {
      Show(clickTServe.Get(), false);
      if (P1input) Coin(ball->P2_Is3_Blockers);
    }
  } else {
    // The other side serves.
    if (serverHuman) {
      Show(clickTServe.Get(), false);
    } else {
      Show(Serve_button.Get(), false);
      Show(Tap_button.Get(), true);
      Coin(P1input ? ball->P2_Is3_Blockers : ball->P1_Is3_Blockers);
    }
  }
}

engine::Coroutine InputTouchManager::Click_To_Start_Auto_ON() {
  co_await engine::Wait::Seconds(kAutoServeWait);
  ServeNow(0);
  ScoreboardOn();
}

void InputTouchManager::ServeNow(int _serveType) {
  BallEvent* ball = ballEvent.Get();
  if (!ball) return;
  if (data && data->gameData) data->gameData->GameSet_Started = data->gameData->Subs_rule;
  // The upper bound is exclusive, hence the + 1: the draw gives 2 or 3.
  if (_serveType == 0) _serveType = engine::Random::Range(kServeFloat, kServeJump + 1);
  serveType = _serveType;
  Show(clickTServe.Get(), false);

  const bool server = ball->P1Turn;
  if (data && data->gameData && data->gameData->Is2playGame)
    engine::Log::Info("{} screen serve: side {} serves, type {}", P1input ? "P1" : "P2", server ? 1 : 2,
                      serveType);
  // Raised before ServeHit starts, since ServeHit takes the toss from the ball's position at that
  // time.
  ball->StartServeEventCaller(server, serveType);
  StartCoroutine(ServeHit(server));
  ScoreboardOn();
}

engine::Coroutine InputTouchManager::ServeHit(bool P1) {
  BallEvent* ball = ballEvent.Get();
  if (!ball) co_return;
  static const GameData kDefaults;
  const GameData& settings = data && data->gameData ? *data->gameData : kDefaults;
  const bool controlling = P1 ? settings.P1Control : settings.P2Control;

  if (controlling && !ball->IsRewardGame && !settings.Is2playGame && settings.tutorial_On &&
      Tutorial_GameStart_ClickLink) {
    Tutorial_GameStart_ClickLink(0);
    while (TutorialAnimPlayingLink && TutorialAnimPlayingLink()) co_await engine::Wait::NextFrame();
  }

  // The toss, from where the ball is now.
  ball = ballEvent.Get();
  // Fetched again because the tip can last many frames, during which the ball may go away.
  if (!ball) co_return;
  const glm::vec3 b = ball->ball ? ball->ball->transform().position() : ball->transform()->position();
  if (serveType == kServeJump) {
    // Side 2 mirrors side 1 in x and z. With the ball at x 10, z -90, side 1's jump toss ends at x
    // 11, z -75, toward the net; the float toss ends at x 12, z -94.8, slightly away from it.
    ball->EndPoint =
        P1 ? glm::vec3(b.x + 1.0f, 30.0f, b.z + 15.0f) : glm::vec3(b.x - 1.0f, 30.0f, b.z - 15.0f);
    ball->duration = 2.3f;
  } else if (serveType == kServeFloat) {
    ball->duration = 1.8f;
    ball->EndPoint = P1 ? glm::vec3(b.x + 2.0f, 23.0f, b.z - 4.8f) : glm::vec3(b.x - 2.0f, 23.0f, b.z + 4.8f);
  }

  if (controlling) {
    // Real time, so a changed time scale does not stretch the wait.
    co_await engine::Wait::Realtime(serveType == kServeJump ? 1.2f : 0.8f);
    // Paused during the wait: the ring comes with the game, not under the pause.
    if (TimeScaleManager::Held()) co_await engine::Wait::While(&TimeScaleManager::Held);
    if (PowerRingOnLink)
      PowerRingOnLink(P1);
    else
      PowerRingOn(P1);
  }
}

void InputTouchManager::ScoreboardOn() { Show(scoreboard.Get(), true); }

}  // namespace game
