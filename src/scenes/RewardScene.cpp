#include "scenes/RewardScene.h"

#include <array>
#include <string>

#include "control/InputTouchManager.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "match/BallEvent.h"
#include "match/CourtGeometry.h"
#include "match/GameTags.h"
#include "progression/RewardCenter.h"
#include "progression/RewardGameManager.h"
#include "progression/RewardGame_Cam_Manager.h"
#include "scenes/menu/RewardOverlay.h"
#include "scenes/stage1/SceneParts.h"
#include "scenes/stage1/Stage1Controls.h"
#include "services/InfoPanelController.h"
#include "services/SoundMger.h"
#include "services/TimeScaleManager.h"
#include "shell/Arena.h"
#include "shell/boardManager.h"

namespace game {
namespace {

using engine::GameObject;
using namespace engine::ui;

constexpr float kTileSize = 14.8f;
constexpr float kTileHeight = 2.0f;
// The holder lifts the board's rows (laid at y = -7) onto the floor.
constexpr float kHolderY = 7.0f + kTileHeight * 0.5f;

// The prize colours on the court: gold points, red hearts, orange double points.
glm::vec4 PrizeColour(const std::string& prize) {
  if (prize == RewardCenter::kPointsX2) return {1.0f, 0.55f, 0.08f, 1.0f};
  if (prize == RewardCenter::kHeartX1 || prize == RewardCenter::kHeartX2) return {0.90f, 0.20f, 0.30f, 1.0f};
  return {0.98f, 0.82f, 0.22f, 1.0f};
}

// A reward box: a flat tile the ball can meet, held still until it is hit.
// The collider has the tile's own size; only the drawn box is scaled.
GameObject* RewardTile(const glm::vec3& position, const glm::quat& rotation, engine::Transform* parent) {
  GameObject* tile = GameObject::Create("RewardTile", parent);
  tile->transform().SetPositionAndRotation(position, rotation);
  tile->SetTag(Tags::kReward);
  auto* body = tile->AddComponent<engine::Rigidbody>();
  body->SetKinematic(true);
  body->SetUseGravity(false);
  tile->AddComponent<engine::BoxCollider>()->SetSize({kTileSize, kTileHeight, kTileSize});
  GameObject* look = GameObject::Create("Look", &tile->transform());
  look->transform().SetLocalScale({kTileSize, kTileHeight, kTileSize});
  look->AddComponent<engine::MeshRenderer>()->SetMesh("cube");
  return tile;
}

// What a tile pays, written over it so the court reads at a glance.
std::string PrizeLabel(const std::string& prize) {
  if (prize == RewardCenter::kPointsX2) return std::to_string(2 * RewardCenter::kRewardGamePoints);
  if (prize == RewardCenter::kHeartX1) return "\u2665";
  if (prize == RewardCenter::kHeartX2) return "\u2665\u2665";
  return std::to_string(RewardCenter::kRewardGamePoints);
}

void PaintTile(GameObject* tile, const std::string& prize) {
  if (auto* look = tile->GetComponentInChildren<engine::MeshRenderer>())
    look->material()->SetColor(PrizeColour(prize));
  GameObject* label = GameObject::Create("Label", &tile->transform());
  label->transform().SetLocalPosition({0.0f, kTileHeight, 0.0f});
  auto* canvas = label->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
  GameObject* text = GameObject::Create("Text", &label->transform());
  Place::Sized({80.0f, 34.0f}).ApplyTo(*text->AddComponent<engine::RectTransform>());
  AddText(text, PrizeLabel(prize), {.size = 30, .font = engine::FontStyle::Bold, .wrap = false});
}

GameObject* View(stage1::SceneRoots& b, const char* name, const glm::vec3& at, const glm::vec3& lookAt) {
  GameObject* view = b.Root(name);
  view->transform().SetPosition(at);
  view->transform().LookAt(lookAt);
  return view;
}

}  // namespace

void BuildRewardScene(engine::Scene&) {
  stage1::SceneRoots b;
  if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Instance()) {
    physics->IgnoreLayerCollision(MatchLayers::kPlayers, MatchLayers::kPlayers);
    physics->IgnoreLayerCollision(MatchLayers::kPlayers, MatchLayers::kCourt);
  }
  // Side 1 serves by touch whatever the settings say; the game puts them back.
  GameData* settings = CurrentSettings();
  const bool keptP1Control = settings ? settings->P1Control : true;
  if (settings) settings->P1Control = true;

