// The choice of a level of detail by the size an object covers on the
// screen, with the step past each switch that keeps it from flickering.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <limits>
#include <string>

#include "engine/render/MeshLod.h"

namespace {

using engine::ChooseLod;
using engine::kLodHysteresis;
using engine::MeshLods;

// Two coarser levels: the first below 30 % of the view's height, the second below 10 %.
MeshLods TwoLevels() {
  MeshLods lods;
  lods.levels.push_back({std::make_shared<engine::MeshData>(), 0.3f});
  lods.levels.push_back({std::make_shared<engine::MeshData>(), 0.1f});
  return lods;
}

struct LodCase {
  const char* name;
  float fraction;
  int current;  // last frame's level, -1 for none
  int want;
};

class ChooseLodTest : public testing::TestWithParam<LodCase> {};

TEST_P(ChooseLodTest, PicksTheLevelForTheSize) {
  const LodCase& c = GetParam();
  EXPECT_EQ(ChooseLod(TwoLevels(), c.fraction, c.current), c.want);
}

constexpr float kUp = 1.0f + kLodHysteresis, kDown = 1.0f - kLodHysteresis;

INSTANTIATE_TEST_SUITE_P(
    Sizes, ChooseLodTest,
    testing::Values(
        // With no level drawn before, the switches are exact.
        LodCase{"LargeIsFull", 0.8f, -1, 0}, LodCase{"JustAboveTheFirstSwitchIsFull", 0.301f, -1, 0},
        LodCase{"JustBelowTheFirstSwitchIsFirst", 0.299f, -1, 1}, LodCase{"BetweenIsFirst", 0.2f, -1, 1},
        LodCase{"BelowTheSecondIsSecond", 0.05f, -1, 2}, LodCase{"NothingIsCoarsest", 0.0f, -1, 2},
        // Leaving a level takes a step past its switch, both ways.
        LodCase{"FullStaysJustBelowTheSwitch", 0.3f * kDown + 0.001f, 0, 0},
        LodCase{"FullGoesWellBelowTheSwitch", 0.3f * kDown - 0.001f, 0, 1},
        LodCase{"FirstStaysJustAboveTheSwitch", 0.3f * kUp - 0.001f, 1, 1},
        LodCase{"FirstGoesWellAboveTheSwitch", 0.3f * kUp + 0.001f, 1, 0},
        LodCase{"FirstStaysJustAboveTheSecond", 0.1f * kDown + 0.001f, 1, 1},
        LodCase{"SecondStaysJustAboveItsSwitch", 0.1f * kUp - 0.001f, 2, 2},
        LodCase{"SecondGoesWellAbove", 0.1f * kUp + 0.001f, 2, 1},
        // A jump in size goes straight to its level.
        LodCase{"FullToSecondInOneStep", 0.01f, 0, 2}, LodCase{"SecondToFullInOneStep", 0.9f, 2, 0},
        // An unknown size, or a point at the eye, draws the full mesh.
        LodCase{"UnknownIsFull", std::numeric_limits<float>::quiet_NaN(), 2, 0},
        LodCase{"AtTheEyeIsFull", std::numeric_limits<float>::infinity(), 2, 0},
        LodCase{"NegativeIsFull", -1.0f, 2, 0}),
    [](const testing::TestParamInfo<LodCase>& p) { return std::string(p.param.name); });

TEST(ChooseLod, NoLevelsIsAlwaysTheFullMesh) {
  EXPECT_EQ(ChooseLod(MeshLods{}, 0.0f, -1), 0);
  EXPECT_EQ(ChooseLod(MeshLods{}, 0.001f, 3), 0);
}

TEST(ChooseLod, SizeSweptDownAndUpSwitchesOnceEachWay) {
  const MeshLods lods = TwoLevels();
  int level = -1, changes = 0;
  auto step = [&](float f) {
    const int next = ChooseLod(lods, f, level);
    if (level >= 0 && next != level) ++changes;
    level = next;
  };
  // An object wobbling round the first switch while it moves away and back.
  for (int i = 0; i <= 80; ++i) step(0.5f - 0.004f * static_cast<float>(i) + (i % 2 ? 0.01f : -0.01f));
  EXPECT_EQ(level, 1);
  for (int i = 80; i >= 0; --i) step(0.5f - 0.004f * static_cast<float>(i) + (i % 2 ? 0.01f : -0.01f));
  EXPECT_EQ(level, 0);
  EXPECT_EQ(changes, 2);
}

TEST(ScreenFraction, IsTheHeightOverTheViewsHeightAtThatDepth) {
  // 60 degrees vertical: the view is 2 tan 30 = 1.155 units tall per unit of depth.
  const float yScale = 1.0f / std::tan(glm::radians(30.0f));
  EXPECT_NEAR(engine::ScreenFraction(1.155f, 1.0f, yScale), 1.0f, 1e-3f);
  EXPECT_NEAR(engine::ScreenFraction(18.0f, 100.0f, yScale), 18.0f / 115.47f, 1e-4f);
  // A picture's upside-down projection measures the same.
  EXPECT_NEAR(engine::ScreenFraction(18.0f, 100.0f, -yScale), 18.0f / 115.47f, 1e-4f);
  EXPECT_TRUE(std::isinf(engine::ScreenFraction(18.0f, 0.0f, yScale)));
  EXPECT_TRUE(std::isinf(engine::ScreenFraction(18.0f, -5.0f, yScale)));
}

TEST(LodMesh, FullAtZeroOrOutOfRangeOrWithoutAMesh) {
  MeshLods lods = TwoLevels();
  lods.levels[1].mesh = nullptr;
  const engine::MeshDataPtr full = std::make_shared<engine::MeshData>();
  EXPECT_EQ(engine::LodMesh(lods, full, 0), full);
  EXPECT_EQ(engine::LodMesh(lods, full, 1), lods.levels[0].mesh);
  EXPECT_EQ(engine::LodMesh(lods, full, 2), full);
  EXPECT_EQ(engine::LodMesh(lods, full, 3), full);
  EXPECT_EQ(engine::LodMesh(lods, full, -1), full);
}

}  // namespace
