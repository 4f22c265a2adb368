#include "scenes/Stage1Controls.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "control/InputTouchManager.h"
#include "control/DrawnLift.h"
#include "control/PowerRingGauge.h"
#include "control/ServeControls.h"
#include "control/Setter_Ring_Manager.h"
#include "control/SpikePanelManager.h"
#include "control/Tutorial_Manager.h"
#include "control/blockController.h"
#include "control/lightRingEventListener.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/ClickBinding.h"
#include "engine/ui/Text.h"
#include "match/BallEvent.h"
#include "match/GameTags.h"
#include "match/MatchSettings.h"
#include "match/ScorePanels.h"
#include "match/ballHitPower.h"
#include "scenes/Stage1Scene.h"
#include "shell/Arena.h"

namespace game {
namespace {

using engine::GameObject;

// Colours a new player reads without a legend: yellow is "tap here now",
// green the window in which a tap is good, red a mistake, cyan the computer's
// coming attack, white the block.
constexpr glm::vec4 kYellow{1.0f, 0.9f, 0.1f, 1.0f};
constexpr glm::vec4 kGreen{0.2f, 0.95f, 0.35f, 0.9f};
constexpr glm::vec4 kRed{1.0f, 0.15f, 0.1f, 1.0f};
constexpr glm::vec4 kCyan{0.2f, 0.85f, 1.0f, 0.9f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 0.85f};
constexpr glm::vec4 kPanel{0.1f, 0.35f, 0.9f, 0.75f};
constexpr glm::vec4 kDumpPanel{0.95f, 0.45f, 0.1f, 0.8f};
constexpr glm::vec4 kQuickPanel{0.8f, 0.2f, 0.9f, 0.8f};

// Around the ball (radius 1.05), seen from the close view that follows the
// ball while the ring is up: about 600 reference pixels across.
constexpr float kPowerRingRadius = 1.8f;
// How far a ring on the floor is drawn above it: over the court's painted
// zones and lines, which stand up to a few tenths above the floor.
constexpr float kFloorDrawLift = 0.45f;
// How far the close view stands from the ball (7 behind, 2 above).
constexpr float kFollowDistance = 7.28f;
constexpr glm::vec4 kShade{0.04f, 0.05f, 0.09f, 1.0f};

// A flat ring in the x-y plane (facing +z) from `inner` to `outer` radius.
// An opaque ring overlaps its pieces out to its outer edge, so no crack shows
// there; a see-through one only at its middle, so no overlap darkens it.
engine::MeshDataPtr RingMesh(const std::string& name, float inner, float outer, const glm::vec4& color,
                             int segments = 40) {
  engine::MeshBuilder mesh(name);
  const float mid = 0.5f * (inner + outer);
  const float width = outer - inner;
  const float reach = color.a >= 1.0f ? outer * 1.02f : mid * 1.08f;
  const float arc = glm::two_pi<float>() * reach / static_cast<float>(segments);
  for (int i = 0; i < segments; ++i) {
    const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
    const glm::vec3 radial(std::cos(a), std::sin(a), 0.0f);
    const glm::vec3 tangent(-std::sin(a), std::cos(a), 0.0f);
    // Both faces, so the ring shows from above and below.
    mesh.Quad(radial * mid, tangent * arc, radial * width, color);
    mesh.Quad(radial * mid, radial * width, tangent * arc, color);
  }
  return mesh.Build();
}

// A band of the ring from `from` to `to` (parts of a turn, clockwise from
// the top as the camera in front of it sees it), both faces.
engine::MeshDataPtr ArcMesh(const std::string& name, float inner, float outer, float from, float to,
                            const glm::vec4& color, int segments = 3) {
  engine::MeshBuilder mesh(name);
  const float mid = 0.5f * (inner + outer);
  const float width = outer - inner;
  // A little gap at each end, so neighbouring bands read as steps.
  const float gap = 0.08f * (to - from);
  from += gap;
  to -= gap;
  const float span = (to - from) * glm::two_pi<float>();
  const float arc = span * mid / static_cast<float>(segments) * 1.04f;
  for (int i = 0; i < segments; ++i) {
    const float a = from * glm::two_pi<float>() + span * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
    // From +y toward -x: the camera faces the ring's +z side, so its right is the ring's -x.
    const glm::vec3 radial(-std::sin(a), std::cos(a), 0.0f);
    const glm::vec3 tangent(-std::cos(a), -std::sin(a), 0.0f);
    mesh.Quad(radial * mid, tangent * arc, radial * width, color);
    mesh.Quad(radial * mid, radial * width, tangent * arc, color);
  }
  return mesh.Build();
}

// A flat rectangle in the x-y plane, both faces.
engine::MeshDataPtr PanelMesh(const std::string& name, glm::vec2 size, const glm::vec4& color) {
  engine::MeshBuilder mesh(name);
  mesh.Quad(glm::vec3(0.0f), glm::vec3(size.x, 0.0f, 0.0f), glm::vec3(0.0f, size.y, 0.0f), color);
  mesh.Quad(glm::vec3(0.0f), glm::vec3(0.0f, size.y, 0.0f), glm::vec3(size.x, 0.0f, 0.0f), color);
  return mesh.Build();
}

// The hit star: four crossed blades.
engine::MeshDataPtr StarMesh() {
  engine::MeshBuilder mesh("hitStar");
  for (int i = 0; i < 4; ++i) {
    const float a = glm::pi<float>() * static_cast<float>(i) / 4.0f;
    const glm::vec3 along(std::cos(a), std::sin(a), 0.0f);
    const glm::vec3 across(-std::sin(a), std::cos(a), 0.0f);
    mesh.Quad(glm::vec3(0.0f), along * 3.0f, across * 0.5f, kWhite);
    mesh.Quad(glm::vec3(0.0f), across * 0.5f, along * 3.0f, kWhite);
  }
  return mesh.Build();
}

GameObject* Visual(GameObject* parent, const char* name, engine::MeshDataPtr mesh) {
  GameObject* o = GameObject::Create(name, &parent->transform());
  auto* renderer = o->AddComponent<engine::MeshRenderer>();
  renderer->SetMeshData(std::move(mesh));
  renderer->SetCastShadows(false);
  // Signals, not things in the hall: unlit, see-through where their colour says.
  renderer->material()->SetShader(engine::ShaderKind::UnlitTransparent);
  return o;
}

// Whether this match has a person to tap anything. A computer-only match
// keeps its physics world exactly as it was without the touch targets.
bool gTouchTargets = true;

void Target(GameObject* o, int layer, glm::vec3 boxSize) {
  o->SetLayer(layer);
  if (!gTouchTargets) return;
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->SetSize(boxSize);
  box->SetTrigger(true);
}

// One setter option: a panel standing at the net on the own side, facing
// the camera behind the own end line.
GameObject* SetterPanel(GameObject* setterRing, const char* name, glm::vec3 at, glm::vec2 size,
                        const glm::vec4& color) {
  GameObject* o = GameObject::Create(name, &setterRing->transform());
  o->transform().SetLocalPosition(at);
  Target(o, InputTouchManager::kTargetLayer, glm::vec3(size.x, size.y, 1.0f));
  Visual(o, "Face", PanelMesh(std::string("setter_") + name, size, color));
  return o;
}

}  // namespace

float TargetPixels(const engine::Camera& camera, const glm::vec3& worldPoint, float worldSize) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const glm::vec3 toCamera = glm::normalize(camera.transform()->position() - worldPoint);
  // Measured across the view, upright on the screen.
  glm::vec3 side = glm::cross(toCamera, glm::vec3(0.0f, 1.0f, 0.0f));
  if (glm::length(side) < 1e-4f) side = glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 up = glm::normalize(glm::cross(glm::normalize(side), toCamera));
  const glm::vec3 a = camera.WorldToScreenPoint(worldPoint - up * (0.5f * worldSize), w, h);
  const glm::vec3 b = camera.WorldToScreenPoint(worldPoint + up * (0.5f * worldSize), w, h);
  return glm::length(glm::vec2(b - a)) * 720.0f / w;
}

