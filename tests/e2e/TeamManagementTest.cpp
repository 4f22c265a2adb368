// The own team managed by scripted touches in the window: a star brought
// from the reserves into the squad plays the next match, and a player and
// the team renamed keep their names through a restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/glm.hpp>
#include <set>
#include <string>

#include "e2e/E2eSupport.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {

// The real program in a window on `data`, touched by `script` (none: no touches).
std::string Play(const std::string& data, const std::string& script, int seconds) {
  std::string command = std::string(QUENZA_BINARY) + " --mute --fixed-frames --draw-every 8 --seconds " +
                        std::to_string(seconds) + " --data-dir " + data;
  if (!script.empty()) command += " --script " + std::string(QUENZA_SOURCE_DIR) + "/tests/e2e/" + script;
  int status = -1;
  const std::string output = testkit::Execute(command + " 2>&1", &status);
  EXPECT_EQ(status, 0) << output;
  return output;
}

// The log's text after the last `marker`, or "" without one.
std::string After(const std::string& log, const std::string& marker) {
  const std::size_t at = log.rfind(marker);
  return at == std::string::npos ? std::string() : log.substr(at);
}

TEST(TeamManagementE2E, AStarBroughtIntoTheSquadPlaysTheNextMatch) {
  const testkit::TempFolder dir("quenza-e2e-roster");
  Play(dir.path(), "roster_star.script", 22);
  const std::string log = testkit::ReadText(dir.path() + "/quenza.log");
  // Montalvo (254), the first star, took squad place 2 from Locke (2) by two
  // taps; Radmanovic (255) was dragged onto Quenby (3) in place 3.
  const std::string match = After(log, "scene loaded: Stage 1");
  ASSERT_FALSE(match.empty()) << log;
  EXPECT_NE(match.find("P1 place 2: Montalvo (254)"), std::string::npos) << match;
  EXPECT_NE(match.find("P1 place 3: Radmanovic (255)"), std::string::npos) << match;
  EXPECT_EQ(match.find("Locke (2)"), std::string::npos) << "the players they replaced are reserves now";
  EXPECT_EQ(match.find("Quenby (3)"), std::string::npos);
  EXPECT_NE(match.find("P1 place 4: Ashdown (4)"), std::string::npos) << "everybody else where she was";
}

// Each card's photo is her own body drawn in her kit: a face and a shirt
// over the portrait's plain backdrop.
TEST(TeamManagementE2E, CardsShowThePlayersPortraits) {
  const testkit::TempFolder dir("quenza-e2e-portraits");
  const std::string shot = dir.path() + "/roster.png";
  std::string command = std::string(QUENZA_BINARY) + " --mute --fixed-frames --data-dir " + dir.path() +
                        " --script " + QUENZA_SOURCE_DIR + "/tests/e2e/roster_view.script --screenshot " +
                        shot + " --after 12";
  int status = -1;
  const std::string output = testkit::Execute(command + " 2>&1", &status);
  ASSERT_EQ(status, 0) << output;
  const auto picture = e2e::LoadPng(shot);
  ASSERT_TRUE(picture);
  // The photo of the first squad card and of the first reserve's, in the
  // portrait 720x1280 layout: the lower half of each (face and shoulders).
  for (const glm::ivec4& photo : {glm::ivec4(64, 222, 120, 250), glm::ivec4(64, 838, 120, 864)}) {
    const e2e::PhotoLook look = e2e::LookAtPhoto(*picture, photo);
    EXPECT_TRUE(look.ShowsAPlayer()) << "at " << photo.x << "," << photo.y << ": " << look.shades
                                     << " shades, " << look.backdrop << " of " << look.pixels << " backdrop";
  }
}

TEST(TeamManagementE2E, RenamesAreKeptThroughARestart) {
  const testkit::TempFolder dir("quenza-e2e-rename");
  Play(dir.path(), "rename_team.script", 25);
  const std::string first = testkit::ReadText(dir.path() + "/quenza.log");
  EXPECT_NE(first.find("stopped after"), std::string::npos);
  const std::string settings = testkit::ReadText(dir.path() + "/SaveData/GameData/Gamedata_1.quenza");
  EXPECT_NE(settings.find("\"MyTeam_Name\":\"Lions\""), std::string::npos) << settings;
  EXPECT_NE(settings.find("\"MyTeam_abbreviation\":\"LIO\""), std::string::npos) << settings;

  Play(dir.path(), "", 12);
  const std::string again = After(testkit::ReadText(dir.path() + "/quenza.log"), "starting (window)");
  EXPECT_NE(again.find("P1 place 0: Zed (0)"), std::string::npos) << again;
  EXPECT_EQ(again.find("Halloran"), std::string::npos) << again;
}

}  // namespace
