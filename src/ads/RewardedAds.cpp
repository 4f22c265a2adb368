/*
 * Keeps the one video service the game asks and wraps a showing of it, so that a caller hands over
 * only its reward. Service() owns the object, and ShowOrTell mutes the background music before
 * Show; after that either the closing callback or the failed return brings it back.
 */
#include "ads/RewardedAds.h"

#include "engine/core/Log.h"
#include "services/InfoPanelController.h"
#include "services/SoundMger.h"

namespace game {
namespace {
std::unique_ptr<RewardedAds>& Service() {
  static std::unique_ptr<RewardedAds> service = std::make_unique<NullRewardedAds>();
  return service;
}

void PauseMusic(bool pause) {
  SoundMger* sound = SoundMger::Ins;
  if (!sound) return;
  if (pause)
    sound->Mute_BackgroundMusic();
  else
    sound->PlayAgain_BackgroundMusic();
}
}  // namespace

RewardedAds& RewardedAds::Instance() { return *Service(); }

void RewardedAds::Install(std::unique_ptr<RewardedAds> service) {
  // A null argument puts a null service back, so Instance can dereference without a check.
  Service() = service ? std::move(service) : std::make_unique<NullRewardedAds>();
}

bool RewardedAds::ShowOrTell(std::function<void()> rewarded) {
  RewardedAds& ads = Instance();
  if (ads.IsReady()) {
    // The video's sound alone while it plays.
    PauseMusic(true);
    const bool shown = ads.Show([rewarded = std::move(rewarded)](bool watched) {
      PauseMusic(false);
      if (watched && rewarded) rewarded();
    });
    if (shown) return true;
    // Show said no, so its callback will not run and the music has to be resumed here.
    PauseMusic(false);
  }
  engine::Log::Info("rewarded video asked for; none ready");
  if (InfoPanelController::Ins) InfoPanelController::Ins->InfoPanelOn(kNoVideoMessage, kMessageSeconds);
  return false;
}

}  // namespace game
