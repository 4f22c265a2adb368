// The challenge ladder and the two-player friendly match as a player meets
// them: the real program in a window, reached from the menu by scripted
// touches only, with short matches (one set of five points) written into
// the settings file beforehand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "data/GameData.h"
#include "data/GameDataJson.h"
#include "e2e/E2eSupport.h"
#include "save/SettingsFileFormat.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"
#include "team/RoleColors.h"

namespace {

const std::string kScripts = std::string(QUENZA_SOURCE_DIR) + "/tests/e2e/";

// A data folder whose settings ask for one set of five points.
void WriteShortMatchSettings(const std::filesystem::path& data) {
  game::GameData settings;
  settings.TotalGamePoints = 5;
  settings.TotalGameSets = 1;
  const std::filesystem::path folder = data / "SaveData" / "GameData";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Gamedata_1.quenza", std::ios::binary)
      << game::SettingsFileFormat::Wrap(game::GameDataToJson(settings));
}

struct Window {
  int status = -1;
  std::string output, log;
};

Window Play(const std::filesystem::path& data, const std::string& script, const std::string& extra) {
  Window w;
  const std::filesystem::path log = data / ("run-" + std::filesystem::path(script).stem().string() + ".log");
  w.output = testkit::Execute("SDL_VIDEODRIVER=offscreen " + std::string(QUENZA_BINARY) +
                                  " --fixed-frames --draw-every 8 --mute --seed 4 --data-dir " +
                                  data.string() + " --log " + log.string() + " --script " + kScripts +
                                  script + " " + extra + " 2>&1",
                              &w.status);
  w.log = testkit::ReadText(log.string());
  return w;
}

TEST(ChallengeE2E, StageOneWonFromTheMenuOpensStageTwo) {
  const testkit::TempFolder dir("quenza-e2e-challenge");
  ASSERT_TRUE(dir.made());
  const std::filesystem::path data = dir.path();
  WriteShortMatchSettings(data);

  const Window first = Play(data, "challenge_stage1.script", "--seconds 200");
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.log.find("stages, the latest open stage 1\n"), std::string::npos) << first.log;
  EXPECT_NE(first.log.find("PLAY BUTTON PRESSED"), std::string::npos) << first.log;
  EXPECT_NE(first.log.find("scene loaded: Stage 1"), std::string::npos) << first.log;
  // Seed 4: the user's team, side 1, wins the watched match, and the stage's rewards are shown.
  EXPECT_NE(first.log.find("match over: side 1 won, the user's win"), std::string::npos) << first.log;
  EXPECT_NE(first.log.find("Rewarded: UnlockItemList"), std::string::npos) << first.log;

