#pragma once
// The rewarded-video service the menus ask for adverts. The game ships with a
// null service: it never has a video, so every control that would show one
// is shown disabled with the reason beside it (VideoOffer), and nothing
// fails after a tap. While a video plays the music is paused.
#include <functional>
#include <memory>
#include <string>

namespace game {

class RewardedAds {
 public:
  // What the player reads when a video was asked for and none can be shown.
  static constexpr const char* kNoVideoMessage = "no video ready";
  // Beside a control that cannot show a video now.
  static constexpr const char* kNoVideoReason = "No video ready";
  static constexpr float kMessageSeconds = 3.0f;

  virtual ~RewardedAds() = default;
  // Asks for a video to be fetched ahead of need.
  virtual void Preload() = 0;
  virtual bool IsReady() const = 0;
  // Plays a video; `finished` runs once when it is closed, with whether the
  // player watched it to the end. False when there is nothing to show (and
  // `finished` is not called).
  virtual bool Show(std::function<void(bool watched)> finished) = 0;

  // The run's service; the null one unless another was installed.
  static RewardedAds& Instance();
  static void Install(std::unique_ptr<RewardedAds> service);

  // Shows a video when one is ready, the music paused while it plays, and
  // runs `rewarded` only when it was watched to the end; else tells the
  // player there is none.
  static bool ShowOrTell(std::function<void()> rewarded);
};

class NullRewardedAds final : public RewardedAds {
 public:
  void Preload() override { ++preloads; }
  bool IsReady() const override { return false; }
  bool Show(std::function<void(bool)>) override { return false; }
  int preloads = 0;
};

}  // namespace game
