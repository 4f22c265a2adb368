// The scenes from launch to the menu, into a match and back, as the player
// goes through them with the menu's own buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "match/GameScoreManager.h"
#include "scenes/PauseMenu.h"
#include "scenes/Stage1Scene.h"
#include "scenes/StartupScene.h"
#include "shell/GameManager_ToggleMenu.h"
#include "shell/SceneMager.h"
#include "team/Select_go.h"
#include "team/SpawnPlayer.h"
#include "tests/scenes/MenuTestKit.h"

namespace game {
namespace {

using menutest::GameRun;
using menutest::Press;
using Names = std::vector<std::string>;

// The tests compare these with the whole list of loaded scenes, so number and order count as well
// as names: the base scene comes first, and a scene loaded twice or left behind breaks the match.
const Names kBaseAndMenu = {SceneNames::kPreloadPlayer, SceneNames::kMainMenu};
const Names kBaseAndMatch = {SceneNames::kPreloadPlayer, SceneNames::kStage};

// The friendly match's quickest path: play, friendly match, play, and play on the versus page.
void StartFriendly(GameRun& run) {
  // An ASSERT inside Press returns from Press alone, so after a failed press the later ones are
  // still tried and the wait below runs out.
  Press(run.menu().play);
  Press(run.menu().friendlyMatch);
  Press(run.menu().friendlyPlay);
  Press(run.menu().vsPlay);
  // The scene being listed is not enough: callers go on to use Stage1Handles::Instance, and
  // LoadCompleted tells that the scene change itself has ended.
  ASSERT_TRUE(run.RunUntil([&] {
    return run.Loaded(SceneNames::kStage) && Stage1Handles::Instance && SceneMager::Ins->LoadCompleted;
  }));
}

// Gives -1 for a scene that is not loaded, which keeps it apart from a loaded scene with no
// objects.
int ObjectsIn(GameRun& run, const char* scene) {
  engine::Scene* s = run.scenes().GetSceneByName(scene);
  return s ? s->objectCount() : -1;
}

class SceneFlow : public menutest::InDataFolder {};

TEST_F(SceneFlow, LaunchShowsTheStartUpSceneThenTheBaseAndTheMenu) {
  GameRun run(dir.path());
  // GameRun has already run one frame in its constructor, and that frame builds this scene.
  EXPECT_EQ(run.LoadedScenes(), Names{SceneNames::kStartup});
  // The start-up screen waits its three seconds before anything loads.
  run.Frames(170);
  // 171 frames have gone by with the constructor's one, about 2.85 s at 60 a second, so this looks
  // just before the wait ends.
  EXPECT_EQ(run.LoadedScenes(), Names{SceneNames::kStartup});
  ASSERT_TRUE(run.ReachMenu());
  EXPECT_EQ(run.LoadedScenes(), kBaseAndMenu);
  // The menu is loaded beside the base scene without becoming the active one.
  EXPECT_EQ(run.scenes().GetActiveScene()->name(), SceneNames::kPreloadPlayer);
  // The user's team stands in the base scene, in front of the menu.
  SpawnPlayer* spawner = run.menu().spawner;
  // An empty team would let the loop below pass without checking anybody.
  ASSERT_FALSE(spawner->P1.empty());
  for (auto& body : spawner->P1) {
    ASSERT_TRUE(body);
    EXPECT_EQ(body->scene()->name(), SceneNames::kPreloadPlayer);
  }
  // The clip is read only once the change of music is over. Its name is one of those GameRun put
  // into background_music after the first frame.
  ASSERT_TRUE(run.RunUntil([] { return !SoundMger::Ins->musicChanging(); }));
  EXPECT_EQ(SoundMger::Ins->musicSource.clip, "menu");
  // Every player got her shown name.
  EXPECT_EQ(SaveManager::Ins->State().edit_name.size(), DataList::Instance->PlayerData.size());
}

TEST_F(SceneFlow, TheCoverFadesOutAndLetsTouchesThroughOnceFaint) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  SceneMager& scenes = *SceneMager::Ins;
  scenes.Fade_In_Now();
  EXPECT_FLOAT_EQ(scenes.coverAlpha(), 1.0f);
  EXPECT_TRUE(scenes.fadeGroup->blocksRaycasts);
  // Half a second, a third of the 1.5 s fade: the cover must be partly faded and still hold back
  // touches.
  run.Frames(30);
  EXPECT_GT(scenes.coverAlpha(), 0.05f);
  EXPECT_LT(scenes.coverAlpha(), 1.0f);
  EXPECT_TRUE(scenes.fadeGroup->blocksRaycasts);
  // Touches pass from an alpha of 0.05 down, before the cover is wholly gone. The 2 s limit leaves
  // room for the whole fade.
  ASSERT_TRUE(run.RunUntil([&] { return scenes.coverAlpha() <= 0.05f; }, 2.0));
  EXPECT_FALSE(scenes.fadeGroup->blocksRaycasts);
  EXPECT_FALSE(scenes.fadeGroup->interactable);
  // Gone by the fade's length (1.5 s), give or take a step.
  run.Frames(static_cast<int>((scenes.fadeDuration + 0.05f) * 60.0f));
  // An exact comparison: the fade has to end on zero, not merely near it.
  EXPECT_EQ(scenes.coverAlpha(), 0.0f);
}

TEST_F(SceneFlow, TheLoadingBallsSeamSweepsAcrossItWhileALoadRuns) {
  GameRun run(dir.path());
  // Waits only until the menu scene exists, not until its loading page has closed as ReachMenu
  // does.
  ASSERT_TRUE(run.RunUntil([] { return MainMenuScene::Instance != nullptr; }));
  SceneMager& scenes = *SceneMager::Ins;
  engine::GameObject* ball = scenes.ball_Loading.Get();
  ASSERT_NE(ball, nullptr);
  auto* look = ball->GetComponent<LoadingBallSeam>();
  ASSERT_NE(look, nullptr);
  auto* seam = look->seam->GetComponent<engine::RectTransform>();
  // While the cover fades the ball turns; the seam goes with it and stays on the ball.
  scenes.Fade_In_Now();
  // Started the wrong way round so that the first frame's position replaces both.
  float lowest = 1e9f, highest = -1e9f;
  // One frame at a time, so the limits are checked at each of the 60 positions and not just at the
  // last.
  for (int i = 0; i < 60; ++i) {
    run.Frames(1);
    const float y = seam->anchoredPosition.y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
    EXPECT_LE(std::abs(y), look->radius);
    // The drawn width must belong to this same frame's offset; LoadingBallSeamShape checks the
    // formula itself.
    EXPECT_NEAR(seam->sizeDelta.x, LoadingBallSeam::SeamWidth(y, look->radius), 1e-3f);
  }
  // A seam resting at the centre would pass both checks in the loop, so movement is checked
  // separately.
  EXPECT_GT(highest - lowest, 10.0f) << "the seam stood still";
}

// One turn of the ball, with the seam offset and width expected for a radius of 60.
struct SeamCase {
  const char* name;
  float degrees, offset, width;
};

class LoadingBallSeamShape : public ::testing::TestWithParam<SeamCase> {};

TEST_P(LoadingBallSeamShape, OffsetAndWidthFollowTheTurn) {
  const SeamCase& c = GetParam();
  const float offset = LoadingBallSeam::SeamOffset(c.degrees, 60.0f);
  EXPECT_NEAR(offset, c.offset, 1e-3f);
  EXPECT_NEAR(LoadingBallSeam::SeamWidth(offset, 60.0f), c.width, 1e-2f);
}

// The widths are chords of the circle: at offset 48, 2 * sqrt(60 * 60 - 48 * 48) = 2 * 36 = 72,
// and at the centre the full 120. ManyTurns is 810 degrees and must match 90.
INSTANTIATE_TEST_SUITE_P(Turns, LoadingBallSeamShape,
                         ::testing::Values(SeamCase{"Level", 0.0f, 0.0f, 120.0f},
                                           SeamCase{"QuarterUp", 90.0f, 48.0f, 72.0f},
                                           SeamCase{"HalfTurn", 180.0f, 0.0f, 120.0f},
                                           SeamCase{"QuarterDown", -90.0f, -48.0f, 72.0f},
                                           SeamCase{"ManyTurns", 720.0f + 90.0f, 48.0f, 72.0f}),
                         [](const ::testing::TestParamInfo<SeamCase>& p) {
                           // Becomes part of the test's name, so each must be unique and hold only
                           // letters, digits or underscores.
                           return std::string(p.param.name);
                         });

TEST(LoadingBallSeamWidth, IsNothingBeyondTheRim) {
  // Here 60 * 60 - 70 * 70 is -1300, which has no real square root, so the width must come out as
  // zero and not NaN.
  EXPECT_EQ(LoadingBallSeam::SeamWidth(70.0f, 60.0f), 0.0f);
}

TEST_F(SceneFlow, FriendlyMatchFromTheMenuAndBackThroughThePauseMenu) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  // Counted with the menu ready and the team standing in the base scene, to compare after the
  // match.
  const int baseObjects = ObjectsIn(run, SceneNames::kPreloadPlayer);
  StartFriendly(run);
  EXPECT_EQ(run.LoadedScenes(), kBaseAndMatch);
  EXPECT_EQ(run.scenes().GetActiveScene()->name(), SceneNames::kStage);
  // What the versus step wrote, and saved.
  const GameData& gd = run.settings();
  EXPECT_EQ(gd.P1_Team, 1);
  EXPECT_EQ(gd.P2_Team, 2);
  EXPECT_TRUE(gd.P1Control);
  EXPECT_FALSE(gd.P2Control);
  EXPECT_FALSE(gd.Is2playGame);
  EXPECT_EQ(gd.gameMode, GameMode::Friendy);
  EXPECT_TRUE(std::filesystem::exists(SaveManager::SettingsFilePath()));
  ASSERT_TRUE(run.RunUntil([] { return !SoundMger::Ins->musicChanging(); }));
  EXPECT_EQ(SoundMger::Ins->musicSource.clip, "match");

