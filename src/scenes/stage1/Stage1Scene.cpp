#include "scenes/Stage1Scene.h"

#include "control/InputTouchManager.h"
#include "control/cameraMoveEventListener.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "match/BallEvent.h"
#include "match/GameScoreManager.h"
#include "match/GameTags.h"
#include "match/Game_Statistics.h"
#include "progression/RewardCenter.h"
#include "scenes/PauseMenu.h"
#include "scenes/menu/RewardOverlay.h"
#include "scenes/stage1/SceneParts.h"
#include "scenes/stage1/Stage1Controls.h"
#include "services/InfoPanelController.h"
#include "services/SoundMger.h"
#include "services/TimeScaleManager.h"
#include "shell/Arena.h"
#include "shell/GameManager_ToggleMenu.h"
#include "team/Select_go.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace game {
namespace {

using engine::GameObject;

// Long-lived services, made here when the scene is entered on its own.
template <typename Service>
void KeepService(const char* name) {
  if (Service::Ins) return;
  GameObject* o = GameObject::Create(name);
  o->AddComponent<Service>();
  engine::World::Current().scenes().DontDestroyOnLoad(o);
}

void FillHandles(Stage1Handles& handles, const stage1::BallParts& ball, const stage1::TeamParts& teams,
                 const stage1::KeeperParts& keepers, const stage1::HudParts& hud, InputTouchManager* input) {
  handles.ball = ball.event;
  handles.select = ball.select;
  handles.board = teams.board;
  handles.score = keepers.score;
  handles.stats = keepers.stats;
  handles.input = input;
  handles.nextButton = hud.stats.nextButton;
  handles.resultButton = hud.result.button;
  // Closing the result ends the match scene's work and goes back to the
  // menu, when the run has one (a headless simulation opens the match alone).
  keepers.score->links.BackToMenuScene = [] {
    if (Stage1Handles::Instance) Stage1Handles::Instance->finished = true;
    GameManager_ToggleMenu::ReturnToMenu();
  };
}

// The score keeper pays through the match's own reward overlay.
void WireRewards(GameScoreManager& score, RewardCenter* rewards) {
  engine::Ref<RewardCenter> center(rewards);
  score.links.RewardGamePoints = [center](int points) {
    if (RewardCenter* c = center.Get()) c->RewardGamePoints(points);
  };
  score.links.RewardChallengeGameWon = [center](int stage) {
    if (RewardCenter* c = center.Get()) c->RewardChallengeGameWon(stage);
  };
}

}  // namespace

void BuildStage1(engine::Scene&) {
  stage1::SceneRoots b;
  if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Instance()) {
    physics->IgnoreLayerCollision(MatchLayers::kPlayers, MatchLayers::kPlayers);
    physics->IgnoreLayerCollision(MatchLayers::kPlayers, MatchLayers::kCourt);
  }
  KeepService<SoundMger>("SoundManager");
  KeepService<InfoPanelController>("InfoPanel");

  GameObject* stadium = stage1::BuildCourt(b);
  auto* handles = b.Root("Stage1")->AddComponent<Stage1Handles>();
  rotation_position* positions = stage1::BuildPositionMarkers(b);
  const stage1::BallParts ball = stage1::BuildBall(b, positions);
  const stage1::TeamParts teams = stage1::BuildTeams(b, ball);
  const stage1::KeeperParts keepers = stage1::BuildKeepers(b, ball.event, stadium, teams.boardRoot);

  const DataList* dataList = DataList::Instance;
  const bool twoPlayer = dataList && dataList->gameData && dataList->gameData->Is2playGame;
  const stage1::HudParts hud = stage1::BuildHud(b, keepers, ball, teams, twoPlayer);

  // The one screen's touch controls and serve prompt.
  Stage1ControlParts controlParts;
  controlParts.ball = ball.event;
  controlParts.powerMeter = ball.powerMeter;
  controlParts.canvas = hud.canvasObject;
  controlParts.timeOut = keepers.timeOut;
  controlParts.half = twoPlayer;
  const Stage1Controls controls = BuildStage1Controls(controlParts);
  for (GameObject* o : controls.roots) b.roots.push_back(o);

  auto* slowMotion = b.Root("TimeScaleManager")->AddComponent<TimeScaleManager>();
  // The level of play reaches every match, however it was started.
  if (const GameData* settings = CurrentSettings()) slowMotion->SlowMotionTimeSetUp(settings->Difficulty);
  cameraMoveEventListener* cameraMove = stage1::BuildMainCamera(b, ball, controls);
  // The canvases of a split screen's other halves, which the pause shades.
  std::vector<engine::Transform*> otherScreens;
  if (twoPlayer) {
    const stage1::SecondScreenParts second =
        stage1::BuildSecondScreen(b, controls, *cameraMove, hud, ball.refereeBoard);
    handles->input2 = second.input;
    otherScreens.push_back(&second.canvas->transform());
  }
  // Made after the cameras, so it sizes the drawn ball where they stand this frame.
  if (engine::Transform* look = ball.ball->transform().Find("BallLook"))
    look->gameObject()->AddComponent<BallLookSizer>();

  FillHandles(*handles, ball, teams, keepers, hud, controls.input);
  // Last on the match's canvas, so the pause control lies over every other widget.
  BuildPauseMenu(&hud.canvasObject->transform(), otherScreens);
  // Over the pause control too: nothing is touched while a reward shows.
  WireRewards(*keepers.score, BuildRewardOverlay(&hud.canvasObject->transform()));
  b.ActivateAll();
}

}  // namespace game
