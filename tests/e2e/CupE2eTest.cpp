// The cup played from the menus by scripted touches, in the window: a new
// cup, a team chosen, the first match played by --menu-autoplay to its result,
// the bracket found recorded; then the program started again, the next
// round opened, the program stopped dead and started once more, and the
// same bracket and pending match found.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "save/SettingsFileFormat.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {

using nlohmann::json;

const std::string kCupScripts = std::string(QUENZA_SOURCE_DIR) + "/tests/e2e/";

struct CupRun {
  int status = -1;
  std::string output, log;
};

// The real program in a window on the offscreen driver, frames of 1/60 s.
CupRun Play(const std::string& data, const std::string& args, const std::string& name) {
  CupRun run;
  const std::string log = data + "/" + name + ".log";
  run.output = testkit::Execute("SDL_VIDEODRIVER=offscreen " + std::string(QUENZA_BINARY) +
                                    " --mute --fixed-frames --draw-every 8 --data-dir " + data + " --log " +
                                    log + " " + args + " 2>&1",
                                &run.status);
  run.log = testkit::ReadText(log);
  return run;
}

std::string SettingsFile(const std::string& data) { return data + "/SaveData/GameData/Gamedata_1.quenza"; }
json ReadSettings(const std::string& data) {
  return json::parse(game::SettingsFileFormat::Unwrap(testkit::ReadText(SettingsFile(data))));
}

// Every "cup: your match A against B (N)" line, as {A, B, N}.
std::vector<std::vector<int>> UsersMatches(const std::string& log) {
  std::vector<std::vector<int>> out;
  const std::regex line(R"(cup: your match (-?\d+) against (-?\d+) \((\d+)\))");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
    out.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3])});
  return out;
}

TEST(CupE2E, ACupMatchIsRecordedAndTheBracketSurvivesARestart) {
  const testkit::TempFolder dir("quenza-e2e-cup");
  ASSERT_TRUE(dir.made());
  const std::string data = dir.path();

  // A first short run leaves the settings file; its matches are made short:
  // one set of 5 points.
  ASSERT_EQ(Play(data, "--headless --frames 10", "setup").status, 0);
  json settings = ReadSettings(data);
  settings["TotalGamePoints"] = 5;
  settings["TotalGameSets"] = 1;
  testkit::WriteText(SettingsFile(data), game::SettingsFileFormat::Wrap(settings.dump()));

  const CupRun first = Play(
      data, "--menu-autoplay --seed 3 --seconds 300 --script " + kCupScripts + "cup_match.script", "first");
  ASSERT_EQ(first.status, 0) << first.output;
  const std::vector<std::vector<int>> opened = UsersMatches(first.log);
  ASSERT_EQ(opened.size(), 1u) << first.log;
  const int mine = opened[0][0];
  const int rival = opened[0][1];
  EXPECT_EQ(opened[0][2], 16);
  // Played to its result and back to the bracket.
  const std::size_t match = first.log.find("scene loaded: Stage 1");
  const std::size_t back = first.log.find("scene loaded: sceneMainMenu", match);
  ASSERT_NE(back, std::string::npos) << "the match never came back to the menu\n" << first.log;
  EXPECT_NE(first.log.find("cup: the saved bracket is drawn", back), std::string::npos) << first.log;

  settings = ReadSettings(data);
  EXPECT_EQ(settings["gameMode"], 1);
  const std::vector<int> draw = settings["Tour_F16_teams"];
  ASSERT_EQ(draw.size(), 16u);
  EXPECT_EQ(draw[0], mine) << "the first team of the draw was chosen";
  EXPECT_EQ(draw[1], rival);
  const std::vector<int> eight = settings["Tour_F8_teams"];
  ASSERT_EQ(eight.size(), 8u);
  ASSERT_TRUE(eight[0] == mine || eight[0] == rival) << "the result is recorded in its place";
  const bool won = eight[0] == mine;
  EXPECT_EQ(first.log.find("Quenza CUP Reward: 250") != std::string::npos, won) << first.log;
  for (std::size_t i = 1; i < 8; ++i)
    EXPECT_TRUE(eight[i] == draw[2 * i] || eight[i] == draw[2 * i + 1]) << "pairing " << i;

  // Started again: the bracket is back at once; PLAY opens the quarter-finals.
  // The run is cut off by its time limit with no way out through the menus.
  const CupRun second =
      Play(data, "--seconds 14 --script " + kCupScripts + "cup_next_round.script", "second");
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_NE(second.log.find("cup: the saved bracket is drawn"), std::string::npos) << second.log;
  const json afterSecond = ReadSettings(data);
  EXPECT_EQ(std::vector<int>(afterSecond["Tour_F8_teams"]), eight);
  const std::vector<int> four = afterSecond["Tour_F4_teams"];
  ASSERT_EQ(four.size(), 4u);
  const std::vector<std::vector<int>> pending = UsersMatches(second.log);
  if (won) {
    EXPECT_EQ(four[0], -1) << "the user's quarter-final is still to be played";
    ASSERT_EQ(pending.size(), 1u) << second.log;
    EXPECT_EQ(pending[0], (std::vector<int>{eight[0], eight[1], 8}));
  } else {
    EXPECT_TRUE(pending.empty()) << "the user is out: every pairing is tossed";
  }

  // And once more, with no touch at all: the same bracket, the same match.
  const CupRun third = Play(data, "--screenshot " + data + "/bracket.png --after 11.5", "third");
  ASSERT_EQ(third.status, 0) << third.output;
  const json afterThird = ReadSettings(data);
  for (const char* list :
       {"Tour_F16_teams", "Tour_F8_teams", "Tour_F4_teams", "P1_Tour_Team", "P2_Tour_Team"})
    EXPECT_EQ(afterThird[list], afterSecond[list]) << list;
  EXPECT_EQ(UsersMatches(third.log), pending) << third.log;
  EXPECT_TRUE(std::filesystem::exists(data + "/bracket.png"));
}

}  // namespace
