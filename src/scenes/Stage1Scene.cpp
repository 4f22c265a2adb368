#include "scenes/Stage1Scene.h"

#include "scenes/Stage1Controls.h"

#include <string>
#include <vector>

#include "control/InputTouchManager.h"
#include "control/ScoreboardShiftPos.h"
#include "control/Setter_Ring_Manager.h"
#include "services/TimeScaleManager.h"
#include "control/TwoPlay_Manager.h"
#include "control/VirtualCam.h"
#include "data/DataList.h"
#include "control/cameraMoveEventListener.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/BallEvent.h"
#include "match/CelebrationManager.h"
#include "match/GameScoreManager.h"
#include "match/GameTags.h"
#include "match/Game_Statistics.h"
#include "match/HitBallEventListener.h"
#include "match/Net_touch.h"
#include "match/ScorePanels.h"
#include "match/ScoreTable_Manager.h"
#include "match/TimeOut_Manager.h"
#include "match/ballHitPower.h"
#include "match/contactFloorRingController.h"
#include "match/popUpTextControl.h"
#include "shell/Arena.h"
#include "scenes/PauseMenu.h"
#include "shell/GameManager_ToggleMenu.h"
#include "services/InfoPanelController.h"
#include "services/SoundMger.h"
#include "team/PlayerTemplate.h"
#include "team/Select_go.h"
#include "team/SpawnPlayer.h"
#include "team/TextureSystem.h"
#include "team/rotation_position.h"
#include "teammanagement/LineUpStartControl.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace game {
namespace {

using engine::GameObject;

// Roots are built switched off and switched on together at the end, so every
// component wakes with its references already wired, as in a loaded scene.
struct Builder {
  std::vector<GameObject*> roots;
  GameObject* Root(const char* name) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(false);
    roots.push_back(o);
    return o;
  }
  void ActivateAll() {
    for (GameObject* o : roots) o->SetActive(true);
  }
};

GameObject* Child(GameObject* parent, const char* name) { return GameObject::Create(name, &parent->transform()); }

popUpTextControl* MakePopUp(GameObject* parent, const char* name, const glm::vec3& position, const glm::quat& rotation) {
  // The referee's board is a plate; the calls over the court are bare text.
  return MakePopUpDisplay(parent, name, position, rotation, parent != nullptr);
}

GameObject* BuildCourt(Builder& b) {
  GameObject* stadium = b.Root("Stadium");
  stadium->AddComponent<engine::MeshRenderer>()->SetMesh("stadium");

  GameObject* floor = b.Root("Floor");
  floor->SetTag(Tags::kFloor);
  // The whole arena floor, and deep: a ball placed on its arc each frame must
  // meet it wherever it comes down, however fast.
  floor->transform().SetPosition({0.0f, -Court::kFloorDepth * 0.5f, 0.0f});
  floor->AddComponent<engine::BoxCollider>()->SetSize({Court::kFloorSize, Court::kFloorDepth, Court::kFloorSize});
  floor->AddComponent<engine::MeshRenderer>()->SetMesh("court");

  GameObject* net = b.Root("Net");
  net->SetTag(Tags::kObstacle);
  net->transform().SetPosition({0.0f, Court::kNetTop - Court::kNetBandHeight * 0.5f, 0.0f});
  net->AddComponent<engine::BoxCollider>()->SetSize({Court::kNetHalfWidth * 2.0f, Court::kNetBandHeight, 1.0f});
  net->AddComponent<engine::MeshRenderer>()->SetMesh("net");
  GameObject* shake = Child(net, "NetShake");
  shake->AddComponent<engine::Animation>()->AddClip(engine::AnimationClip{
      "shake", 0.4f, false, {{0.0f, glm::vec3(1.0f), 1.0f}, {0.1f, glm::vec3(1.0f, 1.0f, 1.6f), 1.0f}, {0.4f, glm::vec3(1.0f), 1.0f}}});
  net->AddComponent<Net_touch>();

  // The open space between the floor and the bottom of the net.
  GameObject* under = b.Root("UnderNet");
  under->SetTag(Tags::kObstacle);
  const float underHeight = Court::kNetTop - Court::kNetBandHeight;
  under->transform().SetPosition({0.0f, underHeight * 0.5f, 0.0f});
  auto* underCol = under->AddComponent<engine::BoxCollider>();
  underCol->SetSize({Court::kNetHalfWidth * 2.0f, underHeight, 1.0f});
  underCol->SetTrigger(true);
  // The hall's looks exist only to be seen; a headless match skips them.
  if (engine::Screen::presented()) BuildArena(floor, net, stadium);
  return stadium;
}

