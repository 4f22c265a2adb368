/*
 * Builds the start-up screen and the objects that outlive it, and animates the seam on the loading
 * ball. BuildStartupScene makes the data and save objects first, then the scene cover, sound and
 * message panel where their `Ins` pointers are still empty, and finally wakes the screen with its
 * preloader. The two panel builders share one pattern: the root stays off while parts are made and
 * wired, the visible part is switched off, then the root goes on. LoadingBallSeam reads the ball's
 * rotation and redraws the seam from it.
 */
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
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiStyle.h"
#include "save/SaveManager.h"
#include "services/InfoPanelController.h"
#include "services/SoundMger.h"
#include "shell/ResetMainMenu.h"
#include "shell/SceneMager.h"
#include "shell/preloader.h"

namespace game {
namespace {

using engine::GameObject;
using namespace engine::ui;

// Holds the name between SetStartupFirstScene and the build that reads it. As a function-local
// static it is constructed on first use, so a call during another file's static initialisation
// still finds a valid, empty string.
std::string& FirstScene() {
  static std::string name;
  return name;
}

// Shared by the fade cover and the start-up screen, so both have the same background.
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

// The object has to be a root: the builders here return components on their root objects, and the
// callers pass `gameObject()` of those.
void Keep(GameObject* o) { engine::World::Current().scenes().DontDestroyOnLoad(o); }

}  // namespace

// Call this before BuildStartupScene, which reads the name while it builds the preloader.
void SetStartupFirstScene(std::string name) { FirstScene() = std::move(name); }

// The sine makes the seam swing about the centre. With radius 60, 0 degrees gives 0, 90 gives 48
// up, 180 is back at 0 and 270 gives 48 down. Whole extra turns change nothing.
float LoadingBallSeam::SeamOffset(float degrees, float radius) {
  // Kept inside the rim, where the seam is still a visible band.
  return 0.8f * radius * std::sin(glm::radians(degrees));
}

// Length of the circle's chord at that height, so the seam's ends meet the rim. With radius 60,
// offset 0 gives 120 and offset 48 gives 72. The clamp turns an offset beyond the rim into width 0
// instead of the square root of a negative number.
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
  // For a turn about z, q.z and q.w are the sine and cosine of half the angle, hence the doubling:
  // 90 degrees has both at about 0.707, atan2 gives 45, doubled 90. The opposite-signed quaternion
  // of the same turn comes out 360 degrees away, which SeamOffset's sine maps to the same place.
  const float degrees = glm::degrees(2.0f * std::atan2(q.z, q.w));
  const float offset = SeamOffset(degrees, radius);
  rect->anchoredPosition = {0.0f, offset};
  // Sets the width alone; the height stays as the seam was built.
  rect->sizeDelta.x = SeamWidth(offset, radius);
}

// The caller owns keeping the result alive: the root is not marked to survive scene changes here,
// so BuildStartupScene passes it to Keep.
SceneMager* BuildSceneCover() {
  GameObject* root = GameObject::Create("SceneMager");
  // Off until the end, so SceneMager wakes with its references set.
  root->SetActive(false);
  auto* manager = root->AddComponent<SceneMager>();

  GameObject* cover = CreateBox(&root->transform(), "FadeCover", Place::Fill());
  CanvasOn(cover, 100);
  auto* group = cover->AddComponent<engine::CanvasGroup>();
  AddBacking(cover, {.color = kCoverColor, .radius = 0.0f});
  manager->fadeGroup = group;

  GameObject* ball =
      CreatePanel(&cover->transform(), "ball_Loading", Place::Centre({0.0f, 60.0f}, {120.0f, 120.0f}),
                  {.color = kBallYellow, .radius = 60.0f});
  // A seam across the ball shows it turning.
  GameObject* seamObject = CreatePanel(&ball->transform(), "Seam", Place::Sized({120.0f, 16.0f}),
                                       {.color = {0.12f, 0.30f, 0.78f, 1.0f}, .radius = 8.0f});
  auto* seamLook = ball->AddComponent<LoadingBallSeam>();
  seamLook->seam = seamObject;
  // Half the ball's 120 width. Change it together with the ball's size and corner radius, or the
  // seam stops short of the rim or sticks out past it.
  seamLook->radius = 60.0f;
  manager->ball_Loading = ball;

  engine::Slider* bar = CreateLevelBar(&cover->transform(), "LoadingBar",
                                       Place::Centre({0.0f, -80.0f}, {480.0f, 24.0f}), 0.0f, 1.0f);
  // Hidden separately from the cover, so switching the cover on does not bring the bar with it.
  bar->gameObject()->SetActive(false);
  manager->slider = bar;

  manager->progressText =
      CreateLabel(&cover->transform(), "progressText", Place::Centre({0.0f, -160.0f}, {640.0f, 60.0f}), "",
                  TextStyle::Fitted(32));
  manager->Match_Heading =
      CreateLabel(&cover->transform(), "Match_Heading",
                  Place::At(anchor::kTop, {0.0f, -120.0f}, {640.0f, 60.0f}), "", TextStyle::Fitted(40));

  // The mode-logo animation: coloured lines sweep with the mode's logo.
  GameObject* fade = CreateBox(&root->transform(), "Fade_Anim", Place::Sized({720.0f, 300.0f}));
  // A sibling of the cover rather than its child, so the cover's group alpha does not reach it;
  // order 101 puts it just above the cover's 100.
  CanvasOn(fade, 101);
  auto* anim = fade->AddComponent<engine::Animation>();
  anim->AddClip(engine::AnimationClip{"FadeAnim",
                                      1.6f,
                                      false,
                                      {{0.0f, glm::vec3(0.2f, 1.0f, 1.0f), 0.0f},
                                       {0.3f, glm::vec3(1.0f), 1.0f},
                                       {1.3f, glm::vec3(1.0f), 1.0f},
                                       {1.6f, glm::vec3(1.4f, 1.0f, 1.0f), 0.0f}}});
  // Centres fall at -90, -30, 30 and 90: evenly spaced about the middle of the 300-high box, with
  // gaps of 30 between the 30-high lines.
  for (int i = 0; i < 4; ++i) {
    manager->FadeLines.emplace_back(CreateImage(&fade->transform(), "Line" + std::to_string(i),
                                                Place::Centre({0.0f, -90.0f + 60.0f * i}, {720.0f, 30.0f}),
                                                {.radius = 0.0f, .touches = false}));
  }
  manager->FadeLogo =
      CreateImage(&fade->transform(), "FadeLogo", Place::Sized({220.0f, 220.0f}), {.touches = false});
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
  // Switched off before the root goes on, so waking the manager does not flash the cover.
  cover->SetActive(false);
  root->SetActive(true);
  return manager;
}

