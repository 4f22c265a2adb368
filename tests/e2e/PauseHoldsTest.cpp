// The pause in a real window, through touches as a finger gives them: over
// a tip, over the toss's real-time wait and over the setter's count-down the
// picture and the game clock stand still, resuming gives back the speed that
// ran, and in a two-player game no tap around the PAUSED panel reaches the
// match.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "e2e/E2eSupport.h"
#include "save/SettingsFileFormat.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {

const std::string kPauseMatch = "--match 9,10 --seed 2 --fixed-frames --mute ";

std::string PauseScript(const char* name) { return std::string(QUENZA_SOURCE_DIR) + "/tests/e2e/" + name; }

const char* const kSettingsFile = "SaveData/GameData/Gamedata_1.quenza";

// The settings file the game writes on a first run, with the tips off, so
// no tip holds a long match.
std::string SettingsWithoutTips() {
  const testkit::TempFolder dir("quenza-e2e-settings");
  int status = -1;
  testkit::Execute(std::string(QUENZA_BINARY) + " --headless --frames 2 --data-dir " + dir.path() + " 2>&1",
                   &status);
  const std::string bytes = testkit::ReadText(dir / kSettingsFile);
  if (status != 0 || bytes.empty()) return {};
  std::string text = game::SettingsFileFormat::Unwrap(bytes);
  const std::string on = "\"tutorial_On\":true";
  const std::size_t at = text.find(on);
  if (at == std::string::npos) return {};
  text.replace(at, on.size(), "\"tutorial_On\":false");
  return game::SettingsFileFormat::Wrap(text);
}

// A run whose data folder starts with `settings` (when given).
e2e::Run QuenzaWith(const std::string& settings, const std::string& args, const std::string& name) {
  if (settings.empty()) return e2e::Quenza(args, name);
  e2e::Run run;
  run.dataDir = testkit::NewTempFolder("quenza-e2e-" + name);
  std::filesystem::create_directories((run.dataDir / kSettingsFile).parent_path());
  testkit::WriteText(run.dataDir / kSettingsFile, settings);
  run.output = testkit::Execute(
      std::string(QUENZA_BINARY) + " " + args + " --data-dir " + run.dataDir.string() + " 2>&1", &run.status);
  return run;
}

// The window at `after` seconds of the script.
std::optional<e2e::Picture> ShotAt(const std::string& args, double after, const std::string& name,
                                   const std::string& settings = {}) {
  const testkit::TempFolder dir("quenza-e2e-" + name);
  if (!dir.made()) return std::nullopt;
  const std::filesystem::path file = dir / "shot.png";
  const e2e::Run run = QuenzaWith(
      settings, args + " --screenshot " + file.string() + " --after " + std::to_string(after), name);
  EXPECT_EQ(run.status, 0) << run.output;
  std::optional<e2e::Picture> picture = e2e::LoadPng(file);
  std::filesystem::remove_all(run.dataDir);
  return picture;
}

struct PauseLogLine {
  bool shown;
  double gameTime;
  float timeScale, running;  // timeScale: the clock's speed after it (0 when shown)
};

std::vector<PauseLogLine> PauseLogLines(const std::string& log) {
  static const std::regex kLine(
      R"(pause menu (shown, time stopped|hidden) at game time ([0-9.]+)(?:, time scale ([0-9.]+))?, running ([0-9.]+))");
  std::vector<PauseLogLine> lines;
  for (auto it = std::sregex_iterator(log.begin(), log.end(), kLine); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const bool shown = m[1] != "hidden";
    lines.push_back({shown, std::stod(m[2]), shown ? 0.0f : std::stof(m[3]), std::stof(m[4])});
  }
  return lines;
}

TEST(PauseHolds, OverATipAndOverTheTossWaitNothingMovesAndResumeGivesBackTheSpeed) {
  const std::string args = kPauseMatch + "--script " + PauseScript("pause_holds.script");
  // A second apart under each pause: the same picture to the pixel.
  for (const auto& [early, late] : {std::pair{2.5, 3.5}, std::pair{6.1, 7.1}}) {
    const std::optional<e2e::Picture> a = ShotAt(args, early, "pause-early");
    const std::optional<e2e::Picture> b = ShotAt(args, late, "pause-late");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->width == b->width && a->rgba == b->rgba)
        << "the picture moved under the pause between " << early << " s and " << late << " s";
  }

  const e2e::Run run = e2e::Quenza(args + " --seconds 9", "pause-holds");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string log = run.Log();
  const std::vector<PauseLogLine> lines = PauseLogLines(log);
  ASSERT_EQ(lines.size(), 4u) << log;
  for (int i : {0, 2}) {
    EXPECT_TRUE(lines[i].shown && !lines[i + 1].shown) << log;
    EXPECT_EQ(lines[i].gameTime, lines[i + 1].gameTime) << "the game clock ran under pause " << i / 2 + 1;
  }
  // Over the tip: RESUME leaves the tip holding the clock.
  EXPECT_EQ(lines[1].timeScale, 0.0f) << "the pause's end let the tip's hold go\n" << log;
  // In the toss's wait, after the tip's "OK": its slow motion (0.8 at
  // difficulty 1) ran under the pause and comes back as it was.
  EXPECT_FLOAT_EQ(lines[2].running, 0.8f) << log;
  EXPECT_FLOAT_EQ(lines[3].timeScale, 0.8f) << "resume forced another speed\n" << log;
  std::filesystem::remove_all(run.dataDir);
}