// Two people on one device: screen 1's virtual cameras, the manager that
// copies the camera for screen 2 and splits the display, screen 2's canvas
// with the other score board, its controls and both waiting panels.
InputTouchManager* BuildSecondScreen(Builder& b, InputTouchManager& input, cameraMoveEventListener& cameraMove,
                       engine::Canvas* canvas1, const ScoreBoardUI& boardUi, popUpTextControl* refereeBoard) {
  const DataList* dataList = DataList::Instance;
  const int mode = dataList && dataList->gameData ? dataList->gameData->TwoplayScreenMode : 0;
  GameObject* rig = b.Root("VirtualCams");
  // The court from behind the own end line, drifting with the ball across.
  GameObject* normal = Child(rig, "P1_NormalCam");
  auto* court = normal->AddComponent<VirtualCam>();
  court->follow = cameraMove.ballpos;
  court->offset = {0.0f, 150.0f, -235.0f};
  court->followWeight = {0.5f, 0.0f, 0.0f};
  court->followReach = {25.0f, 0.0f};
  // Aimed so the net shows below the score board of its half.
  court->lookPoint = {0.0f, 0.0f, mode == 0 ? -30.0f : 5.0f};
  court->lookWeight = {0.25f, 0.0f, 0.0f};
  court->fieldOfView = mode == 0 ? 30.0f : 38.0f;
  // Close behind the ball while the power ring aims, as in a one-player game.
  GameObject* close = Child(rig, "P1_CloseUpCam");
  auto* behind = close->AddComponent<VirtualCam>();
  behind->follow = cameraMove.ballpos;
  behind->offset = {0.0f, 2.0f, -cameraMoveEventListener::kBehindBall};
  behind->followWeight = glm::vec3(1.0f);
  behind->lookPoint = glm::vec3(0.0f);
  behind->lookWeight = glm::vec3(1.0f);
  // Wider than a whole screen's close view: a half is low, and the ring
  // stays whole in it.
  behind->fieldOfView = mode == 0 ? 52.0f : 58.0f;
  close->SetActive(false);
  cameraMove.normalCam = normal;
  cameraMove.closeUpCam = close;

  // The upright split's halves are wide and low: the board goes up to the
  // edge, left of the pause control, to leave the net in view.
  const glm::vec2 boardAt = mode == 0 ? glm::vec2(-50.0f, -12.0f) : glm::vec2(0.0f, -hud::kPortraitBoardTop);
  if (auto* r = boardUi.root ? boardUi.root->GetComponent<engine::RectTransform>() : nullptr) {
    r->anchorMin = r->anchorMax = r->pivot = {0.5f, 1.0f};
    r->anchoredPosition = boardAt;
  }
  GameObject* canvas2Object = b.Root("Canvas_P2");
  auto* canvas2 = canvas2Object->AddComponent<engine::Canvas>();
  canvas2->clickOnPress = true;  // a match's buttons fire as the finger lands
  // The other player's score board, at the top of their own screen.
  if (GameObject* second = boardUi.second) {
    second->transform().SetParent(&canvas2Object->transform(), false);
    if (auto* placement = second->GetComponent<HudPlacement>()) placement->SetEnabled(false);
    if (auto* r = second->GetComponent<engine::RectTransform>()) {
      r->anchorMin = r->anchorMax = r->pivot = {0.5f, 1.0f};
      r->anchoredPosition = {0.0f, boardAt.y};
    }
  }

  GameObject* managerObject = b.Root("TwoPlay_Manager");
  auto* manager = managerObject->AddComponent<TwoPlay_Manager>();
  manager->P1_cam = cameraMove.cam.Get() ? cameraMove.cam.Get() : input.cam.Get();
  manager->P1_camListener = &cameraMove;
  manager->P1_NormalCam = normal;
  manager->P1_CloseUpCam = close;
  manager->P1_canvas = canvas1;
  manager->P2_canvas = canvas2;
  cameraMove.waitPanel = MakeWaitPanel(canvas1->gameObject());
  manager->Set_Camera(mode);
  InputTouchManager* screen2 = nullptr;
  if (engine::Camera* second = manager->P2_cam.Get()) {
    b.roots.push_back(second->gameObject());
    InputTouchManager* input2 =
        BuildSecondScreenControls(input, canvas2Object, second, Child(canvas2Object, "scoreboard"));
    if (cameraMoveEventListener* listener2 = manager->P2_camListener.Get()) {
      listener2->waitPanel = MakeWaitPanel(canvas2Object);
      manager->WaitPanelOn(false);
    }
    screen2 = input2;
  }
  manager->WaitPanelOn(true);
  // The referee's board reads on screen 1, under its score board.
  if (refereeBoard)
    if (auto* boardCanvas = refereeBoard->GetComponent<engine::Canvas>()) {
      boardCanvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
      boardCanvas->worldCamera = manager->P1_cam.Get();
    }
  return screen2;
}

}  // namespace

