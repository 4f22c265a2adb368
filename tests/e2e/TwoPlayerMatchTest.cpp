// Two people on one device, the real program headless with --two-player 0:
// a touch script puts two fingers down at once, one on each half of the
// screen, and the log shows each side serving through its own half.
#include <gtest/gtest.h>

#include <string>

#include "e2e/E2eSupport.h"

namespace {

TEST(TwoPlayerMatch, BothHalvesServeWithThePowerRingFromTwoFingersAtOnce) {
  const std::string script = std::string(QUENZA_SOURCE_DIR) + "/tests/e2e/two_player_match.script";
  const e2e::Run run = e2e::Quenza(
      "--headless --match 9,10 --two-player 0 --seconds 90 --seed 2 --script " + script, "twoplayer");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string log = run.Log();
  ASSERT_NE(log.find("scene loaded: Stage 1"), std::string::npos) << log;
  // Each side served from its own half and aimed on its own power ring.
  EXPECT_GE(e2e::Count(log, "P1 screen serve: side 1 serves"), 2) << log;
  EXPECT_GE(e2e::Count(log, "P2 screen serve: side 2 serves"), 2) << log;
  EXPECT_GE(e2e::Count(log, "P1 screen touch: powerRing"), 2);
  EXPECT_GE(e2e::Count(log, "P2 screen touch: powerRing"), 2);
  // A half never acts for the other side: the other finger of each pair, on
  // the other half, served for no one.
  EXPECT_EQ(e2e::Count(log, "P1 screen serve: side 2"), 0);
  EXPECT_EQ(e2e::Count(log, "P2 screen serve: side 1"), 0);
  // The serves were played: the rallies ended on the floor and were scored.
  EXPECT_GE(e2e::Count(log, "Score++"), 4);
}

}  // namespace
