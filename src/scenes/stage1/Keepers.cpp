/*
 * Puts the match's score, set table, statistics, celebration and time-out components on one root
 * object and links them to the ball event and to one another. The score is made first because the
 * table and the statistics point to it, and the table comes before the statistics, which need it
 * too.
 */
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "match/BallEvent.h"
#include "match/CelebrationManager.h"
#include "match/GameScoreManager.h"
#include "match/Game_Statistics.h"
#include "match/ScoreTable_Manager.h"
#include "match/TimeOut_Manager.h"
#include "scenes/stage1/SceneParts.h"

namespace game::stage1 {

KeeperParts BuildKeepers(SceneRoots& b, BallEvent* ball, engine::GameObject* stadium,
                         engine::GameObject* substitutionBoard) {
  KeeperParts out;
  engine::GameObject* scoreObject = b.Root("GameScoreManager");
  out.score = scoreObject->AddComponent<GameScoreManager>();
  out.score->ballEvent = ball;
  out.score->stadium = stadium;
  out.score->substutionMenu = substitutionBoard;
  out.table = scoreObject->AddComponent<ScoreTable_Manager>();
  out.table->ballEvent = ball;
  out.table->gameScore = out.score;
  out.stats = scoreObject->AddComponent<Game_Statistics>();
  out.stats->ScoreManager = out.score;
  out.stats->scoreTable_Manager = out.table;
  auto* celebration = scoreObject->AddComponent<CelebrationManager>();
  celebration->ballEvent = ball;
  celebration->particles.emplace_back(
      Child(scoreObject, "Fireworks")->AddComponent<engine::ParticleSystem>());
  // Sits on the keepers' root rather than on the serve panel, which a time-out hides.
  out.timeOut = scoreObject->AddComponent<TimeOut_Manager>();
  out.timeOut->ballEvent = ball;
  return out;
}

}  // namespace game::stage1
