/*
 * Builds the main menu in code: the camera, the spawner for the user's player, the top bar, the
 * button grid, the panels and the loading page. BuildMainMenuScene creates the root objects
 * switched off, lets the helpers fill in children and component fields, and switches the roots on
 * at the end. The helpers share one MainMenuHandles, into which they put the widgets and managers
 * they make; some later steps use what earlier ones stored there, so their order is not free.
 * Clicks are tied to methods of the menu components through Bind.
 */
#include "scenes/MainMenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/HeartStateManager.h"
#include "scenes/MenuPanels.h"
#include "scenes/MenuWidgets.h"
#include "shell/CloudSave.h"
#include "shell/Contact_Click.h"
#include "shell/FriendlyMatchStep.h"
#include "shell/GameManager_ToggleMenu.h"
#include "shell/MainMenu.h"
#include "team/PlayerTemplate.h"
#include "team/SpawnPlayer.h"
#include "team/TextureSystem.h"

namespace game {
namespace {

using engine::GameObject;
using namespace widgets;

constexpr glm::vec2 kGridButton{300.0f, 96.0f};
constexpr float kGridStep = 108.0f;
constexpr glm::vec4 kHeartRed{0.92f, 0.18f, 0.28f, 1.0f};

// Slot `i` of the two-column grid of four rows, centred on the panel.
glm::vec2 GridSlot(int i) {
  // The even slots form the left column, and the integer division i / 2 gives the row. The rows
  // lie at y 162, 54, -54 and -162; slot 5, for example, is on the right in the third row, at
  // (160, -54).
  const float x = (i % 2 == 0) ? -160.0f : 160.0f;
  const float y = kGridStep * 1.5f - kGridStep * static_cast<float>(i / 2);
  return {x, y};
}

// The handler keeps an engine::Ref, not the bare pointer, and asks it at each click, so once the
// Ref yields null the click does nothing. Only methods without arguments and without a result fit;
// other actions need a lambda and OnClick.
template <typename T>
void Bind(engine::Button* button, T* target, void (T::*action)()) {
  engine::Ref<T> ref(target);
  OnClick(button, [ref, action] {
    if (T* t = ref.Get()) (t->*action)();
  });
}

// The top bar: hearts on the left, the game's name, points on the right.
void BuildTopBar(GameObject* container, MainMenuHandles& h) {
  GameObject* bar =
      Panel("TopBar", &container->transform(), {0.0f, -60.0f}, {0.0f, 100.0f}, {{0.0f, 1.0f}, {1.0f, 1.0f}});
  bar->GetComponent<engine::Image>()->cornerRadius = 0.0f;

  GameObject* hearts =
      Box("Hearts", &bar->transform(), {110.0f, 0.0f}, {180.0f, 60.0f}, {{0.0f, 0.5f}, {0.0f, 0.5f}});
  // Three slots, at x -56, 0 and 56, to match the limit of three hearts that SaveState::SetHeart
  // keeps.
  for (int i = 0; i < 3; ++i) {
    GameObject* slot =
        Box("Heart" + std::to_string(i), &hearts->transform(), {-56.0f + 56.0f * i, 0.0f}, {52.0f, 52.0f});
    // The picture slot stays clear until a heart picture exists; the glyph is the heart.
    auto* picture = slot->AddComponent<engine::Image>();
    picture->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    picture->raycastTarget = false;
    engine::Text* glyph = Label("Glyph", &slot->transform(), {0.0f, 0.0f}, {52.0f, 52.0f}, "\u2665", 48);
    glyph->SetColor(kHeartRed);
  }
  auto* heartManager = hearts->AddComponent<HeartStateManager>();
  // BuildHeartRequest hangs its panel on this manager through h.hearts, so the top bar has to be
  // built before it.
  h.hearts = heartManager;
  GameObject* notice = Box("Heart_Notice", &hearts->transform(), {84.0f, 24.0f}, {24.0f, 24.0f});
  auto* dot = notice->AddComponent<engine::Image>();
  dot->SetColor(engine::ui_style::kWarning);
  dot->cornerRadius = 12.0f;
  notice->SetActive(false);
  heartManager->Heart_Notice = notice;

  Label("Title", &bar->transform(), {0.0f, 0.0f}, {320.0f, 80.0f}, "QUENZA VOLLEYBALL", 34);

  GameObject* points =
      Box("Points", &bar->transform(), {-110.0f, 0.0f}, {190.0f, 90.0f}, {{1.0f, 0.5f}, {1.0f, 0.5f}});
  Label("Caption", &points->transform(), {0.0f, 22.0f}, {190.0f, 40.0f}, "POINTS", 28);
  auto* pointsManager = points->AddComponent<Points_Manager>();
  pointsManager->current_Point_Text.emplace_back(
      Label("current_Point_Text", &points->transform(), {0.0f, -20.0f}, {190.0f, 48.0f}, "0", 40));
  h.points = pointsManager;
}

// Offered when no heart is left.
void BuildHeartRequest(GameObject* container, MainMenu& menu, MainMenuHandles& h) {
  GameObject* request = Panel("RequestHeartPanel", &container->transform(), {0.0f, 0.0f}, {620.0f, 380.0f});
  request->GetComponent<engine::Image>()->SetColor({0.06f, 0.08f, 0.14f, 0.96f});
  Label("Text", &request->transform(), {0.0f, 100.0f}, {560.0f, 120.0f}, "Watch a video for a heart", 34);
  h.heartVideo =
      MakeButton("WatchButton", &request->transform(), {0.0f, -30.0f}, "WATCH VIDEO", {{320.0f, 96.0f}});
  h.heartClose =
      MakeButton("CloseButton", &request->transform(), {0.0f, -136.0f}, "CLOSE", {{320.0f, 96.0f}});
  // The same action as the REWARD VIDEO button of the grid, so a change in
  // OnRewardGameByVideoClick affects both.
  Bind(h.heartVideo, &menu, &MainMenu::OnRewardGameByVideoClick);
  // Closing hides the panel and does not destroy it, so it can be shown again through the pointer
  // the heart manager gets below. A Ref is captured, as in Bind, and tested before use.
  engine::Ref<GameObject> r(request);
  OnClick(h.heartClose, [r] {
    if (r) r->SetActive(false);
  });
  request->SetActive(false);
  h.hearts->RequestHeartPanel = request;
}

// Two sets of buttons share the grid. The first fills slots 0 to 7; the second, FRIENDLY MATCH,
// CHALLENGE, CUP, LEAGUE and BACK, lies over it in slots 0, 1, 2, 3 and 5. Shown together they
// would cover each other, so MainMenu_Buttons_Manager is given the objects of both sets, and PLAY
// and the grid's BACK call into it.
void BuildMainButtons(GameObject* panel, MainMenu& menu, MainMenuHandles& h) {
  auto* buttons = panel->AddComponent<MainMenu_Buttons_Manager>();
  h.buttons = buttons;
  engine::Transform* t = &panel->transform();
  // The slot number is the only thing that places a button, and nothing here checks whether a slot
  // is already taken.
  const auto grid = [t](const char* name, int slot, const char* caption, bool badge = false) {
    ButtonOptions o{kGridButton};
    o.badge = badge;
    return MakeButton(name, t, GridSlot(slot), caption, o);
  };
  h.play = grid("PLAY_button", 0, "PLAY");
  h.setting = grid("SETTING_button", 1, "SETTINGS");
  h.shop = grid("SHOP_button", 2, "SHOP", true);
  h.dressingRoom = grid("DRESSINGROOM_button", 3, "DRESSING ROOM", true);
  h.roster = grid("MyTeamRoster_button", 4, "MY TEAM", true);
  h.editTeams = grid("EditTeams_button", 5, "EDIT TEAMS");
  h.rewardVideo = grid("RewardVideo_button", 6, "REWARD VIDEO");
  h.quit = grid("QUIT_button", 7, "QUIT");
  h.friendlyMatch = grid("FRENDLYMATCH_button", 0, "FRIENDLY MATCH");
  h.challenge = grid("Challenge_button", 1, "CHALLENGE");
  h.cup = grid("TOURNAMENT_button", 2, "CUP");
  h.league = grid("LEAGUE_button", 3, "LEAGUE");
  h.back = grid("BACK_button", 5, "BACK");
  // The manager gets the game objects, not the Button components. REWARD VIDEO is not among them;
  // its slot 6 is unused by the second set, so it covers none of those buttons.
  buttons->PLAY_button = h.play->gameObject();
  buttons->SETTING_button = h.setting->gameObject();
  buttons->SHOP_button = h.shop->gameObject();
  buttons->DRESSINGROOM_button = h.dressingRoom->gameObject();
  buttons->MyTeamRoster_button = h.roster->gameObject();
  buttons->EditTeams_button = h.editTeams->gameObject();
  buttons->QUIT_button = h.quit->gameObject();
  buttons->FRENDLYMATCH_button = h.friendlyMatch->gameObject();
  buttons->Challenge_button = h.challenge->gameObject();
  buttons->TOURNAMENT_button = h.cup->gameObject();
  buttons->LEAGUE_button = h.league->gameObject();
  buttons->BACK_button = h.back->gameObject();

  Bind(h.play, buttons, &MainMenu_Buttons_Manager::PLAY_OnClick);
  // This BACK stays on the same panel and calls the button manager. The BACK on the panels made by
  // SimplePanel calls MainMenu::OnBackClick instead.
  Bind(h.back, buttons, &MainMenu_Buttons_Manager::Default_Buttons_Setting);
  Bind(h.setting, &menu, &MainMenu::OnSettingClick);
  Bind(h.shop, &menu, &MainMenu::OnShopClick);
  Bind(h.dressingRoom, &menu, &MainMenu::OnInventoryClick);
  Bind(h.rewardVideo, &menu, &MainMenu::OnRewardGameByVideoClick);
  Bind(h.friendlyMatch, &menu, &MainMenu::OnPlayClick);
  Bind(h.challenge, &menu, &MainMenu::OnPlayClick);
  Bind(h.cup, &menu, &MainMenu::OnTourClick);
  Bind(h.league, &menu, &MainMenu::OnLeagueClick);
  auto* quitter = panel->AddComponent<QuitApplication>();
  Bind(h.quit, quitter, &QuitApplication::Quit);
  // The roster screen and the team editor are screens of their own, not
  // part of this menu yet: their buttons show as unavailable.
  h.roster->interactable = false;
  h.editTeams->interactable = false;
}

void BuildContacts(GameObject* panel, MainMenuHandles& h) {
  GameObject* row =
      Box("Contact_Click", &panel->transform(), {0.0f, 60.0f}, {680.0f, 96.0f}, Anchor::Bottom());
  auto* contacts = row->AddComponent<Contact_Click>();
  h.contacts = contacts;
  const char* captions[] = {"E-MAIL", "SUPPORT", "SOCIAL", "VIDEOS"};
  // Runs parallel to captions: entry i of both arrays makes button i. A further contact needs an
  // entry in each, a higher loop bound, room in h.contactButtons and a new spacing, since the four
  // buttons of 160 at x -255, -85, 85 and 255 already take up 670 of the row's 680.
  void (Contact_Click::*actions[])() = {&Contact_Click::Mail_OnClick, &Contact_Click::Supporter_OnClick,
                                        &Contact_Click::Social_OnClick, &Contact_Click::Videos_OnClick};
  for (int i = 0; i < 4; ++i) {
    h.contactButtons[static_cast<std::size_t>(i)] = MakeButton(
        captions[i], &row->transform(), {-255.0f + 170.0f * i, 0.0f}, captions[i], {{160.0f, 96.0f}});
    Bind(h.contactButtons[static_cast<std::size_t>(i)], contacts, actions[i]);
  }

  GameObject* promo = Box("ShowNewGame", &panel->transform(), {-120.0f, -160.0f}, {200.0f, 96.0f},
                          {{1.0f, 1.0f}, {1.0f, 1.0f}});
  auto* show = promo->AddComponent<ShowNewGame>();
  h.newGame = show;
  h.newGameButton =
      MakeButton("NewGameIcon", &promo->transform(), {0.0f, 0.0f}, "NEW GAME!", {{200.0f, 96.0f}});
  show->NewGameIcon = h.newGameButton->gameObject()->AddComponent<engine::CanvasGroup>();
  // Only the button is switched off. ShowNewGame sits on its parent, which stays on, so the
  // component is not switched off along with the icon it holds.
  h.newGameButton->gameObject()->SetActive(false);
  Bind(h.newGameButton, show, &ShowNewGame::Click);
}

// A screen of another part of the game: its heading and the way back.
GameObject* SimplePanel(const char* name, const char* heading, engine::Transform* parent, MainMenu& menu,
                        engine::Button*& back) {
  GameObject* panel = Panel(name, parent, {0.0f, -50.0f}, {700.0f, 560.0f});
  Label("Title", &panel->transform(), {0.0f, 210.0f}, {600.0f, 60.0f}, heading, 44);
  // The button is handed back through the reference parameter because the return value is the
  // panel itself, which the caller stores in one of MainMenu's canvas fields.
  back = MakeButton("BackButton", &panel->transform(), {0.0f, -200.0f}, "BACK", {{300.0f, 96.0f}});
  Bind(back, &menu, &MainMenu::OnBackClick);
  return panel;
}

void BuildLoadingPage(GameObject* canvas, MainMenuHandles& h) {
  // Placed on the canvas and not on the page, so that hiding LoadingPage does not switch off the
  // component that refers to it.
  auto* loading = canvas->AddComponent<CloudSave>();
  h.loading = loading;
  GameObject* page = FullScreen("LoadingPage", &canvas->transform());
  auto* backing = page->AddComponent<engine::Image>();
  backing->SetColor({0.04f, 0.07f, 0.16f, 0.94f});
  backing->cornerRadius = 0.0f;
  // Under the cover's loading ball, where its bar was: the two read as one
  // screen while the cover fades off the page.
  Label("Text", &page->transform(), {0.0f, -80.0f}, {600.0f, 80.0f}, "Loading...", 40);
  loading->LoadingPage = page;

  // Over the title in the top bar, clear of the buttons in either orientation.
  GameObject* board =
      Panel("info_board", &canvas->transform(), {0.0f, -60.0f}, {340.0f, 84.0f}, Anchor::Top());
  board->GetComponent<engine::Image>()->SetColor({0.11f, 0.14f, 0.24f, 0.98f});
  loading->debugText = Label("debugText", &board->transform(), {0.0f, 0.0f}, {320.0f, 76.0f}, "", 28);
  loading->info_board = board;
  GameObject* log = Box("alldebugText", &canvas->transform(), {0.0f, 0.0f}, {600.0f, 400.0f});
  loading->alldebugText = log->AddComponent<engine::Text>();
  log->SetActive(false);  // kept for a developer, not shown
}

}  // namespace

// Consists of one bare object, with no components or children added here.
void BuildPreloadPlayerScene(engine::Scene&) { GameObject::Create("PreloadPlayer"); }

void BuildMainMenuScene(engine::Scene&) {
  std::vector<GameObject*> roots;
  // Creates a root, switches it off at once and notes it in the list. Components added afterwards
  // thus sit on an inactive object while their fields are still being set, and the loop at the end
  // switches the roots on in the order they were made. A root created without this helper would
  // miss both steps.
  const auto root = [&roots](const char* name) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(false);
    roots.push_back(o);
    return o;
  };