  stage1::BuildCourt(b);
  rotation_position* positions = stage1::BuildPositionMarkers(b);
  const stage1::BallParts ball = stage1::BuildBall(b, positions);
  ball.event->IsRewardGame = true;
  stage1::BuildTeams(b, ball);

  GameObject* canvasObject = b.Root("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  GameObject* safe = CreateSafeArea(&canvasObject->transform());
  TextStyle heading = TextStyle::Fitted(40);
  heading.font = engine::FontStyle::Bold;
  GameObject* banner = CreatePanel(safe ? &safe->transform() : &canvasObject->transform(), "Heading",
                                   Place::At(anchor::kTop, {0.0f, -80.0f}, {640.0f, 110.0f}));
  CreateLabel(&banner->transform(), "Text", Place::Sized({600.0f, 100.0f}), "ONE SERVE: HIT A PRIZE",
              heading);

  Stage1ControlParts controlParts;
  controlParts.ball = ball.event;
  controlParts.powerMeter = ball.powerMeter;
  controlParts.canvas = canvasObject;
  const Stage1Controls controls = BuildStage1Controls(controlParts);
  for (GameObject* o : controls.roots) b.roots.push_back(o);
  // One serve and nothing else: no line-up to change, and the player serves.
  for (GameObject* o : {controls.input->Subs_button.Get(), controls.input->Tap_button.Get()})
    if (o) o->SetActive(false);
  b.Root("TimeScaleManager")->AddComponent<TimeScaleManager>();

  // The prize board over side 2's half.
  GameObject* boardObject = b.Root("boardManager");
  auto* board = boardObject->AddComponent<boardManager>();
  GameObject* holder = b.Root("boardHolder");
  holder->transform().SetPosition({0.0f, kHolderY, 0.0f});
  board->boardHolder = holder;
  board->courtZonetile = RewardTile;
  board->paintTile = PaintTile;
  board->rewardTextures = {RewardCenter::kPoints, RewardCenter::kHeartX1, RewardCenter::kPointsX2};

  // The camera and its three views.
  GameObject* cameraObject = b.Root("Main Camera");
  cameraObject->SetTag(engine::Camera::kMainCameraTag);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  controls.input->cam = camera;
  auto* cams = b.Root("RewardGame_Cam_Manager")->AddComponent<RewardGame_Cam_Manager>();
  cams->ballEvent = ball.event;
  cams->powerRing = controls.wiring.powerRing.Get();
  cams->camBrain = camera;
  cams->CM_TopView_cam = View(b, "CM_TopView_cam", {0.0f, 200.0f, -190.0f}, {0.0f, 0.0f, 5.0f});
  cams->CM_closeup_cam = View(b, "CM_closeup_cam", {0.0f, 40.0f, -170.0f}, {0.0f, 15.0f, -40.0f});
  cams->CM_PreServeView_cam = View(b, "CM_PreServeView_cam", {0.0f, 80.0f, -40.0f}, {0.0f, 0.0f, 45.0f});
  cameraObject->transform().SetPositionAndRotation(cams->CM_TopView_cam->transform().position(),
                                                   cams->CM_TopView_cam->transform().rotation());

  // Made after the views, so it sizes the drawn ball where the camera stands this frame.
  if (engine::Transform* look = ball.ball->transform().Find("BallLook"))
    look->gameObject()->AddComponent<BallLookSizer>();

  auto* manager = b.Root("RewardGameManager")->AddComponent<RewardGameManager>();
  manager->ballEvent = ball.event;
  manager->keptP1Control = keptP1Control;

  // Last on the canvas: the prize shows over everything.
  BuildRewardOverlay(&canvasObject->transform());
  b.ActivateAll();
}

}  // namespace game