Stage1Controls BuildStage1Controls(const Stage1ControlParts& parts) {
  Stage1Controls out;
  // One switched-off root; what shows and hides is switched off below it,
  // so nothing is seen before its component decides.
  GameObject* controls = GameObject::Create(parts.p1Screen ? "TouchControls" : "TouchControls_P2");
  controls->SetActive(false);
  out.roots.push_back(controls);
  auto root = [controls](const char* name) { return GameObject::Create(name, &controls->transform()); };
  gTouchTargets = match_settings::SideIsHuman(true) || match_settings::SideIsHuman(false);
  // The touch layers meet nothing: only rays see them.
  if (engine::PhysicsWorld* physics = gTouchTargets ? engine::PhysicsWorld::Instance() : nullptr) {
    for (int layer : {InputTouchManager::kBlockLayer, InputTouchManager::kTargetLayer, InputTouchManager::kFloorLayer})
      for (int other = 0; other < 32; ++other) physics->IgnoreLayerCollision(layer, other);
  }

  GameObject* inputObject = root(parts.p1Screen ? "InputTouchManager" : "InputTouchManager_P2");
  auto* input = inputObject->AddComponent<InputTouchManager>();
  input->ballEvent = parts.ball;
  input->P1input = parts.p1Screen;
  input->cam = parts.camera;
  out.input = input;

  // Power ring: the gauge on the ball, ringed, tapped off centre to aim.
  if (GameObject* meter = parts.powerMeter) {
    meter->SetName("powerRing");
    if (gTouchTargets) meter->SetLayer(InputTouchManager::kTargetLayer);
    // Tapped in the ring's own plane (it turns to the camera), so the offset
    // from its centre is the aim; the whole ring spans the opponent's court.
    if (gTouchTargets) {
      auto* face = meter->AddComponent<engine::BoxCollider>();
      face->SetSize({2.0f * kPowerRingRadius, 2.0f * kPowerRingRadius, 0.1f});
      face->SetTrigger(true);
      face->SetEnabled(false);
      if (auto* gauge = meter->GetComponent<ballHitPower>()) {
        if (engine::Collider* old = gauge->powerCol.Get()) old->SetEnabled(false);
        gauge->powerCol = face;
      }
    }
    input->powerRingRadius = kPowerRingRadius;
    // The ring and its gauge are drawn just in front of the ball as the
    // close view draws it, shrunk so that the ring's edge still lies over
    // the touch face's edge as the camera sees it.
    float drawnRadius = Court::kBallRadius;
    if (engine::Transform* ball = meter->transform().parent())
      if (ball->Find("BallLook")) drawnRadius *= BallLookScale(kFollowDistance);
    const float front = drawnRadius + 0.3f;
    const float k = (kFollowDistance - front) / kFollowDistance;
    const float r = kPowerRingRadius * k;
    std::vector<GameObject*> looks = {
        // A dark band under the ring and gauge, so they read on the ball's colours.
        Visual(meter, "Backing", RingMesh("powerRingBacking", 0.52f * r, 0.88f * r, kShade, 72)),
        Visual(meter, "Ring", RingMesh("powerRing", 0.86f * r, r, kYellow)),
        // A dark edge outside the ring, so it reads on the ball's yellow too.
        Visual(meter, "Edge", RingMesh("powerRingEdge", r, 1.07f * r, kShade, 72)),
        Visual(meter, "Centre", RingMesh("powerRingCentre", 0.0f, 0.06f * r, kWhite, 12))};
    // The gauge: segments inside the ring, lit clockwise from the top as the
    // power rises, red to green.
    auto* gauge = meter->AddComponent<PowerRingGauge>();
    if (auto* power = meter->GetComponent<ballHitPower>()) gauge->slider = power->slider;
    constexpr int kSegments = 20;
    for (int i = 0; i < kSegments; ++i) {
      const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(kSegments);
      const glm::vec4 colour = glm::mix(glm::vec4(1.0f, 0.2f, 0.1f, 1.0f), glm::vec4(0.2f, 1.0f, 0.3f, 1.0f), t);
      GameObject* segment = Visual(meter, "Gauge", ArcMesh("powerGauge" + std::to_string(i), 0.6f * r, 0.8f * r,
                                                           static_cast<float>(i) / kSegments,
                                                           static_cast<float>(i + 1) / kSegments, colour));
      gauge->segments.push_back(segment);
      looks.push_back(segment);
    }
    for (std::size_t i = 0; i < looks.size(); ++i)
      // A hair apart so that the layers never fight over a pixel.
      looks[i]->transform().SetLocalPosition({0.0f, 0.0f, front + 0.02f * static_cast<float>(i == 0 ? 0 : 1)});
    input->powerRing = meter;
  }

  // Target ring, with the good-save window inside it.
  GameObject* ringParent = root("LightRingParent");
  GameObject* lightRing = GameObject::Create("lightRing", &ringParent->transform());
  // A disc in the ring's plane: flat on the floor, or turned to the camera.
  Target(lightRing, InputTouchManager::kTargetLayer, {1.0f, 1.0f, 0.05f});
  GameObject* ringFace = Visual(lightRing, "Ring", RingMesh("lightRing", 0.42f, 0.5f, kYellow));
  GameObject* window = Visual(ringParent, "lightRingSuper", RingMesh("goodSaveWindow", 0.47f, 0.5f, kGreen));
  // A ring on the floor stands 2.95 below a ball end point at 3, under the
  // court's painted surface: its drawing is lifted above it (the tap face
  // stays where the rules put it).
  ringFace->AddComponent<DrawnLift>()->lift = kFloorDrawLift;
  window->AddComponent<DrawnLift>()->lift = kFloorDrawLift + 0.05f;
  // Seen with the ring, by the side in turn only.
  window->SetLayer(InputTouchManager::kTargetLayer);
  window->SetActive(false);
  lightRing->SetActive(false);
  input->lightRing = lightRing;

  // Defence assists: where the computer's attack will land, and where on the net to block it.
  GameObject* chase = root("ChaseRing");
  chase->transform().SetRotation(glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f))));
  Visual(chase, "Ring", RingMesh("chaseRing", 6.0f, 7.5f, kCyan))->AddComponent<DrawnLift>()->lift = kFloorDrawLift;
  GameObject* blockAssist = root("Block_Assist_Ring");
  Visual(blockAssist, "Ring", RingMesh("blockAssistRing", 4.0f, 5.0f, kCyan));
  chase->SetActive(false);
  blockAssist->SetActive(false);
  parts.ball->ChaseRing = chase;

  GameObject* listenerObject = root("lightRingEventListener");
  auto* listener = listenerObject->AddComponent<lightRingEventListener>();
  listener->ballEvent = parts.ball;
  listener->lightRing = lightRing;
  listener->lightRingSuper = window;
  listener->lightRing_image = ringFace->GetComponent<engine::MeshRenderer>();
  listener->LightRingParent = ringParent;
  listener->ChaseRing = chase;
  listener->Block_Assist_Ring = blockAssist;

  // Where a human set will go: sweeps along the net until the tap.
  GameObject* tossRing = root("TossPosRing");
  Visual(tossRing, "Ring", RingMesh("tossPosRing", 4.0f, 5.0f, kGreen));
  tossRing->SetActive(false);
  input->TossPosRing = tossRing;

  // Spike panel over the opponent's half: the tap is the aim.
  GameObject* spikePanel = root("spikePanel");
  spikePanel->transform().SetPosition({0.0f, 3.0f, 45.5f});
  Target(spikePanel, InputTouchManager::kTargetLayer, {92.8f, 0.2f, 91.0f});
  GameObject* spikeFace = Visual(spikePanel, "Face", PanelMesh("spikePanel", {92.8f, 91.0f}, kPanel));
  spikeFace->transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f))));
  // Its power gauge: a bar across the middle of the far court that fills
  // from the left over a dark track, where the eye already is (at the net
  // the net hid it), and the same place seen from either end.
  {
    GameObject* track = Visual(spikePanel, "GaugeTrack", PanelMesh("spikeGaugeTrack", {92.8f, 9.0f}, kShade));
    track->transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f))));
    track->transform().SetLocalPosition({0.0f, 0.35f, 0.0f});
  }
  GameObject* gaugeBar = GameObject::Create("Gauge", &spikePanel->transform());
  gaugeBar->transform().SetLocalPosition({-46.4f, 0.5f, 3.0f});
  {
    engine::MeshBuilder bar("spikeGauge");
    bar.Quad({46.4f, 0.0f, 0.0f}, {92.8f, 0.0f, 0.0f}, {0.0f, 0.0f, -6.0f}, kWhite);
    bar.Quad({46.4f, 0.0f, 0.0f}, {0.0f, 0.0f, -6.0f}, {92.8f, 0.0f, 0.0f}, kWhite);
    auto* renderer = gaugeBar->AddComponent<engine::MeshRenderer>();
    renderer->SetMeshData(bar.Build());
    renderer->SetCastShadows(false);
  }
  auto* spikeGauge = spikePanel->AddComponent<SpikePanelManager>();
  spikeGauge->ballEvent = parts.ball;
  spikeGauge->FillBar = gaugeBar;
  spikeGauge->FillImage = gaugeBar->GetComponent<engine::MeshRenderer>();
  spikeGauge->spikePanelimage = spikeFace->GetComponent<engine::MeshRenderer>();
  spikePanel->SetActive(false);
  input->spikePanel = spikePanel;

  // Block ring: a band along the net top, tappable only while shown.
  GameObject* blockHolder = root("BlockRingHolder");
  auto* block = blockHolder->AddComponent<blockController>();
  block->ballEvent = parts.ball;
  GameObject* blockRing = GameObject::Create("blockRing", &blockHolder->transform());
  blockRing->transform().SetPosition({0.0f, 30.0f, 0.0f});
  Target(blockRing, InputTouchManager::kBlockLayer, {100.0f, 24.0f, 4.0f});
  // A bold frame with a light fill, seen from the far end of the court: the
  // attack behind it stays in view.
  {
    engine::MeshBuilder band("blockRing");
    const glm::vec4 fill{1.0f, 1.0f, 1.0f, 0.3f};
    const glm::vec4 frame{1.0f, 1.0f, 1.0f, 1.0f};
    for (float side : {1.0f, -1.0f}) {
      band.Quad({0.0f, 10.5f * side, 0.0f}, {100.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 0.0f}, frame);
      band.Quad({0.0f, 10.5f * side, 0.0f}, {0.0f, 3.0f, 0.0f}, {100.0f, 0.0f, 0.0f}, frame);
      band.Quad({48.5f * side, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {0.0f, 24.0f, 0.0f}, frame);
      band.Quad({48.5f * side, 0.0f, 0.0f}, {0.0f, 24.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, frame);
    }
    band.Quad({0.0f, 0.0f, 0.0f}, {94.0f, 0.0f, 0.0f}, {0.0f, 18.0f, 0.0f}, fill);
    band.Quad({0.0f, 0.0f, 0.0f}, {0.0f, 18.0f, 0.0f}, {94.0f, 0.0f, 0.0f}, fill);
    GameObject* visual = Visual(blockRing, "Band", band.Build());
    block->blockimage = visual->GetComponent<engine::MeshRenderer>();
  }
  block->blockRingCanvas = blockRing;
  blockRing->SetActive(false);
  input->blockRing = blockHolder;

  // The floor as a touch target, for a dive.
  GameObject* floor = root("TouchFloor");
  floor->SetTag(Tags::kFloor);
  Target(floor, InputTouchManager::kFloorLayer, {4000.0f, 0.2f, 4000.0f});

  GameObject* star = root("hitStar");
  Visual(star, "Star", StarMesh());
  star->SetActive(false);
  input->hitStar = star;
  GameObject* errorRing = root("errorRing");
  errorRing->transform().SetRotation(glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f))));
  Visual(errorRing, "Ring", RingMesh("errorRing", 3.0f, 4.0f, kRed));
  errorRing->SetActive(false);
  input->errorRing = errorRing;

  // Setter options: five panels at the net, each at least 96 reference
  // pixels tall from the normal viewpoint.
  GameObject* setterRing = GameObject::Create("SetterRing", &inputObject->transform());
  auto* setterOptions = setterRing->AddComponent<Setter_Ring_Manager>();
  setterOptions->ballEvent = parts.ball;
  setterOptions->SetterRing_Dump = SetterPanel(setterRing, "Dump", {0.0f, 68.0f, -4.0f}, {80.0f, 18.0f}, kDumpPanel);
  setterOptions->SetterRing_FrontPass =
      SetterPanel(setterRing, "FrontRow", {0.0f, 48.0f, -4.0f}, {80.0f, 18.0f}, kPanel);
  setterOptions->SetterRing_QuickSpike =
      SetterPanel(setterRing, "QuickSpike", {0.0f, 28.0f, -4.0f}, {22.0f, 18.0f}, kQuickPanel);
  GameObject* backRow = SetterPanel(setterRing, "BackRow", {0.0f, 8.0f, -40.0f}, {80.0f, 18.0f}, kPanel);
  setterOptions->SetterRing_BackPass = backRow;
  // In front of the back-row panel, over the part of it where the setter stands.
  setterOptions->SetterRing_QuickSpike_BackRow =
      SetterPanel(backRow, "QuickSpike_BackRow", {0.0f, 0.0f, -1.0f}, {22.0f, 18.0f}, kQuickPanel);
  input->SetterRing = setterRing;
  input->setterRingManager = setterOptions;
  // The count-down on the screen, big and high, shown while the panels are open.
  {
    GameObject* countDown = GameObject::Create("SetterCountDown", &parts.canvas->transform());
    auto* rect = countDown->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = {0.0f, 420.0f};
    rect->sizeDelta = {300.0f, 110.0f};
    auto* text = countDown->AddComponent<engine::Text>();
    text->SetFontSize(72);
    text->SetText("03:00");
    text->raycastTarget = false;  // read, not touched
    // On a split screen it would show on one half for both players: left out.
    if (!parts.half) setterOptions->TimeText = text;
    countDown->SetActive(false);
  }

  // The in-match tips: a panel across the middle of the screen with the
  // tip's title, one line of how, and "OK".
  {
    GameObject* tipsObject = root("Tutorial_Manager");
    auto* tips = tipsObject->AddComponent<Tutorial_Manager>();
    GameObject* panel = GameObject::Create("TutorialPanel", &parts.canvas->transform());
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {660.0f, 420.0f};
    panel->AddComponent<engine::Image>()->SetColor({0.05f, 0.07f, 0.12f, 0.85f});
    GameObject* title = GameObject::Create("Title", &panel->transform());
    title->AddComponent<engine::RectTransform>()->anchoredPosition = {0.0f, 140.0f};
    title->GetComponent<engine::RectTransform>()->sizeDelta = {600.0f, 90.0f};
    auto* titleText = title->AddComponent<engine::Text>();
    titleText->SetFontSize(64);
    tips->info = titleText;
    static const char* kHow[] = {"Tap the ring as its gauge fills:\nfuller hits harder; off centre aims.",
                                 "Tap the ring before it shrinks\ninside the green one.",
                                 "Tap the white frame at the net\nas the attack comes."};
    for (std::size_t i = 0; i < 3; ++i) {
      GameObject* tip = GameObject::Create(tips->Title[i], &panel->transform());
      tip->AddComponent<engine::RectTransform>()->sizeDelta = {600.0f, 140.0f};
      tip->AddComponent<engine::Text>()->SetText(kHow[i]);
      tip->SetActive(false);
      tips->Tutorial_scenes[i] = tip;
    }
    GameObject* ok = GameObject::Create("OK", &panel->transform());
    auto* okRect = ok->AddComponent<engine::RectTransform>();
    okRect->anchoredPosition = {0.0f, -140.0f};
    okRect->sizeDelta = {240.0f, 120.0f};
    ok->AddComponent<engine::Image>();
    GameObject* okLabel = GameObject::Create("Text", &ok->transform());
    okLabel->AddComponent<engine::RectTransform>();
    okLabel->AddComponent<engine::Text>()->SetText("OK");
    BindClick(ok->AddComponent<engine::Button>(), tips, &Tutorial_Manager::StopPlay);
    tips->MainPanel = panel;
    panel->SetActive(false);
    Tutorial_Manager* tipsRef = tips;
    engine::Ref<Tutorial_Manager> safe(tipsRef);
    input->Tutorial_GameStart_ClickLink = [safe](int scene) {
      if (Tutorial_Manager* t = safe.Get()) t->Tutorial_GameStart_Click(scene);
    };
    input->TutorialAnimPlayingLink = [safe] { return safe && safe->AnimPlaying(); };
  }

  // The serve prompt on the screen.
  GameObject* scoreboard = GameObject::Create("scoreboard", &parts.canvas->transform());
  ServeControlsUI serve = MakeServeControls(*input, scoreboard, &parts.canvas->transform(), parts.half);
  if (parts.timeOut) MakeTimeOutPanel(*parts.timeOut, serve.clickTServe, &parts.canvas->transform());
  return out;
}