  GameObject* sceneRoot = root("MainMenuScene");
  auto* scene = sceneRoot->AddComponent<MainMenuScene>();
  // A reference into the component, not a copy: what the helpers store in h is what MainMenuScene
  // holds afterwards.
  MainMenuHandles& h = scene->handles;

  // The user's team stands before the menu camera.
  GameObject* cameraObject = root("Main Camera");
  cameraObject->SetTag(engine::Camera::kMainCameraTag);
  // The camera stands 63 units from the player along z and 10 up. With the aim at y -12 the view
  // drops 22 over those 63 units, a tilt of about 19 degrees, so moving the camera also changes
  // where she appears in the picture.
  cameraObject->transform().SetPosition({0.0f, 10.0f, SpawnPlayer::kMenuZ - 63.0f});
  // Aimed below her, so she stands in the free band between the top bar and the buttons.
  cameraObject->transform().LookAt({0.0f, -12.0f, SpawnPlayer::kMenuZ});
  cameraObject->AddComponent<engine::Camera>();
  root("TextureSystem")->AddComponent<TextureSystem>();
  GameObject* spawnObject = root("SpawnPlayer");
  auto* spawner = spawnObject->AddComponent<SpawnPlayer>();
  // The spawner receives a function that makes a player, not a finished one; no player is created
  // at this point.
  spawner->playerTemplate = [](const glm::vec3& p, const glm::quat& r, engine::Transform* parent) {
    return PlayerTemplate(p, r, parent);
  };
  h.spawner = spawner;

