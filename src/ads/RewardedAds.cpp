#include "ads/RewardedAds.h"

#include "engine/core/Log.h"
#include "services/InfoPanelController.h"

namespace game {
namespace {
std::unique_ptr<RewardedAds>& Service() {
  static std::unique_ptr<RewardedAds> service = std::make_unique<NullRewardedAds>();
  return service;
}
}  // namespace

RewardedAds& RewardedAds::Instance() { return *Service(); }

void RewardedAds::Install(std::unique_ptr<RewardedAds> service) {
  Service() = service ? std::move(service) : std::make_unique<NullRewardedAds>();
}

bool RewardedAds::ShowOrTell(std::function<void()> rewarded) {
  RewardedAds& ads = Instance();
  if (ads.IsReady() && ads.Show(std::move(rewarded))) return true;
  engine::Log::Info("rewarded video asked for; none ready");
  if (InfoPanelController::Ins) InfoPanelController::Ins->InfoPanelOn(kNoVideoMessage, kMessageSeconds);
  return false;
}

}  // namespace game