  ASSERT_TRUE(run.RunUntil([] { return Stage1Handles::Instance->select->teamsReady(); }));
  PauseMenuUI& pause = PauseMenuHandles::Instance->ui;
  EXPECT_FALSE(pause.menu->activeSelf());
  Press(pause.pauseButton);
  EXPECT_TRUE(pause.menu->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  // Frames keep running in a pause, but with a time scale of 0 each adds nothing, so the two times
  // must be exactly equal.
  const double gameTime = engine::Time::time;
  run.Frames(30);
  EXPECT_EQ(engine::Time::time, gameTime) << "game time runs while paused";
  Press(pause.resumeButton);
  EXPECT_FALSE(pause.menu->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 1.0f);

  // Leaves from a paused match, so the time scale of 1 checked in the menu shows that leaving
  // restores it.
  Press(pause.pauseButton);
  // The friendly match left this false; setting it by hand lets the later check show that going
  // back clears it.
  run.settings().Is2playGame = true;
  Press(pause.menuButton);
  ASSERT_TRUE(run.ReachMenu());
  EXPECT_EQ(run.LoadedScenes(), kBaseAndMenu);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_FALSE(run.settings().Is2playGame);
  EXPECT_EQ(Stage1Handles::Instance, nullptr);
  // Nothing of the match stayed behind in the base scene; the team is back.
  ASSERT_TRUE(run.RunUntil([&] { return run.menu().spawner->SpawnDone; }));
  // Team bodies count among the base scene's objects, so this must come after SpawnDone.
  EXPECT_EQ(ObjectsIn(run, SceneNames::kPreloadPlayer), baseObjects);
  ASSERT_TRUE(run.RunUntil([] { return !SoundMger::Ins->musicChanging(); }));
  EXPECT_EQ(SoundMger::Ins->musicSource.clip, "menu");
}

TEST_F(SceneFlow, TheEndOfAMatchGoesBackToTheMenu) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  StartFriendly(run);
  // What the score keeper does when the result panel is closed.
  Stage1Handles::Instance->score->links.BackToMenuScene();
  ASSERT_TRUE(run.ReachMenu());
  EXPECT_EQ(run.LoadedScenes(), kBaseAndMenu);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(SceneFlow, PressingPlayTwiceStartsOneMatchLoad) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  Press(run.menu().play);
  Press(run.menu().friendlyMatch);
  Press(run.menu().friendlyPlay);
  Press(run.menu().vsPlay);
  run.Frames(1);
  // The page is still there for a frame or two; a second press changes nothing.
  if (run.menu().vsPlay->isActiveAndEnabled()) run.menu().vsPlay->Click();
  // Asks for the same change directly, so a repeated request is made even if the button has
  // already gone.
  SceneMager::Ins->UnloadScene(SceneNames::kMainMenu, SceneNames::kStage);
  ASSERT_TRUE(run.RunUntil([&] { return run.Loaded(SceneNames::kStage) && SceneMager::Ins->LoadCompleted; }));
  // Gives a second load time to show itself. Loaded would not notice a duplicate match scene, but
  // the full list does.
  run.Frames(10);
  EXPECT_EQ(run.LoadedScenes(), kBaseAndMatch);
}