  GameObject* canvas = root("MenuCanvas");
  canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
  GameObject* container = FullScreen("MenuContainer", &canvas->transform());
  // MainMenu sits on the scene root, outside the container whose panels it is given, so switching
  // those panels off leaves it on.
  auto* menu = sceneRoot->AddComponent<MainMenu>();
  h.menu = menu;
  menu->MenuContainer = container;
  canvas->AddComponent<Reward_GameStart>();

  BuildTopBar(container, h);
  GameObject* mainPanel = FullScreen("MainMenuCanvas", &container->transform());
  BuildMainButtons(mainPanel, *menu, h);
  BuildContacts(mainPanel, h);
  menu->MainMenuCanvas = mainPanel;
  menu->settingCanvas = BuildSettingsPanel(&container->transform(), *menu, h);
  menu->levelCanvas = BuildFriendlyPanel(&container->transform(), *menu, h);
  // h.friendly is filled in by the panel builders above, so this line cannot move ahead of them.
  h.friendly->menuSpawner = spawner;
  // The indices of panelBack run in the order shop, dressing room, cup, league; keep each index
  // with its panel when adding another.
  menu->shopCanvas = SimplePanel("shopCanvas", "SHOP", &container->transform(), *menu, h.panelBack[0]);
  menu->DressRoomCanvas =
      SimplePanel("DressRoomCanvas", "DRESSING ROOM", &container->transform(), *menu, h.panelBack[1]);
  menu->TourCanvas = SimplePanel("TourCanvas", "CUP", &container->transform(), *menu, h.panelBack[2]);
  menu->LeagueCanvas = SimplePanel("LeagueCanvas", "LEAGUE", &container->transform(), *menu, h.panelBack[3]);
  BuildHeartRequest(container, *menu, h);
  BuildLoadingPage(canvas, h);
  // Comes after the canvas fields of the menu have been assigned and while the roots are still
  // off, so the first panel is chosen before the menu becomes active.
  menu->SwitchOn_Panel(mainPanel);

  for (GameObject* o : roots) o->SetActive(true);
}

}  // namespace game
