#pragma once
// The rewarded-video service the menus ask for adverts. The game ships with a
// null service: it never has a video, so every control that would show one
// says so on the information panel and nothing else happens.
#include <functional>
#include <memory>
#include <string>

namespace game {

class RewardedAds {
 public:
  // What the player reads when a video was asked for and none can be shown.
  static constexpr const char* kNoVideoMessage = "no video ready";
  static constexpr float kMessageSeconds = 3.0f;

  virtual ~RewardedAds() = default;
  // Asks for a video to be fetched ahead of need.
  virtual void Preload() = 0;
  virtual bool IsReady() const = 0;
  // Plays a video; `rewarded` runs only when the player watched it to the
  // end. False when there is nothing to show.
  virtual bool Show(std::function<void()> rewarded) = 0;

  // The run's service; the null one unless another was installed.
  static RewardedAds& Instance();
  static void Install(std::unique_ptr<RewardedAds> service);

  // Shows a video when one is ready, else tells the player there is none.
  static bool ShowOrTell(std::function<void()> rewarded);
};

class NullRewardedAds final : public RewardedAds {
 public:
  void Preload() override { ++preloads; }
  bool IsReady() const override { return false; }
  bool Show(std::function<void()>) override { return false; }
  int preloads = 0;
};

}  // namespace game
