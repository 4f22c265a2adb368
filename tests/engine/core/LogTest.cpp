// The log never stops the game: a file that cannot be opened is refused, and
// one that fails while written (a full disk) is told once, then left alone.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {

TEST(LogTest, AFileThatCannotBeOpenedIsRefused) {
  testkit::TempFolder folder;
  // A folder where the file should be.
  EXPECT_FALSE(engine::Log::Open(folder.path()));
  EXPECT_FALSE(engine::Log::IsOpen());
  engine::Log::Info("goes nowhere {}", 1);
}

TEST(LogTest, AFailedWriteIsToldOnceAndTheLogStops) {
  ASSERT_TRUE(engine::Log::Open("/dev/full"));
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 20; ++i) engine::Log::Info("line {}", i);
  const std::string told = ::testing::internal::GetCapturedStderr();
  engine::Log::Close();
  EXPECT_EQ(told.find("quenza: the log /dev/full can no longer be written"), 0u) << told;
  EXPECT_EQ(told.find("quenza:", 1), std::string::npos) << "told more than once: " << told;
  EXPECT_FALSE(engine::Log::IsOpen());
}

TEST(LogTest, AWritableFileTakesTheLines) {
  testkit::TempFolder folder;
  const std::string path = folder.path() + "/quenza.log";
  ASSERT_TRUE(engine::Log::Open(path));
  engine::Log::Info("hello {}", 42);
  engine::Log::Close();
  EXPECT_NE(testkit::ReadText(path).find("[info] hello 42"), std::string::npos);
}

}  // namespace
