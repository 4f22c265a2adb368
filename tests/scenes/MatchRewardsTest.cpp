// The match scene pays through its reward overlay: a won challenge stage
// opens the next one and its points are on disk when the overlay shows them.
#include <gtest/gtest.h>

#include "control/Stage1Handles.h"
#include "match/GameScoreManager.h"
#include "progression/RewardCenter.h"
#include "scenes/MenuTestKit.h"
#include "shell/SceneMager.h"

namespace {

using game::RewardCenter;
using game::SceneMager;
namespace SceneNames = game::SceneNames;
using game::Stage1Handles;
using menutest::GameRun;
using menutest::InDataFolder;

class MatchRewards : public InDataFolder {
 protected:
  // The match scene of a challenge stage, loaded from the menu.
  static game::GameScoreManager* StartStage(GameRun& run, int stage) {
    run.settings().gameMode = game::GameMode::Challenge;
    run.settings().current_Stage = stage;
    run.settings().P1Control = true;
    run.settings().P2Control = false;
    SceneMager::Ins->UnloadScene(SceneNames::kMainMenu, SceneNames::kStage);
    const bool loaded = run.RunUntil([&] {
      return run.Loaded(SceneNames::kStage) && SceneMager::Ins->LoadCompleted && Stage1Handles::Instance &&
             Stage1Handles::Instance->score;
    });
    return loaded ? Stage1Handles::Instance->score.Get() : nullptr;
  }
};

TEST_F(MatchRewards, WinningAStageForTheFirstTimeOpensTheNextAndPaysBehindTheOverlay) {
  int before = 0;
  {
    GameRun run(dir.path());
    ASSERT_TRUE(run.ReachMenu());
    game::SaveState& state = game::SaveManager::Ins->State();
    before = state.Point;
    ASSERT_EQ(state.nextStage, 1);
    game::GameScoreManager* score = StartStage(run, 1);
    ASSERT_NE(score, nullptr);
    ASSERT_NE(RewardCenter::Instance, nullptr);
    // The last point of the match, won by the player's side.
    score->P1Set = score->Set_To_Win - 1;
    score->P1Score = score->PointToWin_Set - 1;
    score->P2Score = 0;
    score->P1ScoreCount();
    ASSERT_TRUE(
        run.RunUntil([] { return RewardCenter::Instance && RewardCenter::Instance->showing() > 0; }, 10.0));
    EXPECT_TRUE(RewardCenter::Instance->raycastBlocker->activeInHierarchy());
    EXPECT_EQ(game::SaveManager::Ins->State().nextStage, 2);
    EXPECT_EQ(game::SaveManager::Ins->State().Point, before + RewardCenter::kStagePoints);
    ASSERT_TRUE(run.RunUntil([] { return RewardCenter::Instance->shownCaption() == "100"; }, 20.0));
  }
  // Closed in the middle of the overlay: the win is kept.
  GameRun again(dir.path());
  ASSERT_TRUE(again.ReachMenu());
  EXPECT_EQ(game::SaveManager::Ins->State().nextStage, 2);
  EXPECT_EQ(game::SaveManager::Ins->State().Point, before + RewardCenter::kStagePoints);
}

TEST_F(MatchRewards, PointsOfAWonGameAreShownOnTheMatchOverlay) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  const int before = game::SaveManager::Ins->State().Point;
  game::GameScoreManager* score = StartStage(run, 1);
  ASSERT_NE(score, nullptr);
  ASSERT_TRUE(score->links.RewardGamePoints);
  score->links.RewardGamePoints(500);
  EXPECT_EQ(game::SaveManager::Ins->State().Point, before + 500);
  ASSERT_TRUE(run.RunUntil([] { return RewardCenter::Instance->shownCaption() == "500"; }, 10.0));
}

}  // namespace
