#pragma once
// The match scene "Stage 1": court, net, ball with the rally record and its
// listeners, the position manager, the spawner, the coordinator, the score
// keeper with its panels, statistics, time-outs, slow motion, serve control,
// substitution board and match camera, wired as a scene editor would.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace game {

class BallEvent;
class GameScoreManager;
class InputTouchManager;
class Game_Statistics;
class Select_go;
class SpawnCardsForSubs;

// What outside code (the simulation, tests) needs to reach in the scene.
class Stage1Handles : public engine::Component {
 public:
  static inline Stage1Handles* Instance = nullptr;

  engine::Ref<BallEvent> ball;
  engine::Ref<Select_go> select;
  engine::Ref<SpawnCardsForSubs> board;
  engine::Ref<GameScoreManager> score;
  engine::Ref<Game_Statistics> stats;
  engine::Ref<InputTouchManager> input;   // side 1's screen
  engine::Ref<InputTouchManager> input2;  // side 2's, in a two-player game
  engine::Ref<engine::Button> nextButton;    // "NEXT" on the statistics panel
  engine::Ref<engine::Button> resultButton;  // the result panel's button
  bool finished = false;                     // the result panel was closed

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

void BuildStage1(engine::Scene& scene);

// Court geometry the scene is built with (court units).
namespace Court {
inline constexpr float kNetTop = 22.4f;        // women's net, 2.24 m
inline constexpr float kNetBandHeight = 10.0f;  // the mesh below the tape
inline constexpr float kNetHalfWidth = 50.0f;   // posts just outside the sidelines
inline constexpr float kBallRadius = 1.05f;
inline constexpr float kFloorSize = 4000.0f;
inline constexpr float kFloorDepth = 40.0f;
}  // namespace Court

// Physics layers of the match: players meet only the ball, so standing
// bodies cost nothing against the floor, the net and each other. Layers 7 to
// 12 belong to the touch targets and the two screens' cameras.
namespace MatchLayers {
inline constexpr int kCourt = 0;
inline constexpr int kPlayers = 14;
inline constexpr int kBall = 15;
}  // namespace MatchLayers

}  // namespace game
