/*
 * Tests the window from two sides: by running the built program through a command line and judging
 * its exit status and output, and by driving SdlWindow and Application directly in this process.
 * The program runs cover screenshots, a missing GL context and bad options; the direct tests cover
 * quitting and frame pacing. Tests that need a real GL context skip where none can be made.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Assets.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int status = -1;
  std::string output;  // stdout and stderr
};

// The environment setting stands before the program name, so it holds for that one command only.
// Error output is folded into the same text, which lets the tests search both streams at once.
ProgramRun Quenza(const std::string& env, const std::string& args) {
  const std::string command = env + " " + QUENZA_BINARY + " " + args + " 2>&1";
  ProgramRun run;
  run.output = testkit::Execute(command, &run.status);
  return run;
}

class WindowRunTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.made()); }
  // Points the program at a data folder inside the test's own temporary folder.
  std::string DataDir() const { return "--data-dir " + (dir_ / "data").string(); }
  testkit::TempFolder dir_{"quenza-window"};
};

TEST_F(WindowRunTest, ScreenshotWritesAPictureOfTheWindowAndExits) {
  const std::string png = (dir_ / "shot.png").string();
  const ProgramRun run =
      Quenza("SDL_VIDEODRIVER=offscreen", "--size 90x160 --screenshot " + png + " --after 0.1 " + DataDir());
  // Has to come before the status check: without a GL context the program exits with 1, which
  // would count as a failure instead of a skip.
  if (run.output.find("OpenGL ES 3.0 context") != std::string::npos) GTEST_SKIP() << run.output;
  ASSERT_EQ(run.status, 0) << run.output;
  std::string error;
  engine::TexturePtr picture = engine::LoadTextureFile(png, &error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width(), 90);
  EXPECT_EQ(picture->height(), 160);
}

TEST_F(WindowRunTest, NoGlContextIsOneClearLineAndExitOneWhileHeadlessStillRuns) {
  // SDL's dummy driver has no GL at all.
  const ProgramRun windowed = Quenza("SDL_VIDEODRIVER=dummy", DataDir());
  EXPECT_EQ(windowed.status, 1) << windowed.output;
  EXPECT_NE(windowed.output.find("quenza: cannot create an OpenGL ES 3.0 context"), std::string::npos)
      << windowed.output;
  EXPECT_NE(windowed.output.find("--headless"), std::string::npos) << windowed.output;
  // Same driver as above, so the only thing that makes this run succeed is that headless mode
  // needs no window.
  const ProgramRun headless = Quenza("SDL_VIDEODRIVER=dummy", "--headless --frames 5 " + DataDir());
  EXPECT_EQ(headless.status, 0) << headless.output;
}

struct UsageCase {
  const char* name;
  const char* args;
};

class WindowUsageTest : public WindowRunTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(WindowUsageTest, BadWindowOptionsAreUsageErrors) {
  // The dummy driver cannot give a context, so a windowed run whose bad option slipped through
  // would end with 1. Status 2 shows the options were refused first.
  const ProgramRun run = Quenza("SDL_VIDEODRIVER=dummy", std::string(GetParam().args) + " " + DataDir());
  EXPECT_EQ(run.status, 2) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowUsageTest,
    ::testing::Values(UsageCase{"SizeWithoutHeight", "--size 720x"}, UsageCase{"SizeTooSmall", "--size 8x8"},
                      UsageCase{"SizeNotNumbers", "--size wide"}, UsageCase{"FpsZero", "--fps 0"},
                      UsageCase{"AfterWithoutScreenshot", "--after 2"},
                      UsageCase{"ScreenshotWhenHeadless", "--headless --screenshot a.png"}),
    [](const ::testing::TestParamInfo<UsageCase>& param) { return std::string(param.param.name); });

TEST(SdlWindowTest, QuitEventEndsTheRunBeforeAnotherFrame) {
  // The last argument 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::WindowSettings settings;
  settings.width = 32;
  settings.height = 48;
  settings.samples = 0;
  std::string error;
  auto window = engine::SdlWindow::Open(settings, &error);
  if (!window) GTEST_SKIP() << error;
  // The window is asked directly here because it is moved into the systems below; after that it is
  // reached through app.window().
  EXPECT_EQ(window->size(), glm::ivec2(32, 48));
  EXPECT_FALSE(window->landscape());
  EXPECT_GE(window->dpiScale(), 1.0f);
  engine::ApplicationSystems systems;
  systems.window = std::move(window);
  engine::Application app(engine::ApplicationOptions{}, std::move(systems));
  EXPECT_TRUE(app.RunFrame());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // SDL returns 1 when the event was queued and 0 when a filter dropped it.
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_FALSE(app.RunFrame());
  // Still 1: the call that saw the quit event returned false without counting a frame.
  EXPECT_EQ(app.framesRun(), 1);
  EXPECT_TRUE(app.window().quitRequested());
  EXPECT_EQ(app.Run(), 0);
}

TEST(SdlWindowTest, FramesAreHeldToTheCap) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::WindowSettings settings;
  settings.width = 16;
  settings.height = 16;
  settings.samples = 0;
  settings.maxFps = 50;
  std::string error;
  auto window = engine::SdlWindow::Open(settings, &error);
  if (!window) GTEST_SKIP() << error;
  // The cap may come out lower than the 50 asked for, so the time check at the end uses the
  // window's own figure.
  EXPECT_LE(window->frameCap(), 50);
  EXPECT_GT(window->frameCap(), 0);
  // The pacing waits out each frame, so real frames last at least 1/cap.
  window->NextFrameSeconds();
  // This first reading and present are left out of the total, so the time spent opening the window
  // does not count as a frame.
  window->Present();
  float total = 0.0f;
  for (int i = 0; i < 5; ++i) {
    window->Present();
    const float dt = window->NextFrameSeconds();
    total += dt;
  }
  // At a cap of 50, five frames take 0.1 s, and a tenth is allowed for timer error, leaving 0.09
  // s. There is no upper bound, so a slow machine still passes.
  EXPECT_GE(total, 5.0f / static_cast<float>(window->frameCap()) * 0.9f);
}

}  // namespace