TEST_F(SceneFlow, AddingALoadedSceneDoesNothing) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  SceneMager::Ins->Load_addScene(SceneNames::kMainMenu);
  SceneMager::Ins->Load_SingleScene(SceneNames::kPreloadPlayer, SceneNames::kMainMenu);
  run.Frames(10);
  EXPECT_EQ(run.LoadedScenes(), kBaseAndMenu);
  // A request that loads nothing must not leave the manager waiting for a load to end.
  EXPECT_TRUE(SceneMager::Ins->LoadCompleted);
}

TEST_F(SceneFlow, TheBaseSceneIsNeverUnloaded) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  // The active scene in the menu is the base scene; leaving "it" keeps it.
  SceneMager::Ins->UnloadScene({}, SceneNames::kStage);
  ASSERT_TRUE(run.RunUntil([&] { return run.Loaded(SceneNames::kStage) && SceneMager::Ins->LoadCompleted; }));
  EXPECT_TRUE(run.Loaded(SceneNames::kPreloadPlayer));
}

TEST_F(SceneFlow, ASceneCanBeOpenedDirectlyOverTheBase) {
  BootOptions boot;
  boot.startScene = SceneNames::kStage;
  GameRun run(dir.path(), boot);
  // Goes straight to the match, so there is no menu to wait for.
  ASSERT_TRUE(run.RunUntil([&] { return run.Loaded(SceneNames::kStage) && Stage1Handles::Instance; }, 5.0));
  EXPECT_EQ(run.LoadedScenes(), kBaseAndMatch);
}

TEST_F(SceneFlow, AnUnknownSceneStopsTheStart) {
  // Boots by hand, because GameRun itself fails the test when a boot does not succeed.
  engine::DataFolder::SetPersistentDataPath(dir.path());
  engine::ApplicationOptions o;
  o.headless = true;
  engine::Application app(o);
  BootOptions boot;
  boot.startScene = "Stage 9";
  std::string error;
  EXPECT_FALSE(Boot(app, boot, &error));
  // The error must name the scene that was asked for.
  EXPECT_NE(error.find("Stage 9"), std::string::npos);
}

}  // namespace
}  // namespace game
