// The league from the menu, by scripted touches in the window: a fresh
// save's confirm refused, a new league, the user's team chosen and
// confirmed, its first game played to the end (one set of 5 points, side 1
// tapped by --menu-autoplay), the program killed right after the result was
// shown, and the league found again, prize and all, at the next start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "data/GameData.h"
#include "data/GameDataJson.h"
#include "e2e/E2eSupport.h"
#include "save/SettingsFileFormat.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {

using testkit::ReadText;

using e2e::Spawn;
using e2e::Wait;

// Polls `log` until `done` holds for its text or the process ends; true when it held.
template <typename F>
bool WatchLog(pid_t pid, const std::string& log, F done, int maxSeconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(maxSeconds);
  while (std::chrono::steady_clock::now() < until) {
    if (done(ReadText(log))) return true;
    int raw = 0;
    if (waitpid(pid, &raw, WNOHANG) == pid) return done(ReadText(log));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void WriteShortMatchSettings(const std::string& dataDir) {
  game::GameData settings;
  settings.TotalGamePoints = 5;
  settings.TotalGameSets = 1;
  settings.tutorial_On = false;
  // No assists, so the versus page charges nothing and the balance is the prize's.
  settings.P1_Defend_Assist_Mode = settings.P1_Block_Assist_Mode = false;
  settings.P2_Defend_Assist_Mode = settings.P2_Block_Assist_Mode = false;
  const std::string folder = dataDir + "/SaveData/GameData";
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/Gamedata_1.quenza", std::ios::binary)
      << game::SettingsFileFormat::Wrap(game::GameDataToJson(settings));
}

constexpr int kMatchSeconds = 420;  // real seconds a software-drawn 5-point set may take

TEST(LeagueE2E, AGameFromTheMenuIsKeptThroughAKillRightAfterItsResult) {
  const testkit::TempFolder dir("quenza-e2e-league");
  const std::string data = dir.path() + "/data";
  const std::string scripts = std::string(QUENZA_SOURCE_DIR) + "/tests/e2e/";
  WriteShortMatchSettings(data);

  const std::string firstLog = dir.path() + "/first.log";
  const pid_t first = Spawn({"--fixed-frames", "--draw-every", "8", "--mute", "--menu-autoplay", "--data-dir",
                             data, "--log", firstLog, "--script", scripts + "league_first.script"},
                            dir.path() + "/first.err");
  ASSERT_GT(first, 0);
  // The result recorded, and for a won game its prize saved: then the kill.
  const std::regex recorded("league game 0 recorded (\\d)-(\\d)");
  std::smatch sets;
  bool won = false;
  const bool ended = WatchLog(
      first, firstLog,
      [&](const std::string& log) {
        if (!std::regex_search(log, sets, recorded)) return false;
        won = sets[1] == "1";  // the user's team plays on side 1
        return !won || log.find("league prize saved") != std::string::npos;
      },
      kMatchSeconds);
  kill(first, SIGKILL);
  Wait(first);
  const std::string log1 = ReadText(firstLog);
  ASSERT_TRUE(ended) << "no league result in\n" << log1 << ReadText(dir.path() + "/first.err");
  EXPECT_NE(log1.find("Please select your team"), std::string::npos) << "the fresh save's confirm is refused";
  EXPECT_NE(log1.find("scene loaded: Stage 1"), std::string::npos);
  EXPECT_EQ(log1.find("[error]"), std::string::npos) << log1;

  // Started again: the league screen, the table shown, as it was left.
  const std::string secondLog = dir.path() + "/second.log";
  const std::string picture = dir.path() + "/table.png";
  const pid_t second =
      Spawn({"--fixed-frames", "--draw-every", "8", "--mute", "--data-dir", data, "--log", secondLog,
             "--script", scripts + "league_again.script", "--screenshot", picture, "--after", "9.0"},
            dir.path() + "/second.err");
  ASSERT_GT(second, 0);
  EXPECT_EQ(Wait(second), 0) << ReadText(dir.path() + "/second.err");
  const std::string log2 = ReadText(secondLog);
  std::smatch shown;
  ASSERT_TRUE(std::regex_search(log2, shown,
                                std::regex("league shown: (\\d+) of 120 games played, team (\\d+) on (\\d+) "
                                           "points, (\\d+) in the balance")))
      << log2;
  EXPECT_GE(std::stoi(shown[1]), 1) << "the user's first game is kept";
  // Table points by the lead in sets: one set ahead is worth 2, one behind 1.
  const int lead = std::stoi(sets[1]) - std::stoi(sets[2]);
  EXPECT_EQ(std::stoi(shown[3]), lead >= 2 ? 3 : lead == 1 ? 2 : lead == -1 ? 1 : 0);
  EXPECT_EQ(std::stoi(shown[4]), won ? 1200 : 1000) << "a won pool game pays 200, kept through the kill";
  const auto table = e2e::LoadPng(picture);
  ASSERT_TRUE(table.has_value()) << "no screenshot of the table";
}

}  // namespace
