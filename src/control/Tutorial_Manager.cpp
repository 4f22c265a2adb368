#include "control/Tutorial_Manager.h"

#include <cmath>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "services/TimeScaleManager.h"

namespace game {

void Tutorial_Manager::Awake() { instance_.KeepFirst(); }

void Tutorial_Manager::OnDestroy() {
  instance_.Release();
  TimeScaleManager::ReleaseTime(TimeScaleManager::kTipHold);
}

Tutorial_Manager::~Tutorial_Manager() { TimeScaleManager::ReleaseTime(TimeScaleManager::kTipHold); }

void Tutorial_Manager::Tutorial_Setup() {
  const DataList* data = DataList::Instance;
  if (!data || !data->gameData || !data->gameData->tutorial_On) return;
  GameStarted = true;
  IsHitballPlayed = IsBumpPlayed = IsBlockPlayed = true;
}

void Tutorial_Manager::Tutorial_GameStart_Click(int scene) {
  GameStarted = true;
  Tutorial_HitBallTip(scene);
}

void Tutorial_Manager::Tutorial_Click(int scene) {
  GameStarted = false;
  Tutorial_HitBallTip(scene);
}

void Tutorial_Manager::Tutorial_HitBallTip(int scene) {
  StopPlay();
  currentNo = scene;
  if (GameStarted) {
    const GameData* settings = CurrentSettings();
    if (!settings || !settings->tutorial_On) return;
    if (!IsHitballPlayed && !IsBumpPlayed && !IsBlockPlayed) return;
    if (!settings->P1Control && !settings->P2Control) return;
    bool* still = scene == 0   ? &IsHitballPlayed
                  : scene == 1 ? &IsBumpPlayed
                  : scene == 2 ? &IsBlockPlayed
                               : nullptr;
    if (!still || !*still) return;
    *still = false;
  } else if (scene < 0 || scene > 2) {
    return;
  }
  // In a match the game waits for the player's "OK"; nothing else lets it
  // go. The menu has no game to stop, and no one there to let it go again.
  holding_ = GameStarted;
  if (holding_) TimeScaleManager::HoldTime(TimeScaleManager::kTipHold);
  if (engine::GameObject* panel = MainPanel.Get()) {
    // A tip stops the game: it stands over every other control, the pause button too.
    if (engine::Transform* parent = panel->transform().parent())
      panel->transform().SetSiblingIndex(parent->childCount() - 1);
    panel->SetActive(true);
  }
  if (engine::GameObject* tip = Tutorial_scenes[static_cast<std::size_t>(scene)].Get()) tip->SetActive(true);
  if (engine::Text* title = info.Get()) title->SetText(Title[static_cast<std::size_t>(scene)]);
  playing_ = true;
  tipTime_ = 0.0f;
}

void Tutorial_Manager::Update() {
  if (!playing_) return;
  // Real time: the game's own clock stands still under the tip.
  tipTime_ += holding_ ? TimeScaleManager::RealDeltaTime(TimeScaleManager::kTipHold)
                       : engine::Time::unscaledDeltaTime;
  if (engine::GameObject* tip = Tutorial_scenes[static_cast<std::size_t>(currentNo)].Get()) {
    // A tap's rhythm: the hand presses twice a second.
    const float press = 1.0f - 0.15f * std::fabs(std::sin(tipTime_ * 6.2832f));
    tip->transform().SetLocalScale(glm::vec3(press));
  }
  if (tipTime_ >= kTipLength) playing_ = false;
}

void Tutorial_Manager::StopPlay() {
  const bool wasShown = MainPanel && MainPanel->activeSelf();
  if (engine::GameObject* panel = MainPanel.Get()) panel->SetActive(false);
  for (auto& tip : Tutorial_scenes)
    if (engine::GameObject* t = tip.Get()) t->SetActive(false);
  playing_ = false;
  if (!wasShown || !holding_) return;
  holding_ = false;
  TimeScaleManager::ReleaseTime(TimeScaleManager::kTipHold);
  if (TimeScaleManager* slow = TimeScaleManager::Instance)
    slow->DoSlowMotion(0.8f);
  else
    TimeScaleManager::SetTimeScale(1.0f);
}

// Adding 2 instead of subtracting 1 keeps the remainder from going negative: 0 gives 2, 1 gives 0.
void Tutorial_Manager::Previous_Click() { Tutorial_Click((currentNo + 2) % 3); }

void Tutorial_Manager::Next_Click() { Tutorial_Click((currentNo + 1) % 3); }

}  // namespace game
