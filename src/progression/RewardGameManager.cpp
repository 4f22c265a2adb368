/*
 * Sets up a game of a single serve when its scene starts and passes the box the ball met to
 * RewardCenter. Start flags the ball as being in a reward game, SpawnServer cuts the spawner's
 * lists down to one player on side 1 and none on side 2, and StartGame waits for the ball before
 * it calls the start event. The result comes back through the ball's reward event, and OnDestroy
 * undoes what was borrowed.
 */
#include "progression/RewardGameManager.h"

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "match/BallEvent.h"
#include "match/GameTags.h"
#include "progression/RewardCenter.h"
#include "services/SceneNames.h"
#include "services/TimeScaleManager.h"
#include "team/ActionBase.h"
#include "team/SpawnPlayer.h"

namespace game {

void RewardGameManager::OnEnable() {
  // The Active test keeps a second enable from subscribing twice, which would call the handler
  // twice per event.
  if (ballEvent && !rewardSub_.Active())
    rewardSub_ =
        ballEvent->GetRewardEvent.Subscribe([this](engine::GameObject* box) { Place_Reward_Icon(box); });
}

void RewardGameManager::OnDisable() { rewardSub_.Reset(); }

void RewardGameManager::OnDestroy() {
  if (GameData* settings = CurrentSettings()) settings->P1Control = keptP1Control;
  // borrowed_ is empty when the server was spawned here, and then there is no pose to put back.
  if (engine::GameObject* body = borrowed_.Get())
    body->transform().SetPositionAndRotation(borrowedAt_, borrowedTurn_);
}

void RewardGameManager::Start() {
  if (TimeScaleManager* slow = TimeScaleManager::Instance) slow->SlowMotionTimeSetUp(1);
  if (BallEvent* ball = ballEvent.Get()) {
    ball->P1Turn = true;
    ball->IsRewardGame = true;
  }
  // What the game makes from now on goes with its scene.
  engine::SceneManager& scenes = engine::World::Current().scenes();
  if (engine::Scene* own = scenes.GetSceneByName(SceneNames::kReward)) scenes.SetActiveScene(own);
  SpawnServer();
  StartCoroutine(StartGame());
}

void RewardGameManager::SpawnServer() {
  SpawnPlayer* spawner = SpawnPlayer::Instance;
  if (!spawner) {
    engine::Log::Error("reward game: no spawner, nobody to serve");
    return;
  }
  spawner->JustRewardGame = true;
  // One empty slot each, so that index 0 is valid below and an empty P1[0] means no server was
  // found.
  spawner->P1.assign(1, {});
  spawner->P1Move.assign(1, {});
  spawner->P2.clear();
  spawner->P2Move.clear();
  // The player the menu showed stays for the run: she serves.
  for (engine::GameObject* body : engine::GameObject::FindGameObjectsWithTag(Tags::kP1)) {
    // Inactive players and those without an ActionBase are passed over; the first that fits is
    // taken.
    ActionBase* move = body->activeInHierarchy() ? body->GetComponent<ActionBase>() : nullptr;
    if (!move) continue;
    move->posNo = 0;
    borrowed_ = body;
    // The pose is recorded before the serve can move her, since OnDestroy restores exactly this.
    borrowedAt_ = body->transform().position();
    borrowedTurn_ = body->transform().rotation();
    spawner->P1[0] = body;
    spawner->P1Move[0] = move;
    break;
  }
  // With no player to borrow, the first id of the side's roster is spawned instead.
  if (!spawner->P1[0]) {
    const std::vector<int> roster = spawner->RosterIDs(0);
    if (roster.empty()) {
      engine::Log::Error("reward game: the user's team has no player to serve");
      return;
    }
    spawner->Spawn_A_player(true, spawner->P1[0], spawner->P1Move[0], 0, roster[0], 0);
  }
  if (engine::GameObject* server = spawner->P1[0].Get()) server->SetActive(true);
  spawner->SpawnDone = true;
}

engine::Coroutine RewardGameManager::StartGame() {
  co_await engine::Wait::Seconds(kStartWait);
  while (!ballEvent || !ballEvent->isActiveAndEnabled()) co_await engine::Wait::NextFrame();
  co_await engine::Wait::NextFrame();
  // The ball is looked up again because it may have gone during the wait.
  if (BallEvent* ball = ballEvent.Get()) ball->GameStartEventCaller();
}

void RewardGameManager::Place_Reward_Icon(engine::GameObject* reward) {
  // One serve, one prize: a second contact of the same serve pays nothing.
  if (prized_) return;
  prized_ = true;
  // Without a box the name is empty, which RewardCenter pays as "Try Again".
  const std::string name = reward ? reward->name() : std::string();
  engine::Log::Info("Rewarding: {}", name);
  if (RewardCenter* center = RewardCenter::Instance) {
    center->RewardGame(name, RewardCenter::kRewardGamePoints);
  } else {
    engine::Log::Error("reward game: no reward centre for the prize {}", name);
  }
  if (BallEvent* ball = ballEvent.Get()) ball->IsRewardGame = false;
}

}  // namespace game
