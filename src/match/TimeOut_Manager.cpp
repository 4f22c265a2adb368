#include "match/TimeOut_Manager.h"

#include <string>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/BallEvent.h"
#include "match/MatchBall.h"
#include "match/ShowObject.h"
#include "services/InfoPanelController.h"
#include "services/ProgressService.h"
#include "services/SoundMger.h"
#include "team/ActionBase.h"
#include "team/SpawnPlayer.h"

namespace game {
namespace {

constexpr float kRingFull = 100.0f;

void ShowImage(engine::Image* image, bool on) {
  if (image) image->gameObject()->SetActive(on);
}

SaveState* Progress() { return ProgressService::Ins ? &ProgressService::Ins->State() : nullptr; }

void Inform(const std::string& text) {
  if (InfoPanelController* info = InfoPanelController::Ins)
    info->InfoPanelOn(text, TimeOut_Manager::kMessageTime);
}

}  // namespace

int* TimeOut_Manager::SideTimeOuts() const {
  GameData* settings = CurrentSettings();
  if (!settings) return nullptr;
  return P1 ? &settings->P1_TimeOut : &settings->P2_TimeOut;
}

bool* TimeOut_Manager::SideThreeBlockers() const {
  BallEvent* ball = ballEvent.Get();
  if (!ball) return nullptr;
  return P1 ? &ball->P1_Is3_Blockers : &ball->P2_Is3_Blockers;
}

int TimeOut_Manager::TimeOutsLeft() const {
  const int* left = SideTimeOuts();
  return left ? *left : 0;
}

void TimeOut_Manager::OnEnable() {
  if (!ballEvent) ballEvent = FindMatchBall();
  // The serve prompt is the serve control's to show: this manager stays
  // active while the prompt comes and goes, so showing it here would put the
  // prompt up before the first rally is set up.
  Show(TimeOutPanel.Get(), false);
  Show(Skip_Button.Get(), false);
  ShowPanelValues();
  // Also at every rally start, for a manager that stays active while the
  // serve panel comes and goes: a new set gives back the time-outs.
  gameStartSub_ = BallEvent::GameStartEvent.Subscribe([this] { ShowPanelValues(); });
}

void TimeOut_Manager::OnDisable() { gameStartSub_.Reset(); }

void TimeOut_Manager::ShowPanelValues() {
  if (const GameData* settings = CurrentSettings()) P1 = settings->P1Control;
  ShowBalance();
  ShowTimeOuts();
  ShowBlockers();
}

void TimeOut_Manager::ShowBalance() {
  if (!Points) return;
  if (const SaveState* progress = Progress()) Points->SetText(std::to_string(progress->Point));
}

void TimeOut_Manager::ShowTimeOuts() {
  if (TimeOut_Txt) TimeOut_Txt->SetText("TIMEOUT X " + std::to_string(TimeOutsLeft()));
}

void TimeOut_Manager::ShowBlockers() {
  const bool* three = SideThreeBlockers();
  const bool on = three && *three;
  ShowImage(Blockers_3_Image.Get(), on);
  ShowImage(Blockers_2_Image.Get(), !on);
}

bool TimeOut_Manager::CanCallNow() const {
  // Only while the next rally waits for its serve: once the serve has started
  // the rally is live, and a time-out's fresh rally start would cut it off.
  const BallEvent* ball = ballEvent.Get();
  if (!ball || running_) return false;
  const ActionState server = ball->P1Turn ? ball->P1State : ball->P2State;
  return server == ActionState::startServe && !ball->ballgrounded;
}

void TimeOut_Manager::Click_TimeOut() {
  int* left = SideTimeOuts();
  SaveState* progress = Progress();
  if (!CanCallNow()) {
    engine::Log::Info("time-out refused: the rally is not waiting for its serve");
  } else if (!left || *left <= 0) {
    Inform("Timeout ran out");
  } else if (!progress || progress->Point < kTimeOutPrice) {
    Inform("Not Enough Points");
  } else {
    *left -= 1;
    progress->Point -= kTimeOutPrice;
    ShowBalance();
    running_ = true;
    StartCoroutine(TimeOutSequence());
  }
  ShowTimeOuts();
}

engine::Coroutine TimeOut_Manager::TimeOutSequence() {
  if (const SpawnPlayer* spawner = SpawnPlayer::Instance) {
    for (const auto& ref : P1 ? spawner->P1Move : spawner->P2Move) {
      ActionBase* player = ref.Get();
      if (!player) continue;
      if (player->gameObject()->activeInHierarchy()) player->TimeoutNow();
      player->Life_Recover(100);
    }
    for (const auto& ref : P1 ? spawner->P2Move : spawner->P1Move) {
      ActionBase* player = ref.Get();
      if (player && player->gameObject()->activeInHierarchy()) player->TimeoutNow();
    }
  }
  Show(TimeOutPanel.Get(), true);
  Show(ServePanel.Get(), false);
  Show(Skip_Button.Get(), false);

  // The ring fills one step a frame; the skip button comes once it is full.
  float ring = 0.0f;
  while (ring <= kRingFull) {
    if (RecoverRing) RecoverRing->SetValue(ring);
    if (Recover_Txt) Recover_Txt->SetText(std::to_string(static_cast<int>(ring)));
    ring += 1.0f;
    co_await engine::Wait::NextFrame();
  }
  Show(Skip_Button.Get(), true);
  running_ = false;
}

void TimeOut_Manager::Click_Skip_TimeOut() {
  if (BallEvent* ball = ballEvent.Get()) ball->GameStartEventCaller();
  Show(TimeOutPanel.Get(), false);
  Show(ServePanel.Get(), true);
  Show(Skip_Button.Get(), false);
}

void TimeOut_Manager::Click_Blockers() {
  if (SoundMger* sound = SoundMger::Ins) {
    if (!sound->UI_sound.empty()) sound->PlaySingle(sound->UI_sound[0]);
  }
  if (bool* three = SideThreeBlockers()) *three = !*three;
  ShowBlockers();
}

}  // namespace game