InputTouchManager* BuildSecondScreenControls(InputTouchManager& first, GameObject* canvas, engine::Camera* camera,
                                             GameObject* scoreboard) {
  GameObject* object = GameObject::Create("InputTouchManager_P2", first.transform()->parent());
  auto* input = object->AddComponent<InputTouchManager>();
  input->ballEvent = first.ballEvent;
  input->BallHightLightEffect = first.BallHightLightEffect;
  input->lightRing = first.lightRing;
  input->powerRing = first.powerRing;
  input->spikePanel = first.spikePanel;
  input->blockRing = first.blockRing;
  input->TossPosRing = first.TossPosRing;
  input->SetterRing = first.SetterRing;
  input->setterRingManager = first.setterRingManager;
  input->hitStar = first.hitStar;
  input->errorRing = first.errorRing;
  input->powerRingRadius = first.powerRingRadius;
  input->P1input = false;
  input->cam = camera;
  MakeServeControls(*input, scoreboard, &canvas->transform(), true);
  return input;
}

GameObject* MakeWaitPanel(GameObject* canvas) {
  GameObject* panel = GameObject::Create("WaitPanel", &canvas->transform());
  auto* rect = panel->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0.0f, 0.0f};
  rect->anchorMax = {1.0f, 1.0f};
  rect->sizeDelta = {0.0f, 0.0f};
  // Dims the court and takes the touches while it is up.
  panel->AddComponent<engine::Image>()->SetColor({0.02f, 0.03f, 0.06f, 0.7f});
  GameObject* caption = GameObject::Create("Text", &panel->transform());
  caption->AddComponent<engine::RectTransform>()->sizeDelta = {600.0f, 120.0f};
  auto* text = caption->AddComponent<engine::Text>();
  text->SetFontSize(44);
  text->SetText("Wait for the other player");
  text->raycastTarget = false;
  panel->SetActive(false);
  return panel;
}

}  // namespace game
