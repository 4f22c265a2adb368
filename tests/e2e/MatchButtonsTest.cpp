// The match's buttons tapped in a real window by scripted touches, which
// enter where a finger's do: each tap clicks its button exactly once (the
// game logs every click), and what it changed shows on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "e2e/E2eSupport.h"
#include "support/TempFolder.h"

namespace {

bool Blue(glm::u8vec4 c) { return c.b > 200 && c.r < 80; }

// Teams 9 and 10, seed 2: side 1, the person's, serves first.
const std::string kMatch = "--match 9,10 --seed 2 --fixed-frames --draw-every 8 --mute ";

TEST(MatchButtons, EachTapOnTheServePromptClicksItsButtonOnce) {
  const testkit::TempFolder dir("quenza-e2e-buttons");
  ASSERT_TRUE(dir.made());
  const std::filesystem::path shot = dir / "buttons.png";
  const std::string script = std::string(QUENZA_SOURCE_DIR) + "/tests/e2e/match_buttons.script";
  const e2e::Run run = e2e::Quenza(
      kMatch + "--script " + script + " --screenshot " + shot.string() + " --after 6.3 --seconds 10",
      "buttons");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string log = run.Log();
  for (const char* button : {"Blockers_Button", "TimeOut_Button", "Skip_Button", "PauseButton",
                             "ResumeButton", "Subs_button", "ClickToStart"})
    EXPECT_EQ(e2e::Count(log, std::string("button clicked: ") + button + "\n"), 1) << button << "\n" << log;
  EXPECT_EQ(e2e::Count(log, "button clicked: "), 7) << log;
  EXPECT_EQ(e2e::Count(log, "pause menu shown"), 1);
  EXPECT_EQ(e2e::Count(log, "pause menu hidden"), 1);

  // BLOCKERS toggled once: three marks over it, where there were two. The
  // two stand in the gaps of the three, so one picture tells them apart.
  const std::optional<e2e::Picture> picture = e2e::LoadPng(shot);
  ASSERT_TRUE(picture) << run.output;
  for (int x : {515, 551, 587}) EXPECT_TRUE(Blue(picture->At(x, 1140))) << "no blocker mark at x " << x;
  EXPECT_FALSE(Blue(picture->At(536, 1140))) << "the two-blocker marks still show";
  std::filesystem::remove_all(run.dataDir);
}

TEST(MatchButtons, ATapOnJumpServeClicksItOnce) {
  const testkit::TempFolder dir("quenza-e2e-serve-script");
  ASSERT_TRUE(dir.made());
  const std::filesystem::path script = dir / "serve.script";
  std::ofstream(script) << "1.2 tap 510 990    # JUMP SERVE\n";
  const e2e::Run run = e2e::Quenza(kMatch + "--script " + script.string() + " --seconds 4", "serve");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string log = run.Log();
  EXPECT_EQ(e2e::Count(log, "button clicked: JumpServe\n"), 1) << log;
  EXPECT_EQ(e2e::Count(log, "button clicked: "), 1) << log;
  std::filesystem::remove_all(run.dataDir);
}

}  // namespace
