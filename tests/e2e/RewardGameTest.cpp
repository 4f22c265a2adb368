// The reward game played in the window by scripted touches: bought with
// points from the menu, one serve onto a prize or into the net, the prize
// paid, the way back to the menu, and the prize still there after a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/E2eSupport.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {

const std::string kScripts = std::string(QUENZA_SOURCE_DIR) + "/tests/e2e/";

// What follows `key` in the log's last line holding it, up to `end`.
std::string RewardLogAfter(const std::string& log, const std::string& key, char end) {
  const std::size_t at = log.rfind(key);
  if (at == std::string::npos) return {};
  const std::size_t from = at + key.size();
  return log.substr(from, log.find(end, from) - from);
}

// Runs the window with `args` on the data folder `data`; the log is returned.
std::string PlayRewardRun(const std::string& data, const std::string& args, const std::string& log) {
  int status = -1;
  const std::string output =
      testkit::Execute(std::string(QUENZA_BINARY) + " --mute --fixed-frames --draw-every 8 --data-dir " +
                           data + " --log " + log + " " + args + " 2>&1",
                       &status);
  EXPECT_EQ(status, 0) << output;
  return testkit::ReadText(log);
}

TEST(RewardGameE2E, APrizeWonByPointsIsPaidBackInTheMenuAndKeptAfterARestart) {
  const testkit::TempFolder dir("quenza-e2e-reward");
  const std::string data = dir.path() + "/data";
  const std::string first = PlayRewardRun(data, "--seconds 22 --script " + kScripts + "reward_game.script",
                                          dir.path() + "/first.log");
  ASSERT_TRUE(e2e::InOrder(
      first, {"scene loaded: sceneMainMenu", "button clicked: RewardGame_button",
              "button clicked: ByPoints_button", "scene loaded: RewardScene", "button clicked: FloatServe",
              "reward cude name = icon_", "Rewarding: icon_", "scene loaded: sceneMainMenu"}));
  EXPECT_EQ(e2e::Count(first, "GROUNDED"), 0) << "the serve met the floor, not a prize";
  const std::string prize = RewardLogAfter(first, "Rewarding: ", ' ');
  const std::string caption = RewardLogAfter(first, "Rewarding: " + prize + " (", ')');
  int points = 1000 - 100;
  int hearts = 3;
  if (prize == "icon_points" || prize == "icon_pointsx2") points += std::stoi(caption);
  ASSERT_TRUE(prize == "icon_points" || prize == "icon_pointsx2" || prize == "icon_heartx1") << prize;

  // Started again: the progress as the prize left it.
  const std::string second = PlayRewardRun(data, "--seconds 9", dir.path() + "/second.log");
  const std::string loaded = RewardLogAfter(second, "loaded progress: ", '\n');
  EXPECT_NE(loaded.find(", " + std::to_string(points) + " points, " + std::to_string(hearts) + " hearts"),
            std::string::npos)
      << loaded << " after " << prize << " " << caption;
}

TEST(RewardGameE2E, AServeIntoTheNetIsTryAgainAndBackToTheMenu) {
  const testkit::TempFolder dir("quenza-e2e-reward-net");
  const std::string log =
      PlayRewardRun(dir.path() + "/data", "--seconds 22 --script " + kScripts + "reward_net.script",
                    dir.path() + "/net.log");
  ASSERT_TRUE(
      e2e::InOrder(log, {"scene loaded: RewardScene", "button clicked: JumpServe", "reward cam on the floor",
                         "Rewarding: nothing (Try Again)", "scene loaded: sceneMainMenu"}));
  // Neither a box nor the floor: the net ended the serve.
  EXPECT_EQ(e2e::Count(log, "reward cude name"), 0);
  EXPECT_EQ(e2e::Count(log, "GROUNDED"), 0);
}

}  // namespace
