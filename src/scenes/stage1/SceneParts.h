#pragma once
// One builder per part of "Stage 1", called in this order by BuildStage1;
// each hands back the handles the later parts wire to. Roots are built
// switched off and switched on together at the end, so every component
// wakes with its references already wired, as in a loaded scene.
#include <vector>

#include "scenes/stage1/HudPanels.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BallEvent;
class cameraMoveEventListener;
class GameScoreManager;
class Game_Statistics;
class InputTouchManager;
class ScoreTable_Manager;
class Select_go;
class SpawnCardsForSubs;
class TimeOut_Manager;
class ballHitPower;
class popUpTextControl;
class rotation_position;
struct Stage1Controls;

namespace stage1 {

struct SceneRoots {
  std::vector<engine::GameObject*> roots;
  engine::GameObject* Root(const char* name);
  void ActivateAll();
};

engine::GameObject* Child(engine::GameObject* parent, const char* name);

// The stadium, the floor, the net and the open space under it; the hall's
// looks when the match is drawn.
engine::GameObject* BuildCourt(SceneRoots& b);

// The position manager with its twelve markers.
rotation_position* BuildPositionMarkers(SceneRoots& b);

// The landing mark, the referee's board and the ball with its power gauge,
// rally record, launch listener and coordinator.
struct BallParts {
  engine::GameObject* ball = nullptr;
  engine::GameObject* powerMeter = nullptr;
  BallEvent* event = nullptr;
  Select_go* select = nullptr;
  popUpTextControl* refereeBoard = nullptr;
  engine::GameObject* highlight = nullptr;  // the halo round the ball in flight; none when not drawn
};
BallParts BuildBall(SceneRoots& b, rotation_position* positions);

// Appearance, spawning and the substitution board.
struct TeamParts {
  engine::GameObject* boardRoot = nullptr;
  SpawnCardsForSubs* board = nullptr;
};
TeamParts BuildTeams(SceneRoots& b, const BallParts& ball);

// The score keeper, statistics, celebration and time-outs.
struct KeeperParts {
  GameScoreManager* score = nullptr;
  ScoreTable_Manager* table = nullptr;
  Game_Statistics* stats = nullptr;
  TimeOut_Manager* timeOut = nullptr;
};
KeeperParts BuildKeepers(SceneRoots& b, BallEvent* ball, engine::GameObject* stadium,
                         engine::GameObject* substitutionBoard);

// The first screen's canvas with the score board and the panels.
struct HudParts {
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  ScoreBoardUI board;
  ResultPanelUI result;
  MatchStatsPanelUI stats;
};
HudParts BuildHud(SceneRoots& b, const KeeperParts& keepers, const BallParts& ball, const TeamParts& teams,
                  bool twoPlayer);

// The main camera and the listener that moves it with the rally.
cameraMoveEventListener* BuildMainCamera(SceneRoots& b, const BallParts& ball,
                                         const Stage1Controls& controls);

// Two people on one device: screen 1's virtual cameras, the manager that
// copies the camera for screen 2 and splits the display, screen 2's canvas
// with the other score board, its controls and both waiting panels.
struct SecondScreenParts {
  InputTouchManager* input = nullptr;  // null when screen 2 has no camera
  engine::GameObject* canvas = nullptr;
};
SecondScreenParts BuildSecondScreen(SceneRoots& b, const Stage1Controls& controls,
                                    cameraMoveEventListener& cameraMove, const HudParts& hud,
                                    popUpTextControl* refereeBoard);

// The substitution board's screen over the match's canvas, with START over
// it; returns its FORMATION button, which opens the formation screen.
engine::GameObject* BuildSubsBoardPanel(SpawnCardsForSubs& board, engine::Transform* canvas,
                                        engine::GameObject* startButton);
engine::GameObject* BuildFormationPanel(engine::Transform* canvas);
// Both, wired to the serve prompt's SUBS (one screen only).
void BuildLineUpScreens(SpawnCardsForSubs& board, InputTouchManager& input, engine::GameObject* canvas);

// The panel a screen of a two-player game shows while the other player is busy.
engine::GameObject* MakeWaitPanel(engine::GameObject* canvas);

}  // namespace stage1
}  // namespace game
