#pragma once
// A small content folder written into a temporary directory, which the
// engine's resources read instead of the shipped content while it lives.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "data/ContentLoader.h"
#include "engine/platform/DataFolder.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace game::datatest {

class ContentFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::DataFolder::contentPath();
    ASSERT_TRUE(root_.made());
    engine::DataFolder::SetContentPath(root_.path());
    ClearSharedRecords();
  }
  void TearDown() override {
    engine::DataFolder::SetContentPath(previous_);
    ClearSharedRecords();
  }

  // Writes every file of `files` (resource path without ".json" -> JSON).
  void WriteFiles(const std::map<std::string, nlohmann::ordered_json>& files) {
    for (const auto& [path, json] : files) WriteText(path + ".json", json.dump(2));
  }
  void WriteText(const std::string& relative, const std::string& text) {
    testkit::WriteText(root_ / relative, text);
  }
  std::string FileOf(const std::string& relative) const { return (root_ / relative).string(); }

  testkit::TempFolder root_{"quenza-content"};

 private:
  std::string previous_;
};

}  // namespace game::datatest
