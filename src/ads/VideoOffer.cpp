/*
 * Asks the service whether a video is ready and keeps the button and its reason opposite to each
 * other.
 */
#include "ads/VideoOffer.h"

#include "ads/RewardedAds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void VideoOffer::Refresh() {
  const bool ready = RewardedAds::Instance().IsReady();
  if (engine::Button* b = button.Get()) b->interactable = ready;
  // SetActive is called only on a change, though Update comes here repeatedly.
  if (engine::GameObject* r = reason.Get(); r && r->activeSelf() == ready) r->SetActive(!ready);
}

}  // namespace game