// `close` is an optional out parameter that receives the "OK" button; null is accepted. As with
// the cover, the caller has to keep the root across scene changes.
InfoPanelController* BuildInfoPanel(engine::Button** close) {
  GameObject* root = GameObject::Create("InfoPanel");
  root->SetActive(false);
  // The panel dims the screen behind its dialog, so the message reads over anything.
  GameObject* panel = CreateBox(&root->transform(), "panel", Place::Fill());
  // Above the cover's 100 and the logo animation's 101, so a message stays readable during a scene
  // change.
  CanvasOn(panel, 200);
  // A message never stops play around it.
  AddBacking(panel, {.color = {0.0f, 0.0f, 0.0f, 0.55f}, .radius = 0.0f, .touches = false});
  GameObject* dialog =
      CreatePanel(&panel->transform(), "Dialog", Place::Sized({620.0f, 320.0f}), {.color = kDialogColor});
  // A notice may carry a long path: it breaks at the edge and shrinks a
  // little to fit, never past the dialog's sides.
  engine::Text* text =
      CreateLabel(&dialog->transform(), "infoText", Place::Centre({0.0f, 40.0f}, {560.0f, 180.0f}), "",
                  {.size = 32, .shrinkTo = engine::ui_style::kBodyTextSize});
  text->horizontalOverflow = engine::HorizontalWrapMode::BreakWords;
  engine::Button* back =
      CreateButton(&dialog->transform(), "ButtonBack", Place::Centre({0.0f, -100.0f}, {220.0f, 96.0f}), "OK",
                   ButtonStyle::Fitted());
  auto* info = root->AddComponent<InfoPanelController>();
  info->panel = panel;
  info->infoText = text;
  info->ButtonBack = back->gameObject();
  // Closes just the panel. The controller sits on the root, which stays active.
  OnClick(back, panel, &GameObject::SetActive, false);
  panel->SetActive(false);
  root->SetActive(true);
  if (close) *close = back;
  return info;
}

void BuildStartupScene(engine::Scene&) {
  GameObject* startup = ScreenCanvas("Startup", 0);
  // Off while it is filled, so the preloader does not wake before its label and scene name are
  // set.
  startup->SetActive(false);

  // The data holder comes first, so the save manager finds it when it starts
  // loading before the first frame.
  GameObject* data = GameObject::Create("DataList");
  data->AddComponent<DataList>();
  Keep(data);
  GameObject* save = GameObject::Create("SaveManager");
  save->AddComponent<SaveManager>();  // keeps itself across scene changes

  // An existing instance is reused, so entering this scene again adds no second cover; the sound
  // manager and message panel are guarded the same way.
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
  AddBacking(startup, {.color = kCoverColor, .radius = 0.0f});
  CreateLabel(&startup->transform(), "Title", Place::Centre({0.0f, 120.0f}, {660.0f, 140.0f}),
              "QUENZA\nVOLLEYBALL", TextStyle::Fitted(engine::ui_style::kTitleTextSize + 16));
  CreateLabel(&startup->transform(), "Loading", Place::Centre({0.0f, -120.0f}, {600.0f, 60.0f}), "Loading...",
              TextStyle::Fitted(32));
  auto* start = startup->AddComponent<preloader>();
  start->VersionText =
      CreateLabel(&startup->transform(), "VersionText",
                  Place::At(anchor::kBottom, {0.0f, 60.0f}, {300.0f, 50.0f}), "", TextStyle::Fitted(28));
  start->firstScene = FirstScene();
  // Last step: preloader now has VersionText and firstScene.
  startup->SetActive(true);
}

}  // namespace game
