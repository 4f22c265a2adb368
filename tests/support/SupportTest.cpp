// The shared test kit keeps its word: a fresh folder for each, gone with its
// owner; frames counted as asked; a picture camera that draws into its picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/PictureCamera.h"
#include "support/RunCommand.h"
#include "support/RunFrames.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Both folders are alive at once, so their names have to differ though the tag is the same. The
// paths are copied out because the destructors run at the inner brace and only the strings are
// left to ask about afterwards.
TEST(TempFolder, EachIsNewEvenUnderOneTagAndGoesWithEverythingInIt) {
  std::string first, second;
  {
    const testkit::TempFolder a("quenza-kit"), b("quenza-kit");
    ASSERT_TRUE(a.made());
    ASSERT_TRUE(b.made());
    first = a.path();
    second = b.path();
    EXPECT_NE(first, second) << "two tests side by side would share one";
    EXPECT_TRUE(fs::is_directory(first));
    EXPECT_EQ(fs::path(first).filename().string().rfind("quenza-kit-", 0), 0u) << first;
    fs::create_directories(a / "inner");
    // The unnamed stream closes at the end of this statement, so the file is written before the
    // folder goes. With a file two levels down, only a recursive removal can pass.
    std::ofstream(a / "inner" / "file.txt") << "kept until the folder goes";
  }
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(second));
}

TEST(TempFolder, AKeptFolderStays) {
  std::string kept;
  {
    testkit::TempFolder folder("quenza-kit");
    ASSERT_TRUE(folder.made());
    kept = folder.path();
    folder.Keep();
  }
  EXPECT_TRUE(fs::is_directory(kept));
  // Keep() switched off the removal in the destructor, so the test clears up after itself.
  fs::remove_all(kept);
}

TEST(RunFrames, CountsFramesSecondsAndStopsWhenTheConditionHolds) {
  engine::World world;
  // The frame count is shared by the whole process, so the test counts from where it stands now.
  const std::int64_t start = engine::Time::frameCount;
  const auto ran = [&] { return engine::Time::frameCount - start; };
  testkit::RunFrames(world, 7);
  EXPECT_EQ(ran(), 7);
  testkit::RunSeconds(world, 0.5f);
  // 0.5 s * 60 + 0.5 is 30.5, cut to 30 frames, on top of the 7 before.
  EXPECT_EQ(ran(), 7 + 30);
  // Asked before each frame: a condition already true runs none.
  EXPECT_TRUE(testkit::RunUntil(
      world, [] { return true; }, 100));
  EXPECT_EQ(ran(), 37);
  EXPECT_TRUE(testkit::RunUntil(
      world, [&] { return ran() >= 40; }, 100));
  // The condition is asked at 37, 38 and 39, each followed by a frame, and holds at 40.
  EXPECT_EQ(ran(), 40);
  // One that never holds ends at the limit, and says so.
  EXPECT_FALSE(testkit::RunUntil(
      world, [] { return false; }, 12));
  EXPECT_EQ(ran(), 52);
}

TEST(PictureCamera, LooksWhereAskedAndDrawsIntoItsPicture) {
  engine::World world;
  engine::Camera* aimed = testkit::CameraLookingAt("cam", {0.0f, 60.0f, -190.0f}, {0.0f, 0.0f, 0.0f});
  const glm::vec3 centre = aimed->WorldToScreenPoint({0.0f, 0.0f, 0.0f}, 720.0f, 1280.0f);
  EXPECT_NEAR(centre.x, 360.0f, 0.5f);
  EXPECT_NEAR(centre.y, 640.0f, 0.5f);
  // The view-projection puts the point it looks at in the middle of the view.
  const glm::vec4 clip =
      testkit::ViewProjection(aimed, {720.0f, 1280.0f}) * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-4f);
  EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-4f);
  // Without a camera the result is the identity matrix.
  EXPECT_EQ(testkit::ViewProjection(nullptr, {720.0f, 1280.0f}), glm::mat4(1.0f));

  const testkit::PictureCamera picture = testkit::MakePictureCamera({1.0f, 2.0f, 3.0f}, {32, 16});
  ASSERT_NE(picture.camera, nullptr);
  ASSERT_TRUE(picture.picture);
  EXPECT_EQ(picture.camera->targetTexture(), picture.picture);
  EXPECT_EQ(picture.picture->width(), 32);
  EXPECT_EQ(picture.picture->height(), 16);
  EXPECT_EQ(picture.camera->transform()->position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST(RunCommand, GivesAllThatWasPrintedAndTheExitStatus) {
  int status = 0;
  // The text sent to stderr is left out; only stdout comes back.
  EXPECT_EQ(testkit::Execute("printf 'one\\ntwo'; printf ' three' >&2; exit 3", &status), "one\ntwo");
  EXPECT_EQ(status, 3);
  // $$ is the shell's own process ID, so the shell dies by a signal and has no exit code. The
  // status still holds 3 from the call before, so -1 must have been written by this one.
  EXPECT_EQ(testkit::Execute("kill -9 $$", &status), "");
  EXPECT_EQ(status, -1) << "a command that did not exit by itself";
}

}  // namespace
