/*
 * Checks the colour lookups for card grades and item levels at their edges: which average falls in
 * which grade, and what an index outside the list gives back.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "team/RoleColors.h"

namespace game {
namespace {

TEST(CardColorsTest, GradeFollowsTheAverageAtEveryThreshold) {
  struct Case {
    int average;
    int grade;
  };
  // Each threshold is probed from both sides: 80 still gives grade 1 while 79 drops to 2, so a >=
  // turned into > fails here.
  for (const Case c : {Case{100, 0}, Case{90, 0}, Case{89, 1}, Case{80, 1}, Case{79, 2}, Case{70, 2},
                       Case{69, 3}, Case{60, 3}, Case{59, 4}, Case{0, 4}}) {
    EXPECT_EQ(GradeIndex(c.average), c.grade) << "average " << c.average;
  }
}

TEST(CardColorsTest, GradeColoursAreDistinctAndOutOfRangeGradesClamp) {
  for (int a = 0; a < 5; ++a)
    for (int b = a + 1; b < 5; ++b) EXPECT_NE(GradeColor(a), GradeColor(b)) << a << " v " << b;
  EXPECT_EQ(GradeColor(-1), GradeColor(0));
  EXPECT_EQ(GradeColor(9), GradeColor(4));
}

TEST(CardColorsTest, EveryItemLevelHasItsOwnOpaqueColour) {
  for (int a = 0; a < kItemLevels; ++a) {
    const glm::vec4 c = ItemColor(a);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(c[k], 0.0f);
      EXPECT_LE(c[k], 1.0f);
    }
    for (int b = a + 1; b < kItemLevels; ++b) {
      const glm::vec4 d = ItemColor(b);
      // Alpha is left out of the distance, and plain inequality would pass two colours too close
      // to tell apart.
      EXPECT_GT(glm::length(glm::vec3(c) - glm::vec3(d)), 0.02f) << "levels " << a << " and " << b;
    }
  }
}

TEST(CardColorsTest, ALevelBeyondTheListTakesTheLastColour) {
  EXPECT_EQ(ItemColor(kItemLevels + 5), ItemColor(kItemLevels - 1));
}

}  // namespace
}  // namespace game
