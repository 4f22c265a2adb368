#include "control/ScoreboardShiftPos.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "scenes/stage1/SceneParts.h"
#include "teammanagement/LineUpStartControl.h"

namespace game::stage1 {

HudParts BuildHud(SceneRoots& b, const KeeperParts& keepers, const BallParts& ball, const TeamParts& teams,
                  bool twoPlayer) {
  HudParts out;
  out.canvasObject = b.Root("Canvas");
  out.canvas = out.canvasObject->AddComponent<engine::Canvas>();
  out.canvas->clickOnPress = true;  // a match's buttons fire as the finger lands
  engine::Transform* canvas = &out.canvasObject->transform();
  engine::GameObject* board = MakeScoreBoard(*keepers.score, canvas, &out.board);
  // A half of a split screen keeps its board at the top centre.
  if (!twoPlayer) board->AddComponent<ScoreboardShiftPos>();
  out.result = MakeResultPanel(*keepers.score, canvas);
  out.stats = MakeMatchStatsPanel(*keepers.stats, *keepers.table, canvas);
  MakeIndividualStatsPanel(*keepers.stats, canvas);
  MakeLineUpStart(*teams.board, *ball.select, canvas);
  return out;
}

}  // namespace game::stage1
