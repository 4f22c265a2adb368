// The settings panel: points per set, difficulty, music and effects levels,
// the save control and the save reset, pressed as a player presses them.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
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

// Presses the settings panel's controls and checks that the stored setting, the control on screen
// and the audio mixer agree. Tests about saving run the game twice on the same folder: the first
// run ends with its scope, and the second must read back just what was saved. The panel refreshes
// its controls from the settings when it opens, so tests let a frame pass after opening it. Two
// small tables check the conversion between points per set and slider positions without starting
// the game.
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
    Press(m.music.down);
    Press(m.music.down);
    // The two presses must add up, 0 to -10 to -20, in the setting and on the slider alike.
    EXPECT_FLOAT_EQ(run.settings().Audio_MusicLevel, -20.0f);
    EXPECT_FLOAT_EQ(m.music.bar->value(), -20.0f);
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
  // Some extra frames after the music change let the mixer settle; the comparison is a near one
  // because the level arrives through a fade.
  again.Frames(90);
  EXPECT_NEAR(Mixer("musicVol"), -20.0f, 0.01f);
  Press(again.menu().setting);
  again.Frames(1);
  EXPECT_TRUE(again.menu().pointToggles[2]->isOn());
  EXPECT_FLOAT_EQ(again.menu().music.bar->value(), -20.0f);
}

TEST_F(MenuSettings, LeavingWithoutSavingKeepsTheFileAsItWas) {
  {
    GameRun run(dir.path());
    ASSERT_TRUE(run.ReachMenu());
    Press(run.menu().setting);
    run.Frames(1);
    // The press changes only the running settings. The run then ends without the save control, so
    // the next one must not find 5.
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

// 13 and 0 are not among the five choices; they show at position 0, the place of 25.
INSTANTIATE_TEST_SUITE_P(Table, PointsPosition,
                         ::testing::Values(PointsCase{25, 0}, PointsCase{21, 1}, PointsCase{15, 2},
                                           PointsCase{11, 3}, PointsCase{5, 4}, PointsCase{13, 0},
                                           PointsCase{0, 0}),
                         [](const ::testing::TestParamInfo<PointsCase>& c) {
                           return "stored_" + std::to_string(c.param.stored);
                         });

// Positions past either end, 5 and -1 here, fall back to 25 and do not clamp to the nearest
// choice: 5 gives 25, not the 5 points of position 4.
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
  // 13 already shows at position 0, so moving the slider to 0 must still write 25 over it.
  run.settings().TotalGamePoints = 13;
  GameSettingManager& s = *run.menu().settings;
  s.point_To_Win_adjust(0.0f);
  EXPECT_EQ(run.settings().TotalGamePoints, 25);
  // The slider hands over a float that goes to the nearest position: 2.4 becomes 2, which is 15
  // points. Below, 1.6 becomes difficulty 2, which cutting off the fraction would not give.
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
  // A toggle's index is the difficulty it stands for, so just the one at the stored level may be
  // on.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(run.menu().difficultyToggles[i]->isOn(), i == stored);
  Press(run.menu().difficultyToggles[2]->GetComponent<engine::Button>());
  EXPECT_EQ(run.settings().Difficulty, 2);
  // Holds only while the stored level a fresh save starts with is not 2, the level just pressed.
  EXPECT_FALSE(run.menu().difficultyToggles[stored]->isOn());
}

TEST_F(MenuSettings, MutingAndMaximumMoveTheStoreTheMixerAndTheSlider) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  // The fade of the menu music moves the same mixer level, so it must be over before exact values
  // are compared.
  ASSERT_TRUE(run.RunUntil([] { return !SoundMger::Ins->musicChanging(); }));
  run.Frames(90);
  Press(run.menu().setting);
  run.Frames(1);
  // Off means -80 and maximum means 0. Each press must reach the setting, the slider and the mixer
  // at once.
  Press(run.menu().music.off);
  EXPECT_FLOAT_EQ(run.settings().Audio_MusicLevel, -80.0f);
  EXPECT_FLOAT_EQ(run.menu().music.bar->value(), -80.0f);
  EXPECT_FLOAT_EQ(Mixer("musicVol"), -80.0f);
  Press(run.menu().music.max);
  EXPECT_FLOAT_EQ(run.settings().Audio_MusicLevel, 0.0f);
  EXPECT_FLOAT_EQ(run.menu().music.bar->value(), 0.0f);
  // Effects: all three groups at once.
  Press(run.menu().sfx.down);
  for (const char* level : {"sfxVol", "sfx02Vol", "sfx03Vol"}) EXPECT_FLOAT_EQ(Mixer(level), -10.0f) << level;
  EXPECT_FLOAT_EQ(run.settings().Audio_SFXLevel, -10.0f);
  Press(run.menu().sfx.off);
  for (const char* level : {"sfxVol", "sfx02Vol", "sfx03Vol"}) EXPECT_FLOAT_EQ(Mixer(level), -80.0f) << level;
  // Levels stay within silence and full volume.
  Press(run.menu().sfx.down);
  // Already at -80, so another step down stays there and does not reach -90.
  EXPECT_FLOAT_EQ(run.settings().Audio_SFXLevel, -80.0f);
  Press(run.menu().sfx.max);
  // At 0 a step up must likewise change nothing.
  Press(run.menu().sfx.up);
  EXPECT_FLOAT_EQ(run.settings().Audio_SFXLevel, 0.0f);
}

