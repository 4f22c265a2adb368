// The start-up timed from outside (--launch-report) and a picture taken
// while the game stands paused: the real program in a real window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/E2eSupport.h"
#include "support/TempFolder.h"

namespace {

// The milliseconds of the report line naming `step`; negative when missing.
double StepAt(const std::string& output, const std::string& step) {
  std::size_t at = output.find(step);
  if (at == std::string::npos) return -1.0;
  const std::size_t line = output.rfind("launch ", at);
  if (line == std::string::npos) return -1.0;
  return std::stod(output.substr(line + 7, at - line - 7));
}

TEST(LaunchReport, EachStepInOrderEndingWithAMenuThatTakesTaps) {
  // Real frames: the start-up waits are seconds on the clock.
  const e2e::Run run = e2e::Quenza("--launch-report --mute", "launch");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> steps = {"window open",
                                          "fonts loaded",
                                          "content records checked",
                                          "start-up scene queued",
                                          "first frame drawn",
                                          "scene \"PreloadPlayerScene\" loaded",
                                          "scene \"sceneMainMenu\" loaded",
                                          "the menu's loading page closed",
                                          "the main menu takes taps"};
  double previous = 0.0;
  for (const std::string& step : steps) {
    const double ms = StepAt(run.output, step);
    ASSERT_GE(ms, 0.0) << "no step \"" << step << "\" in\n" << run.output;
    EXPECT_GE(ms, previous) << step << " came before the step above it";
    previous = ms;
  }
  // The start-up screen's three seconds of waiting come before the menu.
  // The game's clock never runs ahead of the wall's, so they last at least that.
  EXPECT_GE(
      StepAt(run.output, "scene \"PreloadPlayerScene\" loaded") - StepAt(run.output, "start-up scene queued"),
      2990.0);
  EXPECT_NE(run.output.find("launch memory: VmRSS "), std::string::npos) << run.output;
  std::filesystem::remove_all(run.dataDir);
}

TEST(PausedScreenshot, IsTakenWhileTheGameStandsStill) {
  const testkit::TempFolder dir("quenza-e2e-pause-script");
  ASSERT_TRUE(dir.made());
  const std::filesystem::path script = dir / "pause.script", shot = dir / "paused.png";
  std::ofstream(script) << "2.0 tap 664 52    # pause\n";
  // Game time stops at the pause; the picture still comes on the touches' clock.
  const e2e::Run run = e2e::Quenza("--match 1,2 --cpu --seed 3 --fixed-frames --mute --script " +
                                       script.string() + " --screenshot " + shot.string() + " --after 2.5",
                                   "paused");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::optional<e2e::Picture> picture = e2e::LoadPng(shot);
  ASSERT_TRUE(picture);
  // The pause menu's RESUME button, blue, in the middle of the screen (left
  // of its caption).
  const glm::u8vec4 resume = picture->At(200, 610);
  EXPECT_GT(resume.b, 200) << "no RESUME button where the pause menu puts it";
  EXPECT_LT(resume.r, 100);
  std::filesystem::remove_all(run.dataDir);
}

}  // namespace
