#include "scenes/StartupScene.h"

#include <algorithm>
#include <cmath>

#include "data/DataList.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyle.h"
#include "save/SaveManager.h"
#include "scenes/MenuWidgets.h"
#include "services/InfoPanelController.h"
#include "shell/ResetMainMenu.h"
#include "shell/SceneMager.h"
#include "services/SoundMger.h"
#include "shell/preloader.h"

namespace game {
namespace {

using engine::GameObject;
using namespace widgets;

std::string& FirstScene() {
  static std::string name;
  return name;
}

constexpr glm::vec4 kCoverColor{0.04f, 0.07f, 0.16f, 1.0f};
constexpr glm::vec4 kDialogColor{0.11f, 0.14f, 0.24f, 0.98f};
constexpr glm::vec4 kBallYellow{0.98f, 0.84f, 0.16f, 1.0f};

GameObject* ScreenCanvas(const char* name, int order) {
  GameObject* root = GameObject::Create(name);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = order;
  return root;
}

// The long-lived layers are screen canvases only while they show something,
// so a scene's own canvas is the only one on screen the rest of the time.
void CanvasOn(GameObject* layer, int order) { layer->AddComponent<engine::Canvas>()->sortingOrder = order; }

void Keep(GameObject* o) { engine::World::Current().scenes().DontDestroyOnLoad(o); }

}  // namespace

void SetStartupFirstScene(std::string name) { FirstScene() = std::move(name); }

float LoadingBallSeam::SeamOffset(float degrees, float radius) {
  // Kept inside the rim, where the seam is still a visible band.
  return 0.8f * radius * std::sin(glm::radians(degrees));
}

float LoadingBallSeam::SeamWidth(float offset, float radius) {
  return 2.0f * std::sqrt(std::max(0.0f, radius * radius - offset * offset));
}

void LoadingBallSeam::LateUpdate() {
  engine::GameObject* band = seam.Get();
  if (!band) return;
  auto* rect = band->GetComponent<engine::RectTransform>();
  if (!rect) return;
  // The turn about the screen axis, read straight from the rotation: Euler
  // angles may come back as an equal turn with other signs.
  const glm::quat q = transform()->localRotation();
  const float degrees = glm::degrees(2.0f * std::atan2(q.z, q.w));
  const float offset = SeamOffset(degrees, radius);
  rect->anchoredPosition = {0.0f, offset};
  rect->sizeDelta.x = SeamWidth(offset, radius);
}

SceneMager* BuildSceneCover() {
  GameObject* root = GameObject::Create("SceneMager");
  root->SetActive(false);
  auto* manager = root->AddComponent<SceneMager>();

  GameObject* cover = FullScreen("FadeCover", &root->transform());
  CanvasOn(cover, 100);
  auto* group = cover->AddComponent<engine::CanvasGroup>();
  auto* backing = cover->AddComponent<engine::Image>();
  backing->SetColor(kCoverColor);
  backing->cornerRadius = 0.0f;
  manager->fadeGroup = group;

  GameObject* ball = Box("ball_Loading", &cover->transform(), {0.0f, 60.0f}, {120.0f, 120.0f});
  auto* ballImage = ball->AddComponent<engine::Image>();
  ballImage->SetColor(kBallYellow);
  ballImage->cornerRadius = 60.0f;
  // A seam across the ball shows it turning.
  GameObject* seamObject = Box("Seam", &ball->transform(), {0.0f, 0.0f}, {120.0f, 16.0f});
  auto* seam = seamObject->AddComponent<engine::Image>();
  seam->SetColor({0.12f, 0.30f, 0.78f, 1.0f});
  seam->cornerRadius = 8.0f;
  auto* seamLook = ball->AddComponent<LoadingBallSeam>();
  seamLook->seam = seamObject;
  seamLook->radius = 60.0f;
  manager->ball_Loading = ball;

  engine::Slider* bar =
      MakeLevelBar("LoadingBar", &cover->transform(), {0.0f, -80.0f}, {480.0f, 24.0f}, 0.0f, 1.0f);
  bar->gameObject()->SetActive(false);
  manager->slider = bar;

  manager->progressText =
      Label("progressText", &cover->transform(), {0.0f, -160.0f}, {640.0f, 60.0f}, "", 32);
  manager->Match_Heading =
      Label("Match_Heading", &cover->transform(), {0.0f, -120.0f}, {640.0f, 60.0f}, "", 40, Anchor::Top());

  // The mode-logo animation: coloured lines sweep with the mode's logo.
  GameObject* fade = Box("Fade_Anim", &root->transform(), {0.0f, 0.0f}, {720.0f, 300.0f});
  CanvasOn(fade, 101);
  auto* anim = fade->AddComponent<engine::Animation>();
  anim->AddClip(engine::AnimationClip{"FadeAnim",
                                      1.6f,
                                      false,
                                      {{0.0f, glm::vec3(0.2f, 1.0f, 1.0f), 0.0f},
                                       {0.3f, glm::vec3(1.0f), 1.0f},
                                       {1.3f, glm::vec3(1.0f), 1.0f},
                                       {1.6f, glm::vec3(1.4f, 1.0f, 1.0f), 0.0f}}});
  for (int i = 0; i < 4; ++i) {
    auto* line =
        Box("Line" + std::to_string(i), &fade->transform(), {0.0f, -90.0f + 60.0f * i}, {720.0f, 30.0f})
            ->AddComponent<engine::Image>();
    line->cornerRadius = 0.0f;
    line->raycastTarget = false;
    manager->FadeLines.emplace_back(line);
  }
  auto* logo =
      Box("FadeLogo", &fade->transform(), {0.0f, 0.0f}, {220.0f, 220.0f})->AddComponent<engine::Image>();
  logo->raycastTarget = false;
  manager->FadeLogo = logo;
  manager->Fade_Anim = fade;
  manager->anim = anim;
  fade->SetActive(false);
  manager->Friendly_Logo = "ui/logo_friendly";
  manager->Challenge_Logo = "ui/logo_challenge";
  manager->Cup_Logo = "ui/logo_cup";
  manager->League_Logo = "ui/logo_league";
  manager->palettes[SceneMager::kLeague] = {{0.10f, 0.62f, 0.98f, 1}, {0.05f, 0.35f, 0.75f, 1}, {1, 1, 1, 1}};
  manager->palettes[SceneMager::kCup] = {{0.98f, 0.78f, 0.16f, 1}, {0.90f, 0.55f, 0.10f, 1}, {1, 1, 1, 1}};
  manager->palettes[SceneMager::kFriendly] = {
      {0.20f, 0.80f, 0.45f, 1}, {0.10f, 0.55f, 0.30f, 1}, {1, 1, 1, 1}};
  manager->palettes[SceneMager::kChallenge] = {
      {0.98f, 0.42f, 0.12f, 1}, {0.85f, 0.15f, 0.20f, 1}, {1, 1, 1, 1}};

  group->alpha = 0.0f;
  cover->SetActive(false);
  root->SetActive(true);
  return manager;
}

InfoPanelController* BuildInfoPanel(engine::Button** close) {
  GameObject* root = GameObject::Create("InfoPanel");
  root->SetActive(false);
  // The panel dims the screen behind its dialog, so the message reads over anything.
  GameObject* panel = FullScreen("panel", &root->transform());
  CanvasOn(panel, 200);
  auto* shade = panel->AddComponent<engine::Image>();
  shade->SetColor({0.0f, 0.0f, 0.0f, 0.55f});
  shade->cornerRadius = 0.0f;
  shade->raycastTarget = false;  // a message never stops play around it
  GameObject* dialog = Panel("Dialog", &panel->transform(), {0.0f, 0.0f}, {620.0f, 320.0f});
  dialog->GetComponent<engine::Image>()->SetColor(kDialogColor);
  engine::Text* text = Label("infoText", &dialog->transform(), {0.0f, 40.0f}, {560.0f, 180.0f}, "", 32);
  text->resizeTextForBestFit = false;
  engine::Button* back =
      MakeButton("ButtonBack", &dialog->transform(), {0.0f, -100.0f}, "OK", {{220.0f, 96.0f}});
  auto* info = root->AddComponent<InfoPanelController>();
  info->panel = panel;
  info->infoText = text;
  info->ButtonBack = back->gameObject();
  engine::Ref<GameObject> panelRef(panel);
  OnClick(back, [panelRef] {
    if (GameObject* p = panelRef.Get()) p->SetActive(false);
  });
  panel->SetActive(false);
  root->SetActive(true);
  if (close) *close = back;
  return info;
}

void BuildStartupScene(engine::Scene&) {
  GameObject* startup = ScreenCanvas("Startup", 0);
  startup->SetActive(false);

  // The data holder comes first, so the save manager finds it when it starts
  // loading before the first frame.
  GameObject* data = GameObject::Create("DataList");
  data->AddComponent<DataList>();
  Keep(data);
  GameObject* save = GameObject::Create("SaveManager");
  save->AddComponent<SaveManager>();  // keeps itself across scene changes

  if (!SceneMager::Ins) Keep(BuildSceneCover()->gameObject());
  if (!SoundMger::Ins) {
    GameObject* sound = GameObject::Create("SoundManager");
    sound->AddComponent<SoundMger>();
    Keep(sound);
  }
  if (!InfoPanelController::Ins) Keep(BuildInfoPanel()->gameObject());
  GameObject* listener = GameObject::Create("ResetMainMenu");
  listener->AddComponent<ResetMainMenu>();
  Keep(listener);

  // The start-up screen: the game's name, its version and a loading line.
  auto* backing = startup->AddComponent<engine::Image>();
  backing->SetColor(kCoverColor);
  backing->cornerRadius = 0.0f;
  Label("Title", &startup->transform(), {0.0f, 120.0f}, {660.0f, 140.0f}, "QUENZA\nVOLLEYBALL",
        engine::ui_style::kTitleTextSize + 16);
  Label("Loading", &startup->transform(), {0.0f, -120.0f}, {600.0f, 60.0f}, "Loading...", 32);
  auto* start = startup->AddComponent<preloader>();
  start->VersionText =
      Label("VersionText", &startup->transform(), {0.0f, 60.0f}, {300.0f, 50.0f}, "", 28, Anchor::Bottom());
  start->firstScene = FirstScene();
  startup->SetActive(true);
}

}  // namespace game
