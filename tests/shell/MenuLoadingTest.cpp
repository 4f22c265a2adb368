// The menu's loading page and the scene-loaded listener, each on its own.
#include <gtest/gtest.h>

#include <string>

#include "data/DataList.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "scenes/StartupScene.h"
#include "services/SceneNames.h"
#include "services/SoundMger.h"
#include "shell/CloudSave.h"
#include "shell/ResetMainMenu.h"
#include "support/RunFrames.h"

namespace game {
namespace {

engine::ApplicationOptions Headless() {
  engine::ApplicationOptions o;
  o.headless = true;
  return o;
}

TEST(CloudSaveTest, MessagesShowForFiveSecondsAndAreAllKept) {
  engine::Application app(Headless());
  engine::GameObject* root = engine::GameObject::Create("CloudSave");
  root->SetActive(false);
  auto* page = root->AddComponent<CloudSave>();
  engine::GameObject* board = engine::GameObject::Create("info_board", &root->transform());
  page->info_board = board;
  page->debugText = board->AddComponent<engine::Text>();
  page->alldebugText = engine::GameObject::Create("all", &root->transform())->AddComponent<engine::Text>();
  page->LoadingPage = engine::GameObject::Create("LoadingPage", &root->transform());
  page->LoadingPage->SetActive(false);
  root->SetActive(true);
  // Shown as soon as the page wakes, the board hidden until a message comes.
  EXPECT_TRUE(page->LoadingPage->activeSelf());
  EXPECT_FALSE(board->activeSelf());
  testkit::RunFrames(app.world(), 1);  // its first frame posts "Loading..."
  EXPECT_TRUE(board->activeSelf());
  EXPECT_EQ(page->debugText->text(), "Loading...");
  testkit::RunFrames(app.world(), 120);
  page->AfterLoad();
  EXPECT_FALSE(page->LoadingPage->activeSelf());
  EXPECT_EQ(page->debugText->text(), "Load Completed");
  EXPECT_EQ(page->alldebugText->text(), "Loading...\nLoad Completed\n");
  // Each message keeps the board up for its own five seconds.
  testkit::RunFrames(app.world(), 4 * 60);
  EXPECT_TRUE(board->activeSelf());
  testkit::RunFrames(app.world(), 62);
  EXPECT_FALSE(board->activeSelf());
}

TEST(ResetMainMenuTest, EachSceneStartsItsMusic) {
  engine::Application app(Headless());
  engine::SceneManager& scenes = app.world().scenes();
  for (const char* name : {SceneNames::kMainMenu, SceneNames::kStage, SceneNames::kReward, "Other"})
    scenes.Register(name, [](engine::Scene&) {});
  engine::GameObject* sound = engine::GameObject::Create("Sound");
  auto* mger = sound->AddComponent<SoundMger>();
  mger->background_music = {"menu", "match", "reward"};
  BuildSceneCover();
  engine::GameObject::Create("ResetMainMenu")->AddComponent<ResetMainMenu>();
  struct Case {
    const char* scene;
    const char* music;
  };
  for (const Case& c : {Case{SceneNames::kReward, "reward"}, Case{SceneNames::kStage, "match"},
                        Case{SceneNames::kMainMenu, "menu"}, Case{"Other", "menu"}}) {
    scenes.LoadScene(c.scene, engine::LoadSceneMode::Additive);
    testkit::RunFrames(app.world(), 1);  // loads happen at the frame's scene step
    testkit::RunUntil(
        app.world(), [&] { return !mger->musicChanging(); }, 600);
    EXPECT_EQ(mger->musicSource.clip, c.music) << c.scene;
    // The match scene, added, becomes the active one: its objects go with it.
    if (std::string(c.scene) == SceneNames::kStage) {
      EXPECT_EQ(scenes.GetActiveScene()->name(), SceneNames::kStage);
    }
  }
}

// A match opened straight from the command line never shows the menu's
// settings panel; the saved levels hold there all the same, through the
// music's fade in.
TEST(ResetMainMenuTest, TheSavedLevelsHoldInAMatchReachedWithoutTheMenu) {
  engine::Application app(Headless());
  engine::SceneManager& scenes = app.world().scenes();
  scenes.Register(SceneNames::kStage, [](engine::Scene&) {});
  auto* data = engine::GameObject::Create("DataList")->AddComponent<DataList>();
  data->gameData = std::make_shared<GameData>();
  data->gameData->Audio_MusicLevel = -20.0f;
  data->gameData->Audio_SFXLevel = -30.0f;
  auto* mger = engine::GameObject::Create("Sound")->AddComponent<SoundMger>();
  mger->background_music = {"menu", "match", "reward"};
  BuildSceneCover();
  engine::GameObject::Create("ResetMainMenu")->AddComponent<ResetMainMenu>();

  scenes.LoadScene(SceneNames::kStage, engine::LoadSceneMode::Additive);
  testkit::RunFrames(app.world(), 1);
  ASSERT_TRUE(mger->musicChanging());
  testkit::RunUntil(
      app.world(), [&] { return !mger->musicChanging() && !mger->mainMixer.transitioning(); }, 600);
  EXPECT_EQ(mger->musicSource.clip, "match");
  float level = 0.0f;
  ASSERT_TRUE(mger->mainMixer.GetFloat("musicVol", level));
  EXPECT_FLOAT_EQ(level, -20.0f);
  for (const char* sfx : {"sfxVol", "sfx02Vol", "sfx03Vol"}) {
    ASSERT_TRUE(mger->mainMixer.GetFloat(sfx, level)) << sfx;
    EXPECT_FLOAT_EQ(level, -30.0f) << sfx;
  }
  // The settings record is read, not written.
  EXPECT_FLOAT_EQ(data->gameData->Audio_MusicLevel, -20.0f);
}

}  // namespace
}  // namespace game
