/*
 * Checks the static line list for debug drawing: whether it collects, and how much it holds. The
 * list and its switch are shared by the whole process, so the fixture empties the one and restores
 * the other around each test.
 */
#include <gtest/gtest.h>

#include "engine/render/DebugDraw.h"

namespace {

using engine::DebugDraw;

// Leaves collection as the rest of the tests found it.
class DebugDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wasOn_ = DebugDraw::enabled();
    DebugDraw::Clear();
  }
  void TearDown() override {
    DebugDraw::SetEnabled(wasOn_);
    DebugDraw::Clear();
  }

 private:
  bool wasOn_ = false;
};

TEST_F(DebugDrawTest, LinesAreKeptOnlyWhileCollectionIsOn) {
  DebugDraw::SetEnabled(false);
  DebugDraw::Line({0, 0, 0}, {1, 0, 0}, {1, 0, 0, 1});
  EXPECT_TRUE(DebugDraw::Lines().empty());
  DebugDraw::SetEnabled(true);
  DebugDraw::Line({0, 0, 0}, {1, 2, 3}, {0, 1, 0, 1});
  // One line and not two: the line given while collection was off was dropped, not held back until
  // it came on.
  ASSERT_EQ(DebugDraw::Lines().size(), 1u);
  EXPECT_EQ(DebugDraw::Lines()[0].to, glm::vec3(1, 2, 3));
  EXPECT_EQ(DebugDraw::Lines()[0].color, glm::vec4(0, 1, 0, 1));
  DebugDraw::Clear();
  EXPECT_TRUE(DebugDraw::Lines().empty());
}

TEST_F(DebugDrawTest, AFrameKeepsAtMostTheCapacityWithoutGrowing) {
  DebugDraw::SetEnabled(true);
  // Read before the first line is added, so an equal value at the end means the storage had its
  // full room from the start.
  const std::size_t capacity = DebugDraw::Lines().capacity();
  for (std::size_t i = 0; i < DebugDraw::kCapacity + 10; ++i)
    DebugDraw::Line({0, 0, 0}, {0, 1, 0}, {1, 1, 1, 1});
  EXPECT_EQ(DebugDraw::Lines().size(), DebugDraw::kCapacity);
  EXPECT_EQ(DebugDraw::Lines().capacity(), capacity);
}

}  // namespace