  // The next start finds the win kept: stage 2 is open.
  const std::filesystem::path shot = data / "challenge-after.png";
  const Window second =
      Play(data, "challenge_list.script", "--screenshot " + shot.string() + " --after 12.5");
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_NE(second.log.find("stages, the latest open stage 2\n"), std::string::npos) << second.log;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace

namespace {

// Two players from the menu in each screen layout: the match scene opens
// split for them and START lets both in.
class TwoPlayersFromTheMenu : public ::testing::TestWithParam<int> {};

TEST_P(TwoPlayersFromTheMenu, StartAMatchInTheChosenLayout) {
  const int layout = GetParam();
  const testkit::TempFolder dir("quenza-e2e-two-players");
  ASSERT_TRUE(dir.made());
  const std::filesystem::path data = dir.path();
  const std::filesystem::path shot = data / "two-players.png";
  const Window run = Play(data, "two_player_menu" + std::to_string(layout) + ".script",
                          "--screenshot " + shot.string() + " --after 18");
  ASSERT_EQ(run.status, 0) << run.output;
  for (const std::string& line :
       {"button clicked: TwoPlay" + std::to_string(layout), std::string("PLAY BUTTON PRESSED"),
        std::string("scene loaded: Stage 1"), std::string("button clicked: ClickToStart"),
        std::string("P1:Update_Current_LineUps"), std::string("P2:Update_Current_LineUps")})
    EXPECT_NE(run.log.find(line), std::string::npos) << line << "\n" << run.log;
  // What PLAY saved: a two-player game in this layout, both sides steered by people.
  const nlohmann::json settings = nlohmann::json::parse(game::SettingsFileFormat::Unwrap(
      testkit::ReadText((data / "SaveData/GameData/Gamedata_1.quenza").string())));
  EXPECT_TRUE(settings.value("Is2playGame", false));
  EXPECT_EQ(settings.value("TwoplayScreenMode", -1), layout);
  EXPECT_TRUE(settings.value("P1Control", false));
  EXPECT_TRUE(settings.value("P2Control", false));
  EXPECT_TRUE(std::filesystem::exists(shot));
}

INSTANTIATE_TEST_SUITE_P(Layouts, TwoPlayersFromTheMenu, ::testing::Values(0, 1, 2));

}  // namespace

namespace {

// Where the overlay draws in portrait 720x1280: the caption's line and the
// unlocked item's picture on its backing.
constexpr int kCaptionTop = 720, kCaptionBottom = 800;
constexpr int kIconLeft = 230, kIconRight = 490, kIconTop = 430, kIconBottom = 690;
// While the first of the stage's items shows: a second after the match's
// reward hand-over, which seed 4's watched match reaches at 117.2 s.
constexpr double kOverlaySeconds = 118.7;

bool Near(const glm::u8vec4& p, const glm::ivec3& c, int by) {
  return std::abs(p.r - c.r) <= by && std::abs(p.g - c.g) <= by && std::abs(p.b - c.b) <= by;
}

int CountIn(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A won stage as a player sees it: the "Unlock" overlay over the match with
// the new level's items one at a time, then those items in the shop and the
// next stage open on the challenge list.
TEST(ChallengeE2E, AStageWinShowsTheUnlockedItemsThenOffersThem) {
  const testkit::TempFolder dir("quenza-e2e-unlock");
  ASSERT_TRUE(dir.made());
  const std::filesystem::path data = dir.path();
  WriteShortMatchSettings(data);

  const std::filesystem::path shot = data / "unlock-overlay.png";
  const Window won = Play(data, "challenge_stage1.script",
                          "--screenshot " + shot.string() + " --after " + std::to_string(kOverlaySeconds));
  ASSERT_EQ(won.status, 0) << won.output;
  ASSERT_NE(won.log.find("match over: side 1 won, the user's win"), std::string::npos) << won.log;
  const std::size_t unlocked = won.log.find("Rewarded: UnlockItemList: ");
  ASSERT_NE(unlocked, std::string::npos) << won.log;
  const int items = std::stoi(won.log.substr(unlocked + 26));
  ASSERT_GT(items, 0) << "stage 1's win unlocked nothing";
  EXPECT_EQ(won.log.find("rewarding ended"), std::string::npos) << "the picture came after the overlay";
  // Kept for docs/screens (scripts/unlock-overlay.sh).
  const std::filesystem::path keep = std::filesystem::temp_directory_path() / "quenza-e2e";
  std::filesystem::create_directories(keep);
  std::filesystem::copy_file(shot, keep / "unlock-overlay.png",
                             std::filesystem::copy_options::overwrite_existing);

  // As the player sees it: the caption, white, about six bold letters wide
  // round the middle, and the item's picture on the backing of its level.
  const auto picture = e2e::LoadPng(shot);
  ASSERT_TRUE(picture);
  int left = picture->width, right = -1, white = 0;
  for (int y = kCaptionTop; y < kCaptionBottom; ++y)
    for (int x = 0; x < picture->width; ++x)
      if (Near(picture->At(x, y), {255, 255, 255}, 20))
        ++white, left = std::min(left, x), right = std::max(right, x);
  EXPECT_GT(white, 1500) << "no caption";
  EXPECT_NEAR((left + right) / 2, picture->width / 2, 20);
  EXPECT_GT(right - left, 180) << "a caption shorter than \"Unlock\"";
  EXPECT_LT(right - left, 300) << "a caption longer than \"Unlock\"";
  const glm::ivec3 level = glm::ivec3(glm::round(glm::vec3(game::ItemColor(2)) * 255.0f));
  int backing = 0, rim = 0, marks = 0;
  for (int y = kIconTop; y < kIconBottom; ++y)
    for (int x = kIconLeft; x < kIconRight; ++x) {
      const glm::u8vec4 p = picture->At(x, y);
      backing += Near(p, level, 12);
      rim += Near(p, {18, 22, 34}, 12);
      marks += Near(p, {255, 255, 255}, 20);
    }
  const int area = (kIconRight - kIconLeft) * (kIconBottom - kIconTop);
  EXPECT_GT(backing, area / 2) << "no level 2 backing";
  EXPECT_GT(rim, area / 40) << "no item picture on the backing";
  EXPECT_GT(marks, area / 200) << "no item picture on the backing";

  // The next start: the shop offers the new level's items (and no higher),
  // and the challenge list has stage 2 open.
  const Window after = Play(data, "unlock_shop_list.script", "--seconds 15");
  ASSERT_EQ(after.status, 0) << after.output;
  EXPECT_EQ(CountIn(after.log, "(level 2), "), items) << after.log;
  EXPECT_EQ(CountIn(after.log, "(level 3), "), 0) << after.log;
  EXPECT_NE(after.log.find("stages, the latest open stage 2\n"), std::string::npos) << after.log;
  EXPECT_EQ(after.log.find("[error]"), std::string::npos) << after.log;
}

// Two players from the menu, one of whom hands their side to the computer
// on the versus page: the computer serves and plays side 1 against the
// person left on side 2 (who never touches here) to a result, and PLAY kept
// that choice.
TEST(TwoPlayersFromTheMenu, ASideHandedToTheComputerIsPlayedByItToTheEnd) {
  const testkit::TempFolder dir("quenza-e2e-two-players-cpu");
  ASSERT_TRUE(dir.made());
  const std::filesystem::path data = dir.path();
  WriteShortMatchSettings(data);
  const Window run = Play(data, "two_player_computer.script", "--seconds 120");
  ASSERT_EQ(run.status, 0) << run.output;
  for (const std::string& line :
       {std::string("button clicked: Play2_P1_slider"), std::string("PLAY BUTTON PRESSED"),
        std::string("scene loaded: Stage 1"), std::string("match over: side ")})
    EXPECT_NE(run.log.find(line), std::string::npos) << line << "\n" << run.log;
  const nlohmann::json settings = nlohmann::json::parse(game::SettingsFileFormat::Unwrap(
      testkit::ReadText((data / "SaveData/GameData/Gamedata_1.quenza").string())));
  EXPECT_TRUE(settings.value("Is2playGame", false));
  EXPECT_FALSE(settings.value("P1Control", true));
  EXPECT_TRUE(settings.value("P2Control", false));
  EXPECT_NE(run.log.find("match over: side 1 won"), std::string::npos) << run.log;
}

}  // namespace
