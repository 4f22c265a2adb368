// The simulation's watch on a rally: a long live rally goes on, a stuck ball fails.
#include <gtest/gtest.h>

#include <string>

#include "shell/SimulationDriver.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

RallyWatch::Snapshot Flying(float progress, const glm::vec3& at) {
  RallyWatch::Snapshot s;
  s.p1State = 5;
  s.p2State = 3;
  s.p1Touches = 2;
  s.inControl = true;
  s.progress = progress;
  s.ball = at;
  return s;
}

// Plays `seconds` of frames from `from`, each frame's snapshot from `look`;
// returns the first complaint with the time it came, or an empty string.
template <typename Look>
std::string Play(RallyWatch& watch, double from, double seconds, Look look, double* when = nullptr) {
  for (double t = from; t < from + seconds; t += kFrame) {
    std::string why = watch.Check(t, look(t));
    if (!why.empty()) {
      if (when) *when = t;
      return why;
    }
  }
  return {};
}

TEST(RallyWatch, AFiveMinuteRallyWithATouchEveryTwoSecondsGoesOn) {
  RallyWatch watch(15.0);
  watch.Start(0.0, Flying(0.0f, {0, 3, -60}));
  double lastTouch = 0.0;
  int touches = 0;
  const std::string why = Play(watch, 0.0, 300.0, [&](double t) {
    if (t - lastTouch >= 2.0) {
      lastTouch = t;
      ++touches;
      watch.Touch(t);
    }
    const float progress = static_cast<float>((t - lastTouch) / 2.0);
    return Flying(progress, {0.0f, 10.0f + progress, static_cast<float>(touches % 2 ? 40 : -40)});
  });
  EXPECT_EQ(why, "");
  EXPECT_GT(touches, 140);
}

TEST(RallyWatch, ABallThatKeepsFlyingWithoutATouchIsStuckAfterFifteenSeconds) {
  RallyWatch watch(15.0);
  watch.Start(0.0, Flying(0.0f, {0, 3, -60}));
  double when = 0.0;
  // Progress and place keep changing (a ball that fell through the floor), but nothing touches it.
  const std::string why = Play(
      watch, 0.0, 30.0,
      [](double t) {
        return Flying(static_cast<float>(t), {0.0f, -static_cast<float>(t), 10.0f});
      },
      &when);
  EXPECT_EQ(why, "no touch and no landing for 15 s of game time");
  EXPECT_NEAR(when, 15.0, 0.05);
}

TEST(RallyWatch, ABallFrozenInTheAirIsStuckOnceNoFlightCouldLastThatLong) {
  RallyWatch watch(15.0);
  watch.Start(0.0, Flying(0.0f, {0, 3, -60}));
  watch.Touch(1.0);
  double when = 0.0;
  const std::string why = Play(
      watch, 1.0, 15.0,
      [](double) {
        return Flying(0.4f, {5, 20, 10});
      },
      &when);
  EXPECT_EQ(why, "the ball has not moved for 4 s of game time");
  EXPECT_GT(when, 1.0 + RallyWatch::kFrozenSeconds);
  EXPECT_LT(when, 1.0 + RallyWatch::kFrozenSeconds + 0.05);
}

TEST(RallyWatch, AServerHoldingTheBallStillIsNotStuckUntilFifteenSeconds) {
  RallyWatch watch(15.0);
  RallyWatch::Snapshot held;
  held.p1State = 1;  // waiting to serve
  held.held = true;
  held.ball = {0, 8, -95};
  watch.Start(0.0, held);
  EXPECT_EQ(Play(watch, 0.0, 14.9, [&](double) { return held; }), "");
  EXPECT_EQ(Play(watch, 14.9, 1.0, [&](double) { return held; }),
            "no touch and no landing for 15 s of game time");
}

TEST(RallyWatch, AHandOverWithoutALaunchCountsAsATouch) {
  RallyWatch watch(15.0);
  watch.Start(0.0, Flying(0.0f, {0, 3, -60}));
  // Ten seconds of flight, then a beaten block hands the ball over (states and
  // counters change, no launch is heard), then ten more seconds.
  EXPECT_EQ(Play(watch, 0.0, 10.0, [](double t) { return Flying(static_cast<float>(t), {0, 3, 0}); }), "");
  EXPECT_EQ(Play(watch, 10.0, 10.0,
                 [](double t) {
                   RallyWatch::Snapshot s = Flying(static_cast<float>(t), {0, 3, 0});
                   s.p1Touches = 0;
                   s.p2State = 2;
                   return s;
                 }),
            "");
}

}  // namespace
}  // namespace game
