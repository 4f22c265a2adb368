// The menus driven end to end by scripted touches only: the real program,
// started twice on one data folder. The first run changes the settings and
// saves them; the second finds them kept, then plays the quickest way into a
// friendly match, pauses it and goes back to the menu.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/E2eSupport.h"
#include "save/SettingsFileFormat.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {

using testkit::ReadText;

using e2e::InOrder;
using e2e::RunGame;

// Frames the run took: a run that ends by the QUIT button stops before its limit.
long FramesRun(const std::string& log) {
  const std::size_t at = log.rfind("stopped after ");
  return at == std::string::npos ? -1 : std::stol(log.substr(at + 14));
}

constexpr int kLimitSeconds = 40;

TEST(MenusE2E, SettingsAreKeptAndAFriendlyMatchIsPausedAndLeft) {
  const testkit::TempFolder dir("quenza-e2e-menus");
  const std::string data = dir.path() + "/data";
  const std::string scripts = std::string(QUENZA_SOURCE_DIR) + "/tests/e2e/";
  const auto args = [&](const char* script, const char* log) {
    return std::vector<std::string>{"--headless",           "--seconds", std::to_string(kLimitSeconds),
                                    "--data-dir",           data,        "--log",
                                    dir.path() + "/" + log, "--script",  scripts + script};
  };

  ASSERT_EQ(RunGame(args("menus_settings.script", "first.log"), dir.path() + "/first.err"), 0)
      << ReadText(dir.path() + "/first.err");
  const std::string first = ReadText(dir.path() + "/first.log");
  EXPECT_TRUE(
      InOrder(first, {"scene loaded: sceneMainMenu",
                      "settings shown: 11 points per set, difficulty 1, music 0 dB", "settings saved"}));
  EXPECT_LT(FramesRun(first), kLimitSeconds * 60) << "the QUIT button did not end the run";
  const std::string file = data + "/SaveData/GameData/Gamedata_1.quenza";
  const nlohmann::json settings = nlohmann::json::parse(game::SettingsFileFormat::Unwrap(ReadText(file)));
  EXPECT_EQ(settings.value("TotalGamePoints", -1), 15);
  EXPECT_EQ(settings.value("Audio_MusicLevel", 1.0), -20.0);

  ASSERT_EQ(RunGame(args("menus_match.script", "second.log"), dir.path() + "/second.err"), 0)
      << ReadText(dir.path() + "/second.err");
  const std::string second = ReadText(dir.path() + "/second.log");
  EXPECT_TRUE(InOrder(second, {"loaded settings from", "scene loaded: sceneMainMenu",
                               "settings shown: 15 points per set, difficulty 1, music -20 dB",
                               "settings saved", "PLAY BUTTON PRESSED", "scene loaded: Stage 1",
                               // START confirmed the line-ups and the first rally was set up.
                               "P1:Update_Current_LineUps", "pause menu shown, time stopped",
                               "back to the menu", "scene loaded: sceneMainMenu"}));
  // Back in the menu, time runs again: its loading page closed and let the
  // QUIT tap through before the limit.
  EXPECT_LT(FramesRun(second), kLimitSeconds * 60) << "the menu after the match did not take the QUIT tap";
  EXPECT_EQ(second.find("[error]"), std::string::npos) << second;
}

}  // namespace
