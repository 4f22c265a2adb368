/*
 * Checks how managers share one static instance pointer through their SingleInstance member.
 * KeepFirst fills the slot only when it is free, Take overwrites it, and Release or destruction
 * clears it only for the manager that holds it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SingleInstance.h"

namespace {

struct Manager {
  static inline Manager* Instance = nullptr;
  // Bound to the static slot and to its own manager, so managers compete for one pointer while
  // each keeps its own registration.
  engine::SingleInstance<Manager> instance_{Instance, this};
};

class SingleInstanceTest : public ::testing::Test {
 protected:
  // The slot is static and would otherwise carry a pointer from one test into the next.
  void SetUp() override { Manager::Instance = nullptr; }
  void TearDown() override { Manager::Instance = nullptr; }
};

TEST_F(SingleInstanceTest, KeepFirstLeavesATakenSlotToTheFirstManager) {
  Manager first, second;
  first.instance_.KeepFirst();
  second.instance_.KeepFirst();
  EXPECT_EQ(Manager::Instance, &first);
  EXPECT_TRUE(first.instance_.registered());
  EXPECT_FALSE(second.instance_.registered());
  second.instance_.Release();  // the copy going away leaves the instance alone
  EXPECT_EQ(Manager::Instance, &first);
  first.instance_.Release();
  EXPECT_EQ(Manager::Instance, nullptr);
}

TEST_F(SingleInstanceTest, TakeMakesTheNewestManagerTheInstance) {
  Manager first, second;
  first.instance_.Take();
  second.instance_.Take();
  EXPECT_EQ(Manager::Instance, &second);
  // Release must compare the slot with its own manager; clearing it blindly would remove second.
  first.instance_.Release();  // no longer the instance: nothing to clear
  EXPECT_EQ(Manager::Instance, &second);
  second.instance_.Release();
  EXPECT_EQ(Manager::Instance, nullptr);
}

TEST_F(SingleInstanceTest, AManagerFreedWithoutReleasingLeavesNoDanglingInstance) {
  Manager kept;
  kept.instance_.KeepFirst();
  {
    Manager other;
    other.instance_.KeepFirst();
  }
  EXPECT_EQ(Manager::Instance, &kept) << "freeing an unregistered copy cleared the instance";
  auto freed = std::make_unique<Manager>();
  freed->instance_.Take();
  freed.reset();
  EXPECT_EQ(Manager::Instance, nullptr);
}

}  // namespace