// Finds a page by name under the settings canvas and gives null when there is none, so a renamed
// page has to be renamed in the tests too.
engine::GameObject* Page(GameRun& run, const char* name) {
  engine::Transform* t = run.menu().menu->settingCanvas->transform().Find(name);
  return t ? t->gameObject() : nullptr;
}

TEST_F(MenuSettings, TheSecondPageSetsSidesGraphicsTipsAndSubsAndKeepsThemAfterARestart) {
  {
    GameRun run(dir.path());
    ASSERT_TRUE(run.ReachMenu());
    MainMenuHandles& m = run.menu();
    Press(m.setting);
    run.Frames(1);
    ASSERT_TRUE(Page(run, "GamePage")->activeSelf());
    ASSERT_FALSE(Page(run, "MorePage")->activeSelf());
    Press(m.settingsMore);
    run.Frames(1);
    EXPECT_FALSE(Page(run, "GamePage")->activeSelf());
    EXPECT_TRUE(Page(run, "MorePage")->activeSelf());
    // Stored defaults: side 1 a person, side 2 the computer.
    EXPECT_TRUE(m.p1Control[0]->isOn());
    EXPECT_TRUE(m.p2Control[1]->isOn());
    // Index 0 is the person and 1 the computer, so these two presses swap the default sides.
    Press(m.p1Control[1]->GetComponent<engine::Button>());
    Press(m.p2Control[0]->GetComponent<engine::Button>());
    EXPECT_FALSE(run.settings().P1Control);
    EXPECT_TRUE(run.settings().P2Control);
    Press(m.graphicToggles[0]->GetComponent<engine::Button>());
    EXPECT_EQ(run.settings().graphic_detail, GraphicLevel::kLow);
    // A press on this toggle flips it, so it has to start on for the press to mean off.
    ASSERT_TRUE(m.tutorialToggle->isOn());
    Press(m.tutorialToggle);
    EXPECT_FALSE(run.settings().tutorial_On);
    Press(m.subsRuleToggle);
    EXPECT_FALSE(run.settings().Subs_rule);
    Press(m.save);
  }
  // The five choices differ from the defaults or are named outright, so finding them here shows
  // they were read from the save.
  GameRun again(dir.path());
  ASSERT_TRUE(again.ReachMenu());
  EXPECT_FALSE(again.settings().P1Control);
  EXPECT_TRUE(again.settings().P2Control);
  EXPECT_EQ(again.settings().graphic_detail, GraphicLevel::kLow);
  EXPECT_FALSE(again.settings().tutorial_On);
  EXPECT_FALSE(again.settings().Subs_rule);
  // Every opening starts on the first page; the second shows what is stored.
  Press(again.menu().setting);
  again.Frames(1);
  EXPECT_TRUE(Page(again, "GamePage")->activeSelf());
  Press(again.menu().settingsMore);
  again.Frames(1);
  EXPECT_TRUE(again.menu().p1Control[1]->isOn());
  EXPECT_FALSE(again.menu().p1Control[0]->isOn());
  EXPECT_TRUE(again.menu().p2Control[0]->isOn());
  EXPECT_TRUE(again.menu().graphicToggles[0]->isOn());
  EXPECT_FALSE(again.menu().tutorialToggle->isOn());
  EXPECT_FALSE(again.menu().subsRuleToggle->isOn());
}

TEST_F(MenuSettings, TheControlTogglesFollowASettingChangedWhileThePanelWasClosed) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  Press(run.menu().setting);
  run.Frames(1);
  Press(run.menu().settingsMore);
  EXPECT_TRUE(run.menu().p1Control[0]->isOn());
  Press(run.menu().save);
  // Written past the toggles while the panel is closed; they can be right afterwards only if
  // opening the panel reads the setting again.
  run.settings().P1Control = false;  // as a match's controller choice leaves it
  Press(run.menu().setting);
  run.Frames(1);
  Press(run.menu().settingsMore);
  EXPECT_FALSE(run.menu().p1Control[0]->isOn());
  EXPECT_TRUE(run.menu().p1Control[1]->isOn());
}

TEST_F(MenuSettings, ResetAsksFirstThenCountsDownAndEndsTheGame) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  // A balance unlike the 1000 of a reset save, so a wipe that came too early would show.
  SaveManager::Ins->State().Point = 40;
  Press(run.menu().setting);
  run.Frames(1);
  Press(run.menu().reset);
  EXPECT_EQ(SaveManager::Ins->State().Point, 40) << "one tap must not wipe the progress";
  Press(run.menu().resetCancel);
  EXPECT_EQ(SaveManager::Ins->State().Point, 40);
  Press(run.menu().reset);
  Press(run.menu().resetConfirm);
  // The progress is reset as soon as it is confirmed, before the countdown starts.
  EXPECT_EQ(SaveManager::Ins->State().Point, 1000);
  run.Frames(1);
  EXPECT_TRUE(run.InfoShown());
  EXPECT_EQ(run.InfoText(), "Reset Completed.\n Please Restart:  5");
  // The message has no back button during the countdown, so the player cannot close it and play
  // on.
  EXPECT_FALSE(InfoPanelController::Ins->ButtonBack->activeSelf());
  // Sixty frames are one second, which takes the count from 5 to 4.
  run.Frames(60);
  EXPECT_EQ(run.InfoText(), "Reset Completed.\n Please Restart:  4");
  EXPECT_FALSE(engine::Application::QuitRequested());
  // The four seconds left, with two frames to spare, after which the game must have asked to quit.
  run.Frames(4 * 60 + 2);
  EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
}  // namespace game
