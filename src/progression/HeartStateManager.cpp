/*
 * Copies hearts and points from the save state into the menu's widgets. Both managers subscribe to
 * the save manager's load event and refresh on it; a change made at another time shows once their
 * update method is called. Reward_GameStart writes the heart count and opening time without
 * refreshing either display.
 */
#include "progression/HeartStateManager.h"

#include <ctime>

#include "data/DataList.h"
#include "data/SaveTime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/SaveManager.h"

namespace game {
namespace {

// Ticks of 100 ns since 0001-01-01 00:00 local time.
std::int64_t LocalTicksNow() {
  constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
  constexpr std::int64_t kTicksPerSecond = 10000000;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The zone offset comes in seconds and is scaled to ticks: one hour east adds 3600 * 10000000 =
  // 36000000000.
  return kUnixEpochTicks + SaveTimeNow().time_since_epoch().count() +
         static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace

void HeartStateManager::Awake() { instance_.KeepFirst(); }

void HeartStateManager::OnEnable() {
  // The Active check prevents a second subscription on re-enabling. OnDisable doesn't drop it, so
  // a disabled manager still refreshes until it is destroyed.
  if (SaveManager::Ins && !loaded_.Active())
    loaded_ = SaveManager::Ins->OnLoaded.Subscribe([this] { HeartStateUpdate(); });
}

void HeartStateManager::OnDestroy() {
  loaded_.Reset();
  instance_.Release();
}

void HeartStateManager::HeartStateUpdate() {
  // Without a loaded state the count is 0, which brings up both the request panel and the notice
  // below.
  const int h = SaveManager::Ins && SaveManager::Ins->state ? SaveManager::Ins->state->heart : 0;
  // The display is always full: hearts never keep the user from a match.
  for (int i = 0; i < heartTotal && i < transform()->childCount(); ++i)
    if (auto* image = transform()->GetChild(i)->gameObject()->GetComponent<engine::Image>())
      image->SetSprite(heartPerfab);
  if (h <= 0 && RequestHeartPanel) RequestHeartPanel->SetActive(true);
  if (Heart_Notice) Heart_Notice->SetActive(h == 0);
}

void Points_Manager::Awake() { instance_.KeepFirst(); }

void Points_Manager::OnEnable() {
  if (SaveManager::Ins && !loaded_.Active())
    loaded_ = SaveManager::Ins->OnLoaded.Subscribe([this] { Current_Points_Update(); });
}

void Points_Manager::OnDestroy() {
  loaded_.Reset();
  instance_.Release();
}

void Points_Manager::Current_Points_Update() {
  if (!SaveManager::Ins || !SaveManager::Ins->state) return;
  const std::string points = std::to_string(SaveManager::Ins->state->Point);
  for (auto& text : current_Point_Text)
    if (text) text->SetText(points);
}

void Reward_GameStart::Start() {
  if (SaveManager::Ins && SaveManager::Ins->state) SaveManager::Ins->state->heart = 3;
  if (DataList::Instance && DataList::Instance->gameData)
    DataList::Instance->gameData->LastOpenTime = LocalTicksNow();
}

}  // namespace game
