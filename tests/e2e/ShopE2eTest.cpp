// The item flow by scripted touches in the window: buy an item in the shop,
// put it on a player in the dressing room, find her power raised when a
// friendly match sets its players up; then restart on the same data folder
// and find the item still bought and worn.
#include <gtest/gtest.h>

#include <string>

#include "e2e/E2eSupport.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {

// The line of the log from `key` to its end, or nothing.
std::string LineWith(const std::string& log, const std::string& key) {
  const std::size_t at = log.find(key);
  if (at == std::string::npos) return {};
  const std::size_t end = log.find('\n', at);
  return log.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// One windowed run; `end` is "--seconds S" or a screenshot that ends it.
std::string Play(const testkit::TempFolder& dir, const std::string& script, const std::string& log,
                 const std::string& end) {
  int status = -1;
  const std::string output =
      testkit::Execute(std::string(QUENZA_BINARY) + " --mute --fixed-frames --draw-every 8 " + end +
                           " --data-dir " + dir.path() + "/data --log " + dir.path() + "/" + log +
                           " --script " + QUENZA_SOURCE_DIR + "/tests/e2e/" + script + " 2>&1",
                       &status);
  EXPECT_EQ(status, 0) << output;
  return testkit::ReadText(dir.path() + "/" + log);
}

TEST(ShopE2E, AnItemBoughtAndWornRaisesThePowerAndSurvivesARestart) {
  const testkit::TempFolder dir("quenza-e2e-shop");
  const std::string first = Play(dir, "shop_buy_wear.script", "first.log", "--seconds 21");
  // Halloran (player 0), the first shown, starts at serve 43 and attack 40; the
  // Starter Spike Sleeve adds 1 and 2.
  EXPECT_NE(first.find("bought Starter Spike Sleeve for 100 points, 1 left in the shop, 900 points left"),
            std::string::npos)
      << first;
  EXPECT_NE(first.find("dressing room: Halloran wears [-1, -1, -1, -1, -1, -1], powers 43 30 58 40 38"),
            std::string::npos);
  EXPECT_NE(first.find("dressing room: Halloran wears [-1, 5, -1, -1, -1, -1], powers 44 30 58 42 38"),
            std::string::npos);
  const std::string match = LineWith(first, "InitPower Halloran");
  EXPECT_EQ(match.substr(match.find("wears")),
            "wears [-1, 5, -1, -1, -1, -1]: serve 44 bump 30 toss 58 attack 42 block 38")
      << "the match did not set her up with the sleeve";
  EXPECT_NE(LineWith(first, "InitPower Marlowe").find("wears [-1, -1, -1, -1, -1, -1]"), std::string::npos);
  EXPECT_EQ(first.find("[error]"), std::string::npos) << first;

  const std::string second = Play(dir, "shop_after_restart.script", "second.log",
                                  "--screenshot " + dir.path() + "/dressing.png --after 14.5");
  EXPECT_NE(second.find("dressing room: Halloran wears [-1, 5, -1, -1, -1, -1], powers 44 30 58 42 38"),
            std::string::npos)
      << second;
  // 1000, less the first piece and the friendly match's two assists (50 each,
  // on by default), less this piece.
  EXPECT_NE(second.find("bought Starter Spike Sleeve for 100 points, 0 left in the shop, 700 points left"),
            std::string::npos)
      << "the first purchase was not kept";
  EXPECT_NE(second.find("This ITEM are All SOLD Starter Spike Sleeve"), std::string::npos);
  EXPECT_EQ(second.find("[error]"), std::string::npos) << second;

  // As the player sees it: the arm sleeve slot shows the sleeve's icon in
  // its level's green, lit as worn.
  const auto picture = e2e::LoadPng(dir.path() + "/dressing.png");
  ASSERT_TRUE(picture);
  int lit = 0, green = 0;
  for (int y = 762; y < 862; ++y)
    for (int x = 421; x < 643; ++x) {
      const glm::u8vec4 p = picture->At(x, y);
      lit += p.r > 230 && p.g > 190 && p.g < 235 && p.b < 90;
      green += p.g > 200 && p.r < 110 && p.b < 110;
    }
  EXPECT_GT(lit, 400) << "no worn-item light round the arm sleeve";
  EXPECT_GT(green, 300) << "no sleeve icon in the arm sleeve slot";
}

}  // namespace
