#pragma once
// What outside code (the simulation, the demo player, tests) reaches in the
// match scene "Stage 1"; the scene's builder fills it in.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class BallEvent;
class GameScoreManager;
class InputTouchManager;
class Game_Statistics;
class Select_go;
class SubsBoard;

class Stage1Handles : public engine::Component {
 public:
  static inline Stage1Handles* Instance = nullptr;
  engine::SingleInstance<Stage1Handles> instance_{Instance, this};

  engine::Ref<BallEvent> ball;
  engine::Ref<Select_go> select;
  engine::Ref<SubsBoard> board;
  engine::Ref<GameScoreManager> score;
  engine::Ref<Game_Statistics> stats;
  engine::Ref<InputTouchManager> input;      // side 1's screen
  engine::Ref<InputTouchManager> input2;     // side 2's, in a two-player game
  engine::Ref<engine::Button> nextButton;    // "NEXT" on the statistics panel
  engine::Ref<engine::Button> resultButton;  // the result panel's button
  bool finished = false;                     // the result panel was closed

  void Awake() override { instance_.Take(); }
  void OnDestroy() override { instance_.Release(); }
};

}  // namespace game
