// The reward game from the menu: one serve, the prize of the box it meets
// (or nothing, for the floor or the net), and the way back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "control/InputTouchManager.h"
#include "engine/core/GameObject.h"
#include "match/BallEvent.h"
#include "match/GameTags.h"
#include "progression/RewardCenter.h"
#include "progression/RewardGameManager.h"
#include "scenes/MenuTestKit.h"
#include "shell/boardManager.h"
#include "team/ActionBase.h"
#include "team/SpawnPlayer.h"

namespace game {
namespace {

using menutest::GameRun;
using menutest::Press;

class RewardGameScene : public menutest::InDataFolder {
 protected:
  // From the menu into the reward game, paid with points, to its serve prompt.
  static InputTouchManager* OpenGame(GameRun& run) {
    Press(run.menu().rewardGame);
    Press(run.menu().rewardByPoints);
    InputTouchManager* input = nullptr;
    const bool prompt = run.RunUntil(
        [&] {
          engine::GameObject* o = engine::GameObject::Find("InputTouchManager");
          input = o && run.Loaded(SceneNames::kReward) ? o->GetComponent<InputTouchManager>() : nullptr;
          return input && input->clickTServe && input->clickTServe->activeInHierarchy();
        },
        20.0);
    return prompt ? input : nullptr;
  }

  // Serves, and aims at `aim` when the power ring asks for it.
  static bool Serve(GameRun& run, InputTouchManager& input, const glm::vec3& aim) {
    // Half a second to read the prompt, as a player takes.
    run.Frames(30);
    input.ServeNow(InputTouchManager::kServeFloat);
    BallEvent* ball = input.ballEvent.Get();
    if (!run.RunUntil([&] { return input.powerRing && input.powerRing->activeSelf(); }, 10.0)) return false;
    input.powerRing->SetActive(false);
    ball->TempEndPoint = aim;
    ball->pressDataInputed = true;
    return true;
  }
};

TEST_F(RewardGameScene, AServeOntoABoxPaysItsPrizeSavesItAndGoesBackToTheMenu) {
  std::string prize;
  int paid = 0;
  {
    GameRun run(dir.path());
    ASSERT_TRUE(run.ReachMenu());
    game::SaveManager::Ins->State().Point = 300;
    game::SaveManager::Ins->State().heart = 1;
    InputTouchManager* input = OpenGame(run);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(game::SaveManager::Ins->State().Point, 200);
    // A box in the middle of side 2's half.
    engine::GameObject* board = engine::GameObject::Find("boardManager");
    ASSERT_NE(board, nullptr);
    const auto& tiles = board->GetComponent<boardManager>()->tiles();
    ASSERT_EQ(tiles.size(), 36u);
    engine::GameObject* target = nullptr;
    for (engine::GameObject* t : tiles) {
      const glm::vec3 p = t->transform().position();
      if (std::abs(p.x) < 10.0f && p.z > 35.0f && p.z < 55.0f) target = t;
    }
    ASSERT_NE(target, nullptr);
    prize = target->name();
    const glm::vec3 aim = target->transform().position();
    ASSERT_TRUE(Serve(run, *input, {aim.x, 3.0f, aim.z}));
    ASSERT_TRUE(run.RunUntil(
        [] { return RewardCenter::Instance && RewardCenter::Instance->shownCount() > 0; }, 15.0));
    const std::string caption = RewardCenter::Instance->shownCaption();
    EXPECT_NE(caption, RewardCenter::kTryAgain) << "the serve met no box";
    game::SaveState& state = game::SaveManager::Ins->State();
    paid = state.Point - 200;
    const int points = prize == RewardCenter::kPoints ? 50 : (prize == RewardCenter::kPointsX2 ? 100 : 0);
    EXPECT_EQ(paid, points) << prize;
    EXPECT_EQ(state.heart, prize == RewardCenter::kHeartX1 ? 2 : 1) << prize;
    ASSERT_TRUE(run.RunUntil([&] { return run.Loaded(SceneNames::kMainMenu) && run.MenuReady(); }, 20.0));
    EXPECT_FALSE(run.Loaded(SceneNames::kReward));
    // The menu's player who served is back where the menu shows its team, not left on the court.
    for (engine::GameObject* body : engine::GameObject::FindGameObjectsWithTag(Tags::kP1)) {
      if (body->GetComponent<ActionBase>()) {
        EXPECT_NEAR(body->transform().position().z, SpawnPlayer::kMenuZ, 1.0f) << body->name();
      }
    }
  }
  GameRun again(dir.path());
  ASSERT_TRUE(again.ReachMenu());
  EXPECT_EQ(game::SaveManager::Ins->State().Point, 200 + paid);
}

TEST_F(RewardGameScene, AServeIntoTheNetIsTryAgainAndGoesBackToTheMenu) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  InputTouchManager* input = OpenGame(run);
  ASSERT_NE(input, nullptr);
  const int points = game::SaveManager::Ins->State().Point;
  // Just over the net and low: the ball meets the net on its way down.
  ASSERT_TRUE(Serve(run, *input, {0.0f, 3.0f, 1.5f}));
  ASSERT_TRUE(
      run.RunUntil([] { return RewardCenter::Instance && RewardCenter::Instance->shownCount() > 0; }, 15.0));
  EXPECT_EQ(RewardCenter::Instance->shownCaption(), RewardCenter::kTryAgain);
  EXPECT_EQ(game::SaveManager::Ins->State().Point, points);
  ASSERT_TRUE(run.RunUntil([&] { return run.Loaded(SceneNames::kMainMenu) && run.MenuReady(); }, 20.0));
  EXPECT_FALSE(run.Loaded(SceneNames::kReward));
}

}  // namespace
}  // namespace game