void BuildStage1(engine::Scene&) {
  Builder b;
  if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Instance()) {
    physics->IgnoreLayerCollision(MatchLayers::kPlayers, MatchLayers::kPlayers);
    physics->IgnoreLayerCollision(MatchLayers::kPlayers, MatchLayers::kCourt);
  }

  // Long-lived services, made here when the scene is entered on its own.
  if (!SoundMger::Ins) {
    GameObject* o = GameObject::Create("SoundManager");
    o->AddComponent<SoundMger>();
    engine::World::Current().scenes().DontDestroyOnLoad(o);
  }
  if (!InfoPanelController::Ins) {
    GameObject* o = GameObject::Create("InfoPanel");
    o->AddComponent<InfoPanelController>();
    engine::World::Current().scenes().DontDestroyOnLoad(o);
  }

  GameObject* stadium = BuildCourt(b);

  GameObject* handlesObject = b.Root("Stage1");
  auto* handles = handlesObject->AddComponent<Stage1Handles>();

  // Position manager with its twelve markers.
  GameObject* rpObject = b.Root("rotation_position");
  auto* rp = rpObject->AddComponent<rotation_position>();
  for (int i = 0; i < 6; ++i) {
    rp->P1_posIndicator[static_cast<std::size_t>(i)] = Child(rpObject, ("P1_pos_" + std::to_string(i)).c_str());
    rp->P2_posIndicator[static_cast<std::size_t>(i)] = Child(rpObject, ("P2_pos_" + std::to_string(i)).c_str());
  }

  // Landing mark.
  GameObject* ring = b.Root("FloorRing");
  ring->AddComponent<engine::SpriteRenderer>();
  Child(ring, "Spark")->AddComponent<engine::ParticleSystem>();
  auto* ringControl = ring->AddComponent<contactFloorRingController>();

  // Referee board.
  GameObject* boardObject = b.Root("RefereeBoard");
  boardObject->transform().SetPosition({-60.0f, 30.0f, 0.0f});
  popUpTextControl* refereeBoard = MakePopUp(boardObject, "Board", {-60.0f, 30.0f, 0.0f}, glm::quat(1, 0, 0, 0));

  // The ball: rally record, launch listener, coordinator.
  GameObject* ball = b.Root("Ball");
  ball->SetTag(Tags::kBall);
  // Beside the net post, clear of the teams lining up along the centre line.
  ball->transform().SetPosition({55.0f, 3.0f, -5.0f});
  auto* body = ball->AddComponent<engine::Rigidbody>();
  body->SetMass(0.27f);
  // Held still until the first serve: the rally start hands it to the server.
  body->SetKinematic(true);
  body->SetUseGravity(false);
  body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
  ball->AddComponent<engine::SphereCollider>()->SetRadius(Court::kBallRadius);
  ball->AddComponent<engine::MeshRenderer>()->SetMesh("ball");
  ball->AddComponent<engine::TrailRenderer>();
  if (engine::Screen::presented()) DressBall(ball);
  GameObject* meter = Child(ball, "PowerMeter");
  auto* meterSlider = meter->AddComponent<engine::Slider>();
  meterSlider->minValue = 0.0f;
  meterSlider->maxValue = 100.0f;
  auto* meterFill = Child(meter, "Fill")->AddComponent<engine::Image>();
  auto* meterCol = meter->AddComponent<engine::SphereCollider>();
  meterCol->SetRadius(4.0f);
  meterCol->SetTrigger(true);
  meterCol->SetEnabled(false);
  auto* hitPower = meter->AddComponent<ballHitPower>();
  hitPower->slider = meterSlider;
  hitPower->FillImage = meterFill;
  hitPower->powerCol = meterCol;
  meter->SetActive(false);
  auto* sparks = Child(ball, "Sparking")->AddComponent<engine::ParticleSystem>();
  ball->SetLayerRecursively(MatchLayers::kBall);

  auto* ballEvent = ball->AddComponent<BallEvent>();
  ballEvent->hitpower = hitPower;
  ballEvent->floorRing = ring;
  ballEvent->referee_Board = refereeBoard;
  ballEvent->sparking = sparks;
  ballEvent->rotation_position = rp;
  ballEvent->popUpText = [](const glm::vec3& position, const glm::quat& rotation) {
    return MakePopUp(nullptr, "popUpText", position, rotation);
  };
  hitPower->ballEvent = ballEvent;
  ringControl->ballEvent = ballEvent;
  ball->AddComponent<HitBallEventListener>();
  auto* select = ball->AddComponent<Select_go>();
  select->ballEvent = ballEvent;

  // Appearance and spawning.
  b.Root("TextureSystem")->AddComponent<TextureSystem>();
  GameObject* spawnObject = b.Root("SpawnPlayer");
  auto* spawner = spawnObject->AddComponent<SpawnPlayer>();
  spawner->playerTemplate = [](const glm::vec3& p, const glm::quat& r, engine::Transform* parent) {
    GameObject* player = PlayerTemplate(p, r, parent);
    if (player) player->SetLayerRecursively(MatchLayers::kPlayers);
    return player;
  };

  // Substitution board: its rules serve the automatic libero exchanges.
  GameObject* boardRoot = b.Root("SubstitutionBoard");
  auto* subsBoard = boardRoot->AddComponent<SpawnCardsForSubs>();
  subsBoard->ballEvent = ballEvent;
  subsBoard->selectGoEventListener = select;
  select->spawnCardsForSubs = subsBoard;
  GameObject* autoSubs = Child(boardRoot, "AutoSubsPanel");
  Child(autoSubs, "P1Notices");
  Child(autoSubs, "P2Notices");
  autoSubs->SetActive(false);
  select->autoSubsPanel = autoSubs;
  const Select_go::Prefab notice = [](engine::Transform* parent) {
    GameObject* o = GameObject::Create("Notice", parent);
    o->AddComponent<engine::Text>();
    return o;
  };
  select->inPanelTemplate = notice;
  select->outPanelTemplate = notice;

  // Score keeper, statistics and their panels.
  GameObject* scoreObject = b.Root("GameScoreManager");
  auto* score = scoreObject->AddComponent<GameScoreManager>();
  score->ballEvent = ballEvent;
  score->stadium = stadium;
  score->substutionMenu = boardRoot;
  auto* table = scoreObject->AddComponent<ScoreTable_Manager>();
  table->ballEvent = ballEvent;
  table->gameScore = score;
  auto* stats = scoreObject->AddComponent<Game_Statistics>();
  stats->ScoreManager = score;
  stats->scoreTable_Manager = table;
  auto* celebration = scoreObject->AddComponent<CelebrationManager>();
  celebration->ballEvent = ballEvent;
  celebration->particles.emplace_back(Child(scoreObject, "Fireworks")->AddComponent<engine::ParticleSystem>());
  auto* timeOut = scoreObject->AddComponent<TimeOut_Manager>();
  timeOut->ballEvent = ballEvent;

  const DataList* dataList = DataList::Instance;
  const bool twoPlayer = dataList && dataList->gameData && dataList->gameData->Is2playGame;
  GameObject* canvas = b.Root("Canvas");
  auto* canvas1 = canvas->AddComponent<engine::Canvas>();
  canvas1->clickOnPress = true;  // a match's buttons fire as the finger lands
  ScoreBoardUI boardUi;
  GameObject* board = MakeScoreBoard(*score, &canvas->transform(), &boardUi);
  // A half of a split screen keeps its board at the top centre.
  if (!twoPlayer) board->AddComponent<ScoreboardShiftPos>();
  ResultPanelUI result = MakeResultPanel(*score, &canvas->transform());
  MatchStatsPanelUI statsPanel = MakeMatchStatsPanel(*stats, *table, &canvas->transform());
  MakeIndividualStatsPanel(*stats, &canvas->transform());
  MakeLineUpStart(*subsBoard, *select, &canvas->transform());

  // The one screen's touch controls and serve prompt.
  Stage1ControlParts controlParts;
  controlParts.ball = ballEvent;
  controlParts.powerMeter = meter;
  controlParts.canvas = canvas;
  controlParts.timeOut = timeOut;
  controlParts.half = twoPlayer;
  Stage1Controls controls = BuildStage1Controls(controlParts);
  for (GameObject* o : controls.roots) b.roots.push_back(o);
  InputTouchManager* input = controls.input;

  b.Root("TimeScaleManager")->AddComponent<TimeScaleManager>();

  GameObject* cameraObject = b.Root("Main Camera");
  cameraObject->SetTag(engine::Camera::kMainCameraTag);
  cameraObject->transform().SetPosition({0.0f, 60.0f, -190.0f});
  cameraObject->transform().LookAt({0.0f, 0.0f, 0.0f});
  input->cam = cameraObject->AddComponent<engine::Camera>();
  auto* cameraMove = cameraObject->AddComponent<cameraMoveEventListener>();
  cameraMove->ballEvent = ballEvent;
  cameraMove->ballpos = ball;
  cameraMove->lightRingpos = input->lightRing;
  cameraMove->powerRing = meter;
  cameraMove->spikePanel = input->spikePanel;
  if (twoPlayer) handles->input2 = BuildSecondScreen(b, *input, *cameraMove, canvas1, boardUi, refereeBoard);
  // Made after the cameras, so it sizes the drawn ball where they stand this frame.
  if (engine::Transform* look = ball->transform().Find("BallLook")) look->gameObject()->AddComponent<BallLookSizer>();

  handles->ball = ballEvent;
  handles->select = select;
  handles->board = subsBoard;
  handles->score = score;
  handles->stats = stats;
  handles->input = input;
  handles->nextButton = statsPanel.nextButton;
  handles->resultButton = result.button;
  // Closing the result ends the match scene's work and goes back to the
  // menu, when the run has one (a headless simulation opens the match alone).
  score->links.BackToMenuScene = [] {
    if (Stage1Handles::Instance) Stage1Handles::Instance->finished = true;
    GameManager_ToggleMenu::ReturnToMenu();
  };

  // Last on the match's canvas, so the pause control lies over every other widget.
  BuildPauseMenu(&canvas->transform());
  b.ActivateAll();
}

}  // namespace game