TEST(PauseHolds, InATwoPlayerGameNoTapAroundThePanelReachesTheMatch) {
  const e2e::Run run = e2e::Quenza(
      kPauseMatch + "--two-player 0 --script " + PauseScript("pause_two_player.script") + " --seconds 9.5",
      "pause-two");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string log = run.Log();
  const std::vector<PauseLogLine> lines = PauseLogLines(log);
  ASSERT_EQ(lines.size(), 2u) << "the panel went away without RESUME, or never\n" << log;
  EXPECT_EQ(lines[0].gameTime, lines[1].gameTime) << "a serve or a point was played behind the pause";
  const std::size_t resumed = log.find("button clicked: ResumeButton");
  ASSERT_NE(resumed, std::string::npos) << log;
  const std::string paused = log.substr(0, resumed);
  EXPECT_EQ(e2e::Count(paused, "button clicked: "), 1) << "only the pause control's click\n" << paused;
  EXPECT_EQ(e2e::Count(paused, "screen touch"), 0) << paused;
  EXPECT_EQ(e2e::Count(paused, "screen serve"), 0) << paused;
  // The same game takes its taps again once resumed.
  EXPECT_EQ(e2e::Count(log.substr(resumed), "P1 screen serve"), 1) << log;
  std::filesystem::remove_all(run.dataDir);
}

// Seed 3's match, side 1 played by the game itself: its first setter options
// show at 64.88 s of the touch clock, with their slow motion and count-down.
TEST(PauseHolds, OverTheSetterCountDownNothingMovesAndResumeGivesBackItsSlowMotion) {
  const std::string settings = SettingsWithoutTips();
  ASSERT_FALSE(settings.empty());
  const std::string args =
      "--match 9,10 --difficulty 0 --defend-assist --block-assist --points 15 --sets 1 --seed 3 --autoplay "
      "--fixed-frames --mute --script " +
      PauseScript("pause_setter.script");
  // Every frame drawn for the pictures: a run that draws one frame in 8
  // steps the renderer's sparks on other frames than its twin, so two such
  // pictures may differ by a spark though the game stood still.
  const std::optional<e2e::Picture> a = ShotAt(args, 65.5, "pause-setter-early", settings);
  const std::optional<e2e::Picture> b = ShotAt(args, 66.5, "pause-setter-late", settings);
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->width == b->width && a->rgba == b->rgba)
      << "the count-down or the match moved under the pause";

  const e2e::Run run = QuenzaWith(settings, args + " --draw-every 8 --seconds 69", "pause-setter");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string log = run.Log();
  const std::vector<float> shown = e2e::LogNumbers(log, "autoplay: setter options shown at");
  // Where the script's pause falls: after the options came, before a tap could choose.
  ASSERT_FALSE(shown.empty()) << log;
  EXPECT_NEAR(shown[0], 64.88, 0.05) << log;
  const std::size_t options = log.find("autoplay: setter options shown");
  const std::vector<PauseLogLine> lines = PauseLogLines(log);
  ASSERT_EQ(lines.size(), 2u) << log;
  EXPECT_TRUE(lines[0].shown && !lines[1].shown) << log;
  EXPECT_EQ(lines[0].gameTime, lines[1].gameTime) << "the game clock ran under the pause\n" << log;
  EXPECT_LT(options, log.find("pause menu shown")) << log;
  // The options' slow motion ran under the pause and comes back as it was.
  EXPECT_GT(lines[0].running, 0.0f);
  EXPECT_LT(lines[0].running, 1.0f) << log;
  EXPECT_FLOAT_EQ(lines[1].timeScale, lines[0].running) << "resume forced another speed\n" << log;
  std::filesystem::remove_all(run.dataDir);
}

}  // namespace
