/*
 * Checks how files in a content folder are counted, by number and in total, using a folder filled
 * with matching names and near misses. The content path is process-wide, so it is swapped for the
 * test and restored at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(Resources, CountNumberedCountsOnlyNumberedTextResources) {
  const testkit::TempFolder folder("quenza-resources");
  ASSERT_TRUE(folder.made());
  const std::string& root = folder.path();
  const std::string saved = engine::DataFolder::contentPath();
  engine::DataFolder::SetContentPath(root);
  fs::create_directories(root + "/TeamData/sub");
  for (const char* name : {"Team_0.json", "Team_1.json", "Team_2", "Team_2.txt", "Team_10.json",
                           // not records:
                           "README.txt", "Team_3.json~", "Team_03.json", "Team_.json", "Team_x.json",
                           "Team_4.json.bak", "Other_5.json", "Team_-1.json", "Team_5.png"})
    std::ofstream(root + "/TeamData/" + name) << "{}";
  // Five names match, but Team_2 and Team_2.txt share a number and count once, which gives 4.
  EXPECT_EQ(engine::Resources::CountNumbered("TeamData", "Team_"), 4);  // 0, 1, 2 and 10
  // Five matching names and nine others make 14; the subfolder is not counted.
  EXPECT_EQ(engine::Resources::CountInFolder("TeamData"), 14) << "every file counts here";
  EXPECT_EQ(engine::Resources::CountNumbered("Absent", "Team_"), 0);
  EXPECT_EQ(engine::Resources::CountNumbered("../outside", "Team_"), 0);
  engine::DataFolder::SetContentPath(saved);
}

}  // namespace
