/*
 * Calls BlockTouch on a prepared rally record for both sides, with a block that holds and one that
 * is beaten, and checks the touch counts and flags it leaves.
 */
#include <gtest/gtest.h>

#include <string>

#include "match/RallyFixture.h"

namespace rally_test {
namespace {

// p1 tells which side blocks, and holds whether the block stops the attack.
struct BlockTouchCase {
  const char* name;
  bool p1;
  bool holds;
};

class BlockTouchTable : public RallyFixture, public ::testing::WithParamInterface<BlockTouchCase> {};

TEST_P(BlockTouchTable, TheBlockIsTheLastTouchAndTheCountsStartAgain) {
  const BlockTouchCase& c = GetParam();
  // Each checked field starts at a value other than the expected one, so a field that BlockTouch
  // forgets to write fails in every row.
  ev->P1_touchTime = 2;
  ev->P2_touchTime = 1;
  ev->P1LastTouched = !c.p1;
  ev->JustAttacked = true;
  ev->JustBlocked = !c.holds;
  ev->BlockTouch(c.p1, c.holds);
  EXPECT_EQ(ev->P1_touchTime, 0);
  EXPECT_EQ(ev->P2_touchTime, 0);
  EXPECT_EQ(ev->P1LastTouched, c.p1);
  EXPECT_FALSE(ev->JustAttacked) << "the attack is over once a blocker touched it";
  EXPECT_EQ(ev->JustBlocked, c.holds) << "only a block that holds is the rally's block";
}

INSTANTIATE_TEST_SUITE_P(
    Sides, BlockTouchTable,
    ::testing::Values(BlockTouchCase{"Side1Holds", true, true}, BlockTouchCase{"Side1Beaten", true, false},
                      BlockTouchCase{"Side2Holds", false, true}, BlockTouchCase{"Side2Beaten", false, false}),
    [](const ::testing::TestParamInfo<BlockTouchCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace rally_test
