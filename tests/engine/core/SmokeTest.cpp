/*
 * Checks that a bare World can be built and stepped once.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

TEST(WorldSmoke, FrameRuns) {
  engine::World world;
  world.Frame(1.0f / 60.0f);
  SUCCEED();
}
