#pragma once
// A whole run of the game in the test process: boots into a data folder of
// its own, runs headless frames until a condition holds, and reads what a
// player would see (which scenes are loaded, which panels show).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "save/SaveManager.h"
#include "scenes/GameBoot.h"
#include "scenes/MainMenuScene.h"
#include "services/InfoPanelController.h"
#include "services/SceneNames.h"
#include "services/SoundMger.h"
#include "shell/CloudSave.h"
#include "shell/SceneMager.h"
#include "support/RunFrames.h"
#include "support/TempFolder.h"

namespace menutest {

// A test that runs the game in a data folder of its own.
class InDataFolder : public ::testing::Test {
 protected:
  testkit::TempFolder dir{"quenza-menus"};
};

// One run of the game: boot, frames, the scenes as the player has them.
class GameRun {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit GameRun(const std::string& dataDir, game::BootOptions boot = {}) {
    previousDataDir_ = engine::DataFolder::persistentDataPath();
    engine::DataFolder::SetPersistentDataPath(dataDir);
    engine::ApplicationOptions o;
    o.headless = true;
    o.seed = 7;
    app_ = std::make_unique<engine::Application>(o);
    std::string error;
    booted_ = game::Boot(*app_, boot, &error);
    EXPECT_TRUE(booted_) << error;
    // The start-up scene is built at the first frame's scene step.
    Frames(1);
    // Named clips, so the music a scene starts can be read back.
    if (game::SoundMger::Ins) game::SoundMger::Ins->background_music = {"menu", "match", "reward"};
  }
  ~GameRun() {
    app_.reset();
    engine::Time::timeScale = 1.0f;
    engine::DataFolder::SetPersistentDataPath(previousDataDir_);
  }

  void Frames(int n) { testkit::RunFrames(app_->world(), n); }
  // Frames until `done` holds; false when it never did within `maxSeconds` of frames.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds = 30.0) {
    return testkit::RunUntil(app_->world(), done, static_cast<int>(maxSeconds / kFrame));
  }

  engine::SceneManager& scenes() { return app_->world().scenes(); }
  std::vector<std::string> LoadedScenes() {
    std::vector<std::string> names;
    for (int i = 0; i < scenes().sceneCount(); ++i) names.push_back(scenes().GetSceneAt(i)->name());
    return names;
  }
  bool Loaded(const char* name) { return scenes().GetSceneByName(name) != nullptr; }

  // The menu is there and its loading page has closed.
  bool MenuReady() {
    game::MainMenuScene* menu = game::MainMenuScene::Instance;
    if (!menu || !menu->handles.loading) return false;
    const engine::GameObject* page = menu->handles.loading->LoadingPage.Get();
    return page && !page->activeSelf() && game::SceneMager::Ins && game::SceneMager::Ins->LoadCompleted;
  }
  bool ReachMenu() {
    return RunUntil([this] { return MenuReady(); });
  }
  game::MainMenuHandles& menu() { return game::MainMenuScene::Instance->handles; }

  game::GameData& settings() { return *game::DataList::Instance->gameData; }
  std::string InfoText() {
    game::InfoPanelController* info = game::InfoPanelController::Ins;
    return info && info->infoText ? info->infoText->text() : std::string();
  }
  bool InfoShown() {
    game::InfoPanelController* info = game::InfoPanelController::Ins;
    return info && info->panel && info->panel->activeSelf();
  }

  engine::Application& app() { return *app_; }
  bool booted() const { return booted_; }

 private:
  std::string previousDataDir_;
  std::unique_ptr<engine::Application> app_;
  bool booted_ = false;
};

// Presses a button as a tap would; fails the test when it cannot be pressed.
inline void Press(engine::Button* button) {
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isActiveAndEnabled()) << button->gameObject()->name() << " is not showing";
  ASSERT_TRUE(button->Click()) << button->gameObject()->name() << " did not take the press";
}

// Taps a check box as a finger would.
inline void Press(engine::Toggle* toggle) {
  ASSERT_NE(toggle, nullptr);
  ASSERT_TRUE(toggle->isActiveAndEnabled()) << toggle->gameObject()->name() << " is not showing";
  engine::PointerEventData tap;
  toggle->OnPointerClick(tap);
}

}  // namespace menutest
