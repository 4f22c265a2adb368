#pragma once
// The set-by-set score table on the match statistics panel.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BallEvent;
class GameScoreManager;

class ScoreTable_Manager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Set_Heading;
  engine::Ref<engine::GameObject> P1_scoreboard;
  engine::Ref<engine::GameObject> P2_scoreboard;
  // One text per set, then one for the sets won.
  std::vector<engine::Ref<engine::Text>> P1_Points;
  std::vector<engine::Ref<engine::Text>> P2_Points;
  engine::Ref<BallEvent> ballEvent;
  engine::Ref<GameScoreManager> gameScore;

  void ScoreTable_Setup();
};

}  // namespace game
