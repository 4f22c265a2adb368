#pragma once
// A small content folder written into a temporary directory, which the
// engine's resources read instead of the shipped content while it lives.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "data/ContentLoader.h"
#include "engine/platform/DataFolder.h"

namespace game::datatest {

class ContentFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::DataFolder::contentPath();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            (std::string("quenza-content-") + info->test_suite_name() + "-" + info->name() + "-" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    engine::DataFolder::SetContentPath(root_.string());
    ClearSharedRecords();
  }
  void TearDown() override {
    engine::DataFolder::SetContentPath(previous_);
    ClearSharedRecords();
    std::filesystem::remove_all(root_);
  }

  // Writes every file of `files` (resource path without ".json" -> JSON).
  void WriteFiles(const std::map<std::string, nlohmann::ordered_json>& files) {
    for (const auto& [path, json] : files) WriteText(path + ".json", json.dump(2));
  }
  void WriteText(const std::string& relative, const std::string& text) {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::string FileOf(const std::string& relative) const { return (root_ / relative).string(); }

  std::filesystem::path root_;

 private:
  std::string previous_;
};

}  // namespace game::datatest
