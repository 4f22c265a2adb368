// Frame costs read from inside a frame pair the world's frame total with
// the systems' totals of the same frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ProfileWindow.h"

namespace {

using engine::ProfileWindow;

// A world whose frames each take `frameSeconds`, `systemSeconds` of it in
// one system, as a reader during rendering sees its totals: the system's
// share of the current frame is in, the frame's own time comes at its end.
struct FakeWorld {
  double frameTotal = 0.0, systemTotal = 0.0;
  void Frame(ProfileWindow& w, double frameSeconds, double systemSeconds) {
    systemTotal += systemSeconds;
    const double totals[] = {systemTotal};
    w.Sample(frameTotal, totals);
    frameTotal += frameSeconds;
  }
};

TEST(ProfileWindow, NothingBeforeAWholeFrameIsKnown) {
  ProfileWindow w;
  EXPECT_FALSE(w.Take());
  FakeWorld world;
  world.Frame(w, 0.02, 0.01);
  EXPECT_FALSE(w.Take());
  world.Frame(w, 0.02, 0.01);
  EXPECT_FALSE(w.Take());  // the frame profiling began in is not counted
  world.Frame(w, 0.02, 0.01);
  ASSERT_TRUE(w.Take());
}

TEST(ProfileWindow, TheFrameProfilingBeganInIsLeftOut) {
  ProfileWindow w;
  FakeWorld world;
  // Profiling switched on mid-frame: the world timed that frame from its
  // clock's zero, a nonsense total.
  world.Frame(w, 1.0e5, 0.0);
  for (int i = 0; i < 10; ++i) world.Frame(w, 0.020, 0.015);
  const auto a = w.Take();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->frames, 9);
  EXPECT_NEAR(a->frameMs, 20.0, 1e-6);
  ASSERT_EQ(a->systemsMs.size(), 1u);
  EXPECT_NEAR(a->systemsMs[0], 15.0, 1e-6);
}

TEST(ProfileWindow, UnevenFramesNeverLeaveTheRestBelowZero) {
  ProfileWindow w;
  FakeWorld world;
  // The system takes all but 0.1 ms of each frame, its share swinging a
  // lot: a pairing a frame apart would make the rest negative at a window's end.
  const double costs[] = {0.005, 0.030, 0.008, 0.040, 0.002, 0.025};
  for (int window = 0; window < 4; ++window) {
    for (int i = 0; i < 6; ++i) world.Frame(w, costs[(i + window) % 6] + 0.0001, costs[(i + window) % 6]);
    if (const auto a = w.Take()) {
      EXPECT_GT(a->frames, 0);
      EXPECT_NEAR(a->frameMs - a->systemsMs[0], 0.1, 1e-9) << "window " << window;
    }
  }
}

TEST(ProfileWindow, WindowsFollowOneAnotherWithoutLosingAFrame) {
  ProfileWindow w;
  FakeWorld world;
  int counted = 0;
  double frameMs = 0.0;
  for (int i = 1; i <= 50; ++i) {
    world.Frame(w, 0.001 * i, 0.0005 * i);
    if (i % 7 == 0)
      if (const auto a = w.Take()) {
        counted += a->frames;
        frameMs += a->frameMs * a->frames;
      }
  }
  if (const auto a = w.Take()) {
    counted += a->frames;
    frameMs += a->frameMs * a->frames;
  }
  // Frames 2 to 49 are whole when the 50th is sampled.
  EXPECT_EQ(counted, 48);
  double want = 0.0;
  for (int i = 2; i <= 49; ++i) want += i;
  EXPECT_NEAR(frameMs, want, 1e-6);
}

}  // namespace
