/*
 * Checks writing, reading, renaming and clean-up of whole files against real files in a temporary
 * folder. The tests put known content in place, make an operation succeed or fail, then read the
 * content back or count the folder's entries to see that nothing was lost or left over. The
 * injected fault is set through a static call and outlasts the fixture, so a test that sets it
 * also clears it. The last test needs real process ids, taken from a forked child and from its own
 * parent.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.made()); }
  int EntriesInFolder() const {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++n;
    return n;
  }
  testkit::TempFolder folder_{"quenza-atomic"};
  // Initialised from folder_, so it has to stay declared after it: members are set up in
  // declaration order.
  const std::string dir_ = folder_.path();
};

TEST_F(AtomicFileTest, WritesReplacesAndReadsBackBinaryData) {
  const std::string path = dir_ + "/file.bin";
  // The length is passed by hand because the text starts with a zero byte, where a C string would
  // end: 3 bytes, 5 letters and 1 more byte make 9.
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
  // These are target and blocked; the iterator does not descend, so blocked/child is not counted.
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

TEST_F(AtomicFileTest, AnInjectedFullDiskFailsTheWriteAndKeepsTheOldFile) {
  const std::string path = dir_ + "/settings";
  ASSERT_TRUE(engine::AtomicFile::Write(path, "old"));
  // The predicate holds path by reference, so it must be cleared before this test returns. The
  // checks until then are EXPECT, which carry on after a failure and still reach the clearing
  // call.
  engine::AtomicFile::SetFaultForTesting([&](const std::string& target) { return target == path; });
  std::string error;
  EXPECT_FALSE(engine::AtomicFile::Write(path, "new", &error));
  EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
  EXPECT_TRUE(engine::AtomicFile::Write(dir_ + "/other", "x")) << "only the chosen target fails";
  engine::AtomicFile::SetFaultForTesting({});
  EXPECT_EQ(engine::AtomicFile::Read(path), "old");
  EXPECT_EQ(EntriesInFolder(), 2) << "no temporary left";
}

TEST_F(AtomicFileTest, MoveAsideNeverReplacesAndFailsWithoutLosingTheFile) {
  const std::string file = dir_ + "/file";
  const std::string aside = dir_ + "/file.aside";
  ASSERT_TRUE(engine::AtomicFile::Write(file, "one"));
  ASSERT_TRUE(engine::AtomicFile::Write(aside, "taken"));
  EXPECT_FALSE(engine::AtomicFile::MoveAside(file, aside));
  EXPECT_EQ(engine::AtomicFile::Read(file), "one");
  EXPECT_EQ(engine::AtomicFile::Read(aside), "taken");

  engine::AtomicFile::SetFaultForTesting([](const std::string&) { return true; });
  EXPECT_FALSE(engine::AtomicFile::MoveAside(file, dir_ + "/file.second"));
  engine::AtomicFile::SetFaultForTesting({});
  EXPECT_EQ(engine::AtomicFile::Read(file), "one");
  EXPECT_FALSE(fs::exists(dir_ + "/file.second"));

  ASSERT_TRUE(engine::AtomicFile::MoveAside(file, dir_ + "/file.second"));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(engine::AtomicFile::Read(dir_ + "/file.second"), "one");
}

TEST_F(AtomicFileTest, StaleTemporariesGoAndEverythingElseStays) {
  // A process that has ended, and one that is still running (our parent).
  const pid_t child = ::fork();
  // _exit ends the child at once, without the exit handlers and stream flushing that this copy of
  // the test process would otherwise run.
  if (child == 0) ::_exit(0);
  // A failed fork gives -1, which waitpid would take to mean any child. The wait also reaps the
  // child: until then its id still belongs to a zombie process.
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  const auto touch = [&](const std::string& name) {
    std::ofstream(dir_ + "/" + name) << "x";
    return dir_ + "/" + name;
  };
  // With child 4242 the name ends in .tmp-4242-3: the process id, then a second number.
  const std::string dead = touch("Gamedata_1.quenza.tmp-" + std::to_string(child) + "-3");
  const std::string live = touch("Gamedata_1.quenza.tmp-" + std::to_string(::getppid()) + "-1");
  // Near misses: no suffix, a word for the numbers, one number, nothing before the suffix, and
  // three numbers.
  const std::string keepers[] = {touch("Gamedata_1.quenza"), touch("notes.tmp-draft"), touch("a.tmp-12"),
                                 touch(".tmp-5-5"), touch("b.tmp-5-5-5")};
  EXPECT_EQ(engine::AtomicFile::RemoveStaleTemporaries(dir_), 1);
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(live));
  for (const std::string& keep : keepers) EXPECT_TRUE(fs::exists(keep)) << keep;
  EXPECT_EQ(engine::AtomicFile::RemoveStaleTemporaries(dir_ + "/absent"), 0);
}

}  // namespace
