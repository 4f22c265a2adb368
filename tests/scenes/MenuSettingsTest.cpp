// The settings panel: points per set, difficulty, music and effects levels,
// the save control and the save reset, pressed as a player presses them.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "shell/GameSettingManager.h"
#include "shell/MainMenu.h"
#include "shell/SetAudioLevels.h"
#include "tests/scenes/MenuTestKit.h"

namespace game {
namespace {

using menutest::GameRun;
using menutest::Press;

float Mixer(const char* level) {
  float v = 1.0f;
  EXPECT_TRUE(SoundMger::Ins->mainMixer.GetFloat(level, v));
  return v;
}

class MenuSettings : public menutest::InDataFolder {};

TEST_F(MenuSettings, PointsAndMusicLevelAreKeptAfterARestart) {
  {
    GameRun run(dir.path());
    ASSERT_TRUE(run.ReachMenu());
    Press(run.menu().setting);
    run.Frames(1);
    MainMenuHandles& m = run.menu();
    Press(m.pointToggles[2]->GetComponent<engine::Button>());  // 15
    EXPECT_EQ(run.settings().TotalGamePoints, 15);
    EXPECT_TRUE(m.pointToggles[2]->isOn());
    EXPECT_FALSE(m.pointToggles[3]->isOn());
    Press(m.musicDown);
    Press(m.musicDown);
    EXPECT_FLOAT_EQ(run.settings().Audio_MusicLevel, -20.0f);
    EXPECT_FLOAT_EQ(m.musicBar->value(), -20.0f);
    Press(m.save);
    // The save control closes the panel.
    EXPECT_TRUE(run.menu().menu->MainMenuCanvas->activeSelf());
    EXPECT_FALSE(run.menu().menu->settingCanvas->activeSelf());
  }
  GameRun again(dir.path());
  ASSERT_TRUE(again.ReachMenu());
  EXPECT_EQ(again.settings().TotalGamePoints, 15);
  EXPECT_FLOAT_EQ(again.settings().Audio_MusicLevel, -20.0f);
  // The mixer holds the level once the menu music has faded in.
  ASSERT_TRUE(again.RunUntil([] { return !SoundMger::Ins->musicChanging(); }));
  again.Frames(90);
  EXPECT_NEAR(Mixer("musicVol"), -20.0f, 0.01f);
  Press(again.menu().setting);
  again.Frames(1);
  EXPECT_TRUE(again.menu().pointToggles[2]->isOn());
  EXPECT_FLOAT_EQ(again.menu().musicBar->value(), -20.0f);
}

TEST_F(MenuSettings, LeavingWithoutSavingKeepsTheFileAsItWas) {
  {
    GameRun run(dir.path());
    ASSERT_TRUE(run.ReachMenu());
    Press(run.menu().setting);
    run.Frames(1);
    Press(run.menu().pointToggles[4]->GetComponent<engine::Button>());  // 5, not saved
  }
  GameRun again(dir.path());
  ASSERT_TRUE(again.ReachMenu());
  EXPECT_NE(again.settings().TotalGamePoints, 5);
}

struct PointsCase {
  int stored;
  int position;
};

class PointsPosition : public ::testing::TestWithParam<PointsCase> {};

TEST_P(PointsPosition, StoredPointsShowTheirSliderPosition) {
  EXPECT_EQ(PointsPerSet::PositionOf(GetParam().stored), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Table, PointsPosition,
                         ::testing::Values(PointsCase{25, 0}, PointsCase{21, 1}, PointsCase{15, 2},
                                           PointsCase{11, 3}, PointsCase{5, 4}, PointsCase{13, 0},
                                           PointsCase{0, 0}),
                         [](const ::testing::TestParamInfo<PointsCase>& c) {
                           return "stored_" + std::to_string(c.param.stored);
                         });

TEST(PointsPerSetTable, EveryOtherPositionGives25) {
  EXPECT_EQ(PointsPerSet::AtPosition(0), 25);
  EXPECT_EQ(PointsPerSet::AtPosition(3), 11);
  EXPECT_EQ(PointsPerSet::AtPosition(4), 5);
  EXPECT_EQ(PointsPerSet::AtPosition(5), 25);
  EXPECT_EQ(PointsPerSet::AtPosition(-1), 25);
}

TEST_F(MenuSettings, TheSliderStoresThePointsOfItsPosition) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  run.settings().TotalGamePoints = 13;
  GameSettingManager& s = *run.menu().settings;
  s.point_To_Win_adjust(0.0f);
  EXPECT_EQ(run.settings().TotalGamePoints, 25);
  s.point_To_Win_adjust(2.4f);
  EXPECT_EQ(run.settings().TotalGamePoints, 15);
  s.difficulty_adjust(1.6f);
  EXPECT_EQ(run.settings().Difficulty, 2);
}

TEST_F(MenuSettings, DifficultyTogglesReflectAndStoreTheLevel) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  const int stored = run.settings().Difficulty;
  Press(run.menu().setting);
  run.Frames(1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(run.menu().difficultyToggles[i]->isOn(), i == stored);
  Press(run.menu().difficultyToggles[2]->GetComponent<engine::Button>());
  EXPECT_EQ(run.settings().Difficulty, 2);
  EXPECT_FALSE(run.menu().difficultyToggles[stored]->isOn());
}

TEST_F(MenuSettings, MutingAndMaximumMoveTheStoreTheMixerAndTheSlider) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  ASSERT_TRUE(run.RunUntil([] { return !SoundMger::Ins->musicChanging(); }));
  run.Frames(90);
  SetAudioLevels& audio = *run.menu().audio;
  Press(run.menu().setting);
  run.Frames(1);
  Press(run.menu().musicOff);
  EXPECT_FLOAT_EQ(run.settings().Audio_MusicLevel, -80.0f);
  EXPECT_FLOAT_EQ(run.menu().musicBar->value(), -80.0f);
  EXPECT_FLOAT_EQ(Mixer("musicVol"), -80.0f);
  audio.MaxMusicLevel();
  EXPECT_FLOAT_EQ(run.settings().Audio_MusicLevel, 0.0f);
  EXPECT_FLOAT_EQ(run.menu().musicBar->value(), 0.0f);
  // Effects: all three groups at once.
  Press(run.menu().sfxDown);
  for (const char* level : {"sfxVol", "sfx02Vol", "sfx03Vol"}) EXPECT_FLOAT_EQ(Mixer(level), -10.0f) << level;
  EXPECT_FLOAT_EQ(run.settings().Audio_SFXLevel, -10.0f);
  Press(run.menu().sfxOff);
  for (const char* level : {"sfxVol", "sfx02Vol", "sfx03Vol"}) EXPECT_FLOAT_EQ(Mixer(level), -80.0f) << level;
  // Levels stay within silence and full volume.
  Press(run.menu().sfxDown);
  EXPECT_FLOAT_EQ(run.settings().Audio_SFXLevel, -80.0f);
  audio.MaxSfxLevel();
  Press(run.menu().sfxUp);
  EXPECT_FLOAT_EQ(run.settings().Audio_SFXLevel, 0.0f);
}

TEST_F(MenuSettings, ResetAsksFirstThenCountsDownAndEndsTheGame) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  SaveManager::Ins->State().Point = 40;
  Press(run.menu().setting);
  run.Frames(1);
  Press(run.menu().reset);
  EXPECT_EQ(SaveManager::Ins->State().Point, 40) << "one tap must not wipe the progress";
  Press(run.menu().resetCancel);
  EXPECT_EQ(SaveManager::Ins->State().Point, 40);
  Press(run.menu().reset);
  Press(run.menu().resetConfirm);
  EXPECT_EQ(SaveManager::Ins->State().Point, 1000);
  run.Frames(1);
  EXPECT_TRUE(run.InfoShown());
  EXPECT_EQ(run.InfoText(), "Reset Completed.\n Please Restart:  5");
  EXPECT_FALSE(InfoPanelController::Ins->ButtonBack->activeSelf());
  run.Frames(60);
  EXPECT_EQ(run.InfoText(), "Reset Completed.\n Please Restart:  4");
  EXPECT_FALSE(engine::Application::QuitRequested());
  run.Frames(4 * 60 + 2);
  EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
}  // namespace game
