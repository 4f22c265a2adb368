// The gauge on the power ring: segments lit clockwise from the top as the
// power rises, all of them at full power, none just after the wrap.
#include <gtest/gtest.h>

#include <string>

#include "control/PowerRingGauge.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"

namespace {

using game::PowerRingGauge;

// One row of the table: a reading on a 0 to 100 scale and the number of segments it should light
// out of 20. With 20 segments, each one stands for 5 units.
struct LitCase {
  const char* name;
  float value;
  int lit;  // of 20
};

class PowerRingGaugeLit : public ::testing::TestWithParam<LitCase> {};

TEST_P(PowerRingGaugeLit, LightsTheSegmentsTheValueHasReached) {
  EXPECT_EQ(PowerRingGauge::Lit(GetParam().value, 20), GetParam().lit);
}

// The count rounds down: 4.9 / 5 gives 0, 5.0 gives 1, and 99 gives 19, since the last segment
// waits for the full 100. The rows at 130 and -5 hold the clamp to 20 and 0.
INSTANTIATE_TEST_SUITE_P(Values, PowerRingGaugeLit,
                         ::testing::Values(LitCase{"Empty", 0.0f, 0}, LitCase{"BelowTheFirstStep", 4.9f, 0},
                                           LitCase{"FirstStep", 5.0f, 1}, LitCase{"Half", 50.0f, 10},
                                           LitCase{"NearlyFull", 99.0f, 19}, LitCase{"Full", 100.0f, 20},
                                           LitCase{"AboveFull", 130.0f, 20}, LitCase{"BelowEmpty", -5.0f, 0}),
                         [](const ::testing::TestParamInfo<LitCase>& p) {
                           // gtest builds the test's name from this, so the row names must be
                           // unique and made of letters, digits or underscores.
                           return std::string(p.param.name);
                         });

TEST(PowerRingGauge, FollowsItsSliderEachFrame) {
  engine::World world;
  engine::GameObject* meter = engine::GameObject::Create("PowerMeter");
  auto* slider = meter->AddComponent<engine::Slider>();
  slider->maxValue = 100.0f;
  auto* gauge = meter->AddComponent<PowerRingGauge>();
  gauge->slider = slider;
  for (int i = 0; i < 4; ++i)
    gauge->segments.push_back(engine::GameObject::Create("Gauge", &meter->transform()));
  // Reads the segments in list order into a string, so a gap or a wrong order shows up as well as
  // a wrong count.
  const auto lit = [&] {
    std::string s;
    for (auto& segment : gauge->segments) s += segment->activeSelf() ? '#' : '.';
    return s;
  };
  slider->SetValueWithoutNotify(60.0f);
  // With four segments a step is 25 units: 60 has passed 25 and 50 but not 75, so two are lit.
  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(lit(), "##..");
  slider->SetValueWithoutNotify(100.0f);
  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(lit(), "####");
  // The gauge wrapped: the band empties at once.
  slider->SetValueWithoutNotify(2.0f);
  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(lit(), "....");
}

}  // namespace
