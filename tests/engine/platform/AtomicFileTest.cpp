#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quenza-atomic-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  int EntriesInFolder() const {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++n;
    return n;
  }
  std::string dir_;
};

TEST_F(AtomicFileTest, WritesReplacesAndReadsBackBinaryData) {
  const std::string path = dir_ + "/file.bin";
  const std::string first("\x00\x01\xFFhello\x0B", 9);
  ASSERT_TRUE(engine::AtomicFile::Write(path, first));
  EXPECT_EQ(engine::AtomicFile::Read(path), first);
  const std::string second(200000, 'z');  // larger than one read buffer
  ASSERT_TRUE(engine::AtomicFile::Write(path, second));
  EXPECT_EQ(engine::AtomicFile::Read(path), second);
  ASSERT_TRUE(engine::AtomicFile::Write(path, ""));
  EXPECT_EQ(engine::AtomicFile::Read(path), std::string());
  EXPECT_EQ(EntriesInFolder(), 1) << "no temporary file may be left behind";
}

TEST_F(AtomicFileTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
  const std::string path = dir_ + "/target";
  ASSERT_TRUE(engine::AtomicFile::Write(path, "old"));
  // A folder in the way: the rename cannot replace it.
  const std::string blocked = dir_ + "/blocked";
  fs::create_directory(blocked);
  fs::create_directory(blocked + "/child");
  std::string error;
  EXPECT_FALSE(engine::AtomicFile::Write(blocked, "new", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(blocked + "/child"));
  EXPECT_EQ(engine::AtomicFile::Read(path), "old");
  EXPECT_EQ(EntriesInFolder(), 2);
}

TEST_F(AtomicFileTest, MissingFolderAndMissingFileAreReported) {
  std::string error;
  EXPECT_FALSE(engine::AtomicFile::Write(dir_ + "/nope/file", "x", &error));
  EXPECT_NE(error.find("nope"), std::string::npos);
  error.clear();
  EXPECT_EQ(engine::AtomicFile::Read(dir_ + "/absent", &error), std::nullopt);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(engine::AtomicFile::Read(dir_), std::nullopt);  // a folder is not a file
}

}  // namespace
