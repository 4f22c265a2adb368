// HOW TO PLAY reached from the menu by touches in a real window: the video
// plays in its frame, and TIP opens the tip that goes with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "e2e/E2eSupport.h"
#include "support/TempFolder.h"

namespace {

const std::string kArgs = "--fixed-frames --draw-every 8 --mute --script " + std::string(QUENZA_SOURCE_DIR) +
                          "/tests/e2e/how_to_play.script";

struct Shot {
  e2e::Picture picture;
  std::string log;
};

std::optional<Shot> ShotAt(double after, const std::string& name) {
  const testkit::TempFolder dir("quenza-e2e-" + name);
  if (!dir.made()) return std::nullopt;
  const std::filesystem::path file = dir / "shot.png";
  const e2e::Run run =
      e2e::Quenza(kArgs + " --screenshot " + file.string() + " --after " + std::to_string(after), name);
  EXPECT_EQ(run.status, 0) << run.output;
  std::optional<e2e::Picture> picture = e2e::LoadPng(file);
  const std::string log = run.Log();
  std::filesystem::remove_all(run.dataDir);
  if (!picture) return std::nullopt;
  return Shot{*picture, log};
}

// The video's frame on a portrait screen: 512x288 centred at (360, 635).
constexpr int kLeft = 104, kTop = 491, kWidth = 512, kHeight = 288;

long Difference(const e2e::Picture& a, const e2e::Picture& b) {
  long sum = 0;
  for (int y = kTop; y < kTop + kHeight; y += 2)
    for (int x = kLeft; x < kLeft + kWidth; x += 2)
      for (int c = 0; c < 3; ++c) sum += std::abs(int(a.At(x, y)[c]) - int(b.At(x, y)[c]));
  return sum;
}

// Pixels of the court's orange in the frame: the video shows the match.
int CourtPixels(const e2e::Picture& p) {
  int n = 0;
  for (int y = kTop; y < kTop + kHeight; y += 2)
    for (int x = kLeft; x < kLeft + kWidth; x += 2) {
      const glm::u8vec4 c = p.At(x, y);
      n += c.r > 200 && c.g > 90 && c.g < 170 && c.b < 80;
    }
  return n;
}

TEST(HowToPlay, TheVideoPlaysInItsFrameAndTipOpensItsTip) {
  const std::optional<Shot> early = ShotAt(9.0, "how-to-play-early");
  const std::optional<Shot> late = ShotAt(10.0, "how-to-play-late");
  ASSERT_TRUE(early && late);
  EXPECT_GT(e2e::Count(early->log, "tutorial video 0 (Spike) playing from"), 0) << early->log;
  EXPECT_GT(CourtPixels(early->picture), 2000);
  // A second later the picture in the frame has moved on.
  EXPECT_GT(Difference(early->picture, late->picture), 200000);

  const std::optional<Shot> tip = ShotAt(11.0, "how-to-play-tip");
  ASSERT_TRUE(tip);
  // The tip's panel covers the video and its title stands over it in white.
  int white = 0;
  for (int y = 470; y < 530; ++y)
    for (int x = 260; x < 460; ++x) {
      const glm::u8vec4 c = tip->picture.At(x, y);
      white += c.r > 235 && c.g > 235 && c.b > 235;
    }
  EXPECT_GT(white, 1500);
  EXPECT_LT(CourtPixels(tip->picture), CourtPixels(early->picture) / 2);
}

}  // namespace
