// The data holder: single registration on creation, cleared when it dies.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {
namespace {

// Each test starts with no holder registered, whatever ran before it.
class DataListTest : public ::testing::Test {
 protected:
  // The exchange sets the registration to null and returns the old pointer in one step, so a
  // holder made by a test finds the place free.
  void SetUp() override { saved_ = std::exchange(DataList::Instance, nullptr); }
  void TearDown() override { DataList::Instance = saved_; }

 private:
  DataList* saved_ = nullptr;
};

TEST_F(DataListTest, FirstHolderRegistersAndLaterOnesLeaveItAlone) {
  auto first = std::make_unique<DataList>();
  EXPECT_EQ(DataList::Instance, first.get());
  // A second holder finds the place taken and must not replace the first. When it ends, it may
  // clear the registration only if it is the registered one, which the reset below checks.
  auto second = std::make_unique<DataList>();
  EXPECT_EQ(DataList::Instance, first.get());
  second.reset();
  EXPECT_EQ(DataList::Instance, first.get()) << "a later holder's end leaves the first registered";
  first.reset();
  EXPECT_EQ(DataList::Instance, nullptr);
}

TEST_F(DataListTest, ListsStartEmptyAndShareTheirRecords) {
  DataList data;
  EXPECT_TRUE(data.TeamData.empty());
  EXPECT_TRUE(data.PlayerData.empty());
  EXPECT_TRUE(data.itemData.empty());
  EXPECT_EQ(data.gameData, nullptr);
  auto team = std::make_shared<TeamData>();
  // The list stores a shared pointer, so renaming the team afterwards through `team` shows in the
  // list as well.
  data.TeamData.push_back(team);
  team->TeamName = "Serbia";
  EXPECT_EQ(data.TeamData[0]->TeamName, "Serbia");
}

TEST_F(DataListTest, DestroyingItsObjectClearsTheRegistration) {
  engine::World world;
  auto* holder = engine::GameObject::Create("DataList");
  auto* data = holder->AddComponent<DataList>();
  EXPECT_EQ(DataList::Instance, data);
  world.Frame(1.0f / 60);
  // Destroy only marks the object. The component, and with it the registration, lasts until the
  // next Frame has run, so code in between can still reach the data.
  engine::GameObject::Destroy(holder);
  EXPECT_EQ(DataList::Instance, data) << "destruction waits for the end of the frame";
  world.Frame(1.0f / 60);
  EXPECT_EQ(DataList::Instance, nullptr);

  // Once the old holder is gone a new one registers again.
  auto* next = engine::GameObject::Create("DataList")->AddComponent<DataList>();
  EXPECT_EQ(DataList::Instance, next);
}

}  // namespace
}  // namespace game
