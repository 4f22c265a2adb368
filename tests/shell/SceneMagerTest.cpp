// The scene manager on its own: loads behind the cover with their progress,
// one additive load at a time, the mode-logo animation and the rotation
// permissions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/anim/Animation.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "scenes/StartupScene.h"
#include "shell/SceneMager.h"
#include "support/RunFrames.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace game {
namespace {

// A headless application with a fixed seed, two loadable scenes and the manager under test. Loads
// advance with the frames, so a test asks for something, calls Frames and then looks at the
// result.
class SceneMagerTest : public ::testing::Test {
 protected:
  static engine::ApplicationOptions Headless() {
    engine::ApplicationOptions o;
    o.headless = true;
    o.seed = 3;
    return o;
  }
  SceneMagerTest() : app(Headless()) {
    for (const char* name : {"A", "B"})
      app.world().scenes().Register(name, [](engine::Scene&) { engine::GameObject::Create("content"); });
    manager = BuildSceneCover();
    // Keeps the cover and its manager out of the scenes being swapped, so the manager pointer
    // outlives the unloading of a scene.
    app.world().scenes().DontDestroyOnLoad(manager->gameObject());
    // Gets the manager's first frame over with before a test begins.
    Frames(1);
  }
  void Frames(int n) { testkit::RunFrames(app.world(), n); }
  bool Loaded(const char* name) { return app.world().scenes().GetSceneByName(name) != nullptr; }

  engine::Application app;
  SceneMager* manager = nullptr;
};

TEST_F(SceneMagerTest, AProgressOfNinetyPercentShowsAsAFullBar) {
  manager->Load_addScene("A");
  std::vector<float> shown;
  // The limit of ten frames turns a load that never completes into a failed assertion instead of
  // an endless loop.
  for (int i = 0; i < 10 && !manager->LoadCompleted; ++i) {
    Frames(1);
    // Sampled while the bar is visible, so a frame that has already hidden it adds no value.
    if (manager->slider->gameObject()->activeSelf()) shown.push_back(manager->slider->value());
  }
  ASSERT_TRUE(manager->LoadCompleted);
  EXPECT_TRUE(Loaded("A"));
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_EQ(shown.back(), 1.0f);
  // Values from 0.9 up to just under 1 are rejected: a load waiting at 0.9 has to be drawn as 1.
  for (float p : shown) EXPECT_TRUE(p < 0.9f || p == 1.0f) << p;
  // Done: the bar goes, the cover fades from opaque.
  EXPECT_FALSE(manager->slider->gameObject()->activeSelf());
  EXPECT_GT(manager->coverAlpha(), 0.5f);
}

TEST_F(SceneMagerTest, ASecondAdditiveLoadWhileOneRunsIsRefused) {
  const testkit::TempFolder folder("quenza-scenemager");
  ASSERT_TRUE(folder.made());
  const std::string logPath = (folder / "scenemager.log").string();
  engine::Log::Open(logPath);
  manager->Load_addScene("A");
  // Asks for A to be replaced by B before a single frame has run, so the load of A is still under
  // way.
  manager->UnloadScene("A", "B");
  // Long enough for a load to finish, as the second round below shows, so a missing B was refused
  // and is not merely late.
  Frames(20);
  // Closed before it is read back, so the message is in the file and not in a buffer.
  engine::Log::Close();
  EXPECT_TRUE(Loaded("A"));
  EXPECT_FALSE(Loaded("B"));
  EXPECT_NE(testkit::ReadText(logPath).find("Scene Still Loading"), std::string::npos);
  // Once the first is done, the next one goes through and replaces it.
  manager->UnloadScene("A", "B");
  Frames(20);
  EXPECT_TRUE(Loaded("B"));
  EXPECT_FALSE(Loaded("A"));
}

TEST_F(SceneMagerTest, TheLoadingBallTurnsWhileALoadRuns) {
  const float before = manager->ball_rotationZ;
  manager->Load_addScene("A");
  Frames(2);
  EXPECT_NE(manager->ball_rotationZ, before);
}

TEST_F(SceneMagerTest, TheLogoAnimationShowsTheModesLogoAndColours) {
  engine::GameObject* holder = engine::GameObject::Create("DataList");
  auto* data = holder->AddComponent<DataList>();
  data->gameData = std::make_shared<GameData>();
  // Set before the animation is started, because the logo and the line colours follow the game
  // mode.
  data->gameData->gameMode = GameMode::Cup;
  manager->Fade_Anim_play();
  Frames(1);
  EXPECT_EQ(manager->FadeLogo->sprite(), manager->Cup_Logo);
  const auto& cup = manager->palettes[SceneMager::kCup];
  for (auto& line : manager->FadeLines)
    EXPECT_NE(std::find(cup.begin(), cup.end(), line->color()), cup.end());
  EXPECT_TRUE(manager->Fade_Anim->activeSelf());
  // By now the animation has run out and hidden its object without a call from here, which also
  // leaves the second play a fresh start.
  Frames(120);
  EXPECT_FALSE(manager->Fade_Anim->activeSelf());
  // Any mode without a logo of its own shows the challenge logo.
  data->gameData->gameMode = GameMode::Challenge;
  manager->Fade_Anim_play();
  Frames(1);
  EXPECT_EQ(manager->FadeLogo->sprite(), manager->Challenge_Logo);
}

// Does not use the fixture, whose constructor already runs a frame and would hide the state before
// it.
TEST(SceneMagerSleep, TheDisplayStaysAwakeOnceTheSceneManagerRuns) {
  // The flag is static and outlives the application, so it is cleared here for a known start and
  // again at the end for the tests that follow.
  engine::Screen::SetNeverSleep(false);
  {
    engine::ApplicationOptions o;
    o.headless = true;
    engine::Application app(o);
    BuildSceneCover();
    EXPECT_FALSE(engine::Screen::neverSleeps()) << "before its first frame";
    testkit::RunFrames(app.world(), 1);
    EXPECT_TRUE(engine::Screen::neverSleeps());
  }
  engine::Screen::SetNeverSleep(false);
}

TEST_F(SceneMagerTest, AutomaticRotationAllowsEveryOrientation) {
  // Automatic comes first so that the permissions are seen to go from true to false; starting with
  // Landscape could pass on values that were never touched.
  manager->Screen_Rotation(ScreenRotation::AutoRotation);
  for (bool allowed : manager->autorotate) EXPECT_TRUE(allowed);
  manager->Screen_Rotation(ScreenRotation::Landscape);
  for (bool allowed : manager->autorotate) EXPECT_FALSE(allowed);
  EXPECT_EQ(manager->requestedRotation, ScreenRotation::Landscape);
  // The match's screens ask through the rotator slot: the same manager.
  ASSERT_EQ(ScreenRotator::Ins, manager);
  ScreenRotator::Ins->Screen_Rotation(ScreenRotation::AutoRotation);
  EXPECT_EQ(manager->requestedRotation, ScreenRotation::AutoRotation);
}

}  // namespace
}  // namespace game
