/*
 * Builds the main menu in code: camera, player spawner, canvas, top bar, button pages, panels and
 * loading page. MainMenuHandles, held by the MainMenuScene component, is the shared record: each
 * builder stores its widgets there, and later steps read them to connect screens to one another.
 * The build order therefore matters, since a handle has to be filled before something is wired
 * through it. Roots stay inactive during the build and are switched on together at the end, and
 * clicks then run from the buttons to MainMenu, the button manager or a small component beside
 * them.
 */
#include "scenes/MainMenuScene.h"

#include <cmath>
#include <string>

#include "ads/RewardedAds.h"
#include "ads/VideoOffer.h"
#include "competitions/Challenge_Button.h"
#include "competitions/League_P_Round_Setup.h"
#include "competitions/QuickPlay_Manager.h"
#include "competitions/Tournament_Manager.h"
#include "competitions/Versus_page_Manager.h"
#include "control/ScoreboardShiftPos.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "progression/HeartStateManager.h"
#include "scenes/MenuPanels.h"
#include "scenes/menu/LeagueScreen.h"
#include "shell/CloudSave.h"
#include "shell/Contact_Click.h"
#include "shell/GameManager_ToggleMenu.h"
#include "shell/MainMenu.h"
#include "team/PlayerTemplate.h"
#include "team/SpawnPlayer.h"
#include "team/TextureSystem.h"

namespace game {
namespace {

using engine::GameObject;
using namespace engine::ui;

// The two columns of four rows the menu's buttons stand in, centred on the panel.
constexpr Grid kButtonGrid{.columns = 2, .rows = 4, .cell = {300.0f, 96.0f}, .step = {320.0f, 108.0f}};
constexpr glm::vec4 kHeartRed{0.92f, 0.18f, 0.28f, 1.0f};
constexpr glm::vec4 kBadge{0.98f, 0.20f, 0.25f, 1.0f};

// A centred button of the menu, its caption shrinking to fit.
engine::Button* MenuButton(engine::Transform* parent, const char* name, const Place& place,
                           const char* caption) {
  return CreateButton(parent, name, place, caption, ButtonStyle::Fitted());
}

// The new-content mark in a button's top right corner, hidden until there
// is something new; the menu finds it as the button's first child.
void AddNewBadge(engine::Button* button, glm::vec2 size) {
  // The offset puts the mark flush in the corner: on a 300 by 96 button its centre is at (136,
  // 34), and half its 28 units reaches the edges at 150 and 48. It takes no touches, so a tap on
  // it is left to the button.
  GameObject* badge =
      CreatePanel(&button->gameObject()->transform(), "NewBadge",
                  Place::Centre({size.x * 0.5f - 14.0f, size.y * 0.5f - 14.0f}, {28.0f, 28.0f}),
                  {.color = kBadge, .radius = 14.0f, .touches = false});
  badge->SetActive(false);
  // The mark is made after the button itself, so it is moved to index 0 to be the first child the
  // menu looks for.
  badge->transform().SetSiblingIndex(0);
}

// The top bar: hearts on the left, the game's name, points on the right.
void BuildTopBar(GameObject* container, MainMenuHandles& h) {
  GameObject* bar = CreatePanel(
      &container->transform(), "TopBar",
      Place::Span(anchor::kTopLeft, anchor::kTopRight, {0.0f, -60.0f}, {0.0f, 100.0f}), {.radius = 0.0f});

  GameObject* hearts =
      CreateBox(&bar->transform(), "Hearts", Place::At(anchor::kLeft, {110.0f, 0.0f}, {180.0f, 60.0f}));
  // Slots stand 56 apart at -56, 0 and 56, and are 52 wide, leaving a gap of 4. They are named
  // Heart0 to Heart2.
  for (int i = 0; i < 3; ++i) {
    // The picture slot stays clear until a heart picture exists; the glyph is the heart.
    GameObject* slot = CreatePanel(&hearts->transform(), "Heart" + std::to_string(i),
                                   Place::Centre({-56.0f + 56.0f * i, 0.0f}, {52.0f, 52.0f}),
                                   {.color = glm::vec4(0.0f), .touches = false});
    TextStyle glyph = TextStyle::Fitted(48);
    glyph.color = kHeartRed;
    CreateLabel(&slot->transform(), "Glyph", Place::Sized({52.0f, 52.0f}), "\u2665", glyph);
  }
  auto* heartManager = hearts->AddComponent<HeartStateManager>();
  // BuildHeartRequest later writes its panel through this handle, so the top bar has to be built
  // before it.
  h.hearts = heartManager;
  GameObject* notice =
      CreatePanel(&hearts->transform(), "Heart_Notice", Place::Centre({84.0f, 24.0f}, {24.0f, 24.0f}),
                  {.color = engine::ui_style::kWarning, .radius = 12.0f});
  // Starts hidden; the heart manager receives the pointer on the next line and is the one holding
  // it from then on.
  notice->SetActive(false);
  heartManager->Heart_Notice = notice;

  CreateLabel(&bar->transform(), "Title", Place::Sized({320.0f, 80.0f}), "QUENZA VOLLEYBALL",
              TextStyle::Fitted(34));

  GameObject* points =
      CreateBox(&bar->transform(), "Points", Place::At(anchor::kRight, {-110.0f, 0.0f}, {190.0f, 90.0f}));
  CreateLabel(&points->transform(), "Caption", Place::Centre({0.0f, 22.0f}, {190.0f, 40.0f}), "POINTS",
              TextStyle::Fitted(28));
  auto* pointsManager = points->AddComponent<Points_Manager>();
  // The manager keeps a list of texts rather than one; this label is the entry added here, showing
  // 0 until it is changed.
  pointsManager->current_Point_Text.emplace_back(CreateLabel(&points->transform(), "current_Point_Text",
                                                             Place::Centre({0.0f, -20.0f}, {190.0f, 48.0f}),
                                                             "0", TextStyle::Fitted(40)));
  h.points = pointsManager;
}

// Offered when no heart is left.
void BuildHeartRequest(GameObject* container, MainMenu& menu, MainMenuHandles& h) {
  // Depends on BuildTopBar having set h.hearts, because the finished panel is handed to the heart
  // manager in the last line. The panel itself is left inactive.
  GameObject* request = CreatePanel(&container->transform(), "RequestHeartPanel",
                                    Place::Sized({620.0f, 380.0f}), {.color = {0.06f, 0.08f, 0.14f, 0.96f}});
  CreateLabel(&request->transform(), "Text", Place::Centre({0.0f, 125.0f}, {560.0f, 90.0f}),
              "Watch a video for a heart", TextStyle::Fitted(34));
  h.heartVideo = MenuButton(&request->transform(), "WatchButton",
                            Place::Centre({0.0f, -30.0f}, {320.0f, 96.0f}), "WATCH VIDEO");
  h.heartClose = MenuButton(&request->transform(), "CloseButton",
                            Place::Centre({0.0f, -136.0f}, {320.0f, 96.0f}), "CLOSE");
  OnClick(h.heartVideo, &menu, &MainMenu::OnRewardGameByVideoClick);
  // Closing needs no handler of its own: the click calls SetActive(false) on the panel, so it can
  // be opened again later.
  OnClick(h.heartClose, request, &GameObject::SetActive, false);
  TextStyle reason = TextStyle::Fitted(28);
  engine::Text* why =
      CreateLabel(&request->transform(), "NoVideo", Place::Centre({0.0f, 45.0f}, {560.0f, 40.0f}),
                  RewardedAds::kNoVideoReason, reason);
  // VideoOffer gets both the watch button and the line giving the reason there is no video, so the
  // two can be handled together. It sits on the panel, not on the button.
  auto* offer = request->AddComponent<VideoOffer>();
  offer->button = h.heartVideo;
  offer->reason = why->gameObject();
  request->SetActive(false);
  h.hearts->RequestHeartPanel = request;
}

// Lays two pages of buttons over the same grid. Slots 0 to 5 are used twice, for example PLAY and
// FRIENDLY MATCH both stand in slot 0, so the two pages must not be shown together.
// MainMenu_Buttons_Manager gets the objects of both pages and its two handlers are bound to PLAY
// and BACK. Slots 6 and 7 have one button each.
void BuildMainButtons(GameObject* panel, MainMenu& menu, MainMenuHandles& h) {
  auto* buttons = panel->AddComponent<MainMenu_Buttons_Manager>();
  h.buttons = buttons;
  engine::Transform* t = &panel->transform();
  // Makes a button in a grid cell. The badge is sized from the same cell, so a change to the grid
  // moves the mark with the corner.
  const auto grid = [t](const char* name, int slot, const char* caption, bool badge = false) {
    engine::Button* button = MenuButton(t, name, kButtonGrid.Cell(slot), caption);
    if (badge) AddNewBadge(button, kButtonGrid.cell);
    return button;
  };
  h.play = grid("PLAY_button", 0, "PLAY");
  h.setting = grid("SETTING_button", 1, "SETTINGS");
  h.shop = grid("SHOP_button", 2, "SHOP", true);
  h.dressingRoom = grid("DRESSINGROOM_button", 3, "DRESSING ROOM", true);
  h.roster = grid("MyTeamRoster_button", 4, "MY TEAM", true);
  h.editTeams = grid("EditTeams_button", 5, "EDIT TEAMS");
  h.rewardGame = grid("RewardGame_button", 6, "REWARD GAME");
  h.quit = grid("QUIT_button", 7, "QUIT");
  // The second page begins here and restarts at slot 0. A button added to either page in a shared
  // slot overlaps its counterpart unless the manager also knows it.
  h.friendlyMatch = grid("FRENDLYMATCH_button", 0, "FRIENDLY MATCH");
  h.challenge = grid("Challenge_button", 1, "CHALLENGE");
  h.cup = grid("TOURNAMENT_button", 2, "CUP");
  h.league = grid("LEAGUE_button", 3, "LEAGUE");
  h.howToPlay = grid("Tutorial_button", 4, "HOW TO PLAY");
  h.back = grid("BACK_button", 5, "BACK");
  // The manager takes game objects where the handles keep Button pointers, so both refer to the
  // same widgets and neither makes copies.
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
  buttons->Tutorial_button = h.howToPlay->gameObject();

  // PLAY and BACK change the page within this panel, so they go to the button manager; the buttons
  // that open a screen go to the menu.
  OnClick(h.play, buttons, &MainMenu_Buttons_Manager::PLAY_OnClick);
  OnClick(h.back, buttons, &MainMenu_Buttons_Manager::Default_Buttons_Setting);
  OnClick(h.setting, &menu, &MainMenu::OnSettingClick);
  OnClick(h.shop, &menu, &MainMenu::OnShopClick);
  OnClick(h.dressingRoom, &menu, &MainMenu::OnInventoryClick);
  OnClick(h.rewardGame, &menu, &MainMenu::OnRewardGameClick);
  OnClick(h.friendlyMatch, &menu, &MainMenu::OnPlayClick);
  OnClick(h.challenge, &menu, &MainMenu::OnChallengeClick);
  OnClick(h.cup, &menu, &MainMenu::OnTourClick);
  OnClick(h.league, &menu, &MainMenu::OnLeagueClick);
  OnClick(h.roster, &menu, &MainMenu::OnRosterClick);
  OnClick(h.editTeams, &menu, &MainMenu::OnEditTeamsClick);
  OnClick(h.howToPlay, &menu, &MainMenu::OnTutorialClick);
  auto* quitter = panel->AddComponent<QuitApplication>();
  OnClick(h.quit, quitter, &QuitApplication::Quit);
}

// Adds two separate things to the main panel: the row of contact buttons at the bottom and the
// new-game button at the top right.
void BuildContacts(GameObject* panel, MainMenuHandles& h) {
  GameObject* row = CreateBox(&panel->transform(), "Contact_Click",
                              Place::At(anchor::kBottom, {0.0f, 60.0f}, {680.0f, 96.0f}));
  auto* contacts = row->AddComponent<Contact_Click>();
  h.contacts = contacts;
  const char* captions[] = {"E-MAIL", "SUPPORT", "SOCIAL", "VIDEOS"};
  // Matched to the captions by index, so an entry added, removed or moved in one array needs the
  // same change in the other, in the loop count and in h.contactButtons.
  void (Contact_Click::*actions[])() = {&Contact_Click::Mail_OnClick, &Contact_Click::Supporter_OnClick,
                                        &Contact_Click::Social_OnClick, &Contact_Click::Videos_OnClick};
  for (int i = 0; i < 4; ++i) {
    // A reference to the stored pointer, so the assignment below fills the handle itself and not a
    // local copy.
    engine::Button*& button = h.contactButtons[static_cast<std::size_t>(i)];
    // Centres fall at -255, -85, 85 and 255. With buttons 160 wide that leaves gaps of 10 and ends
    // at 335, inside the row's half width of 340. The caption also serves as the object's name.
    button = MenuButton(&row->transform(), captions[i],
                        Place::Centre({-255.0f + 170.0f * i, 0.0f}, {160.0f, 96.0f}), captions[i]);
    OnClick(button, contacts, actions[i]);
  }

  GameObject* promo = CreateBox(&panel->transform(), "ShowNewGame",
                                Place::At(anchor::kTopRight, {-120.0f, -160.0f}, {200.0f, 96.0f}));
  // The component sits on the parent box, while the button below it is what gets hidden. Hiding
  // the button therefore leaves the component's own object active.
  auto* show = promo->AddComponent<ShowNewGame>();
  h.newGame = show;
  h.newGameButton =
      MenuButton(&promo->transform(), "NewGameIcon", Place::Sized({200.0f, 96.0f}), "NEW GAME!");
  // The group is on the button's object, so it covers the button together with its caption.
  show->NewGameIcon = h.newGameButton->gameObject()->AddComponent<engine::CanvasGroup>();
  h.newGameButton->gameObject()->SetActive(false);
  OnClick(h.newGameButton, show, &ShowNewGame::Click);
}

// Adds the loading page, the small message board and a hidden text log directly under the canvas,
// beside the menu container and not inside it. CloudSave sits on the canvas and is given all of
// them, so hiding the page does not switch off the component that runs it.
void BuildLoadingPage(GameObject* canvas, MainMenuHandles& h) {
  auto* loading = canvas->AddComponent<CloudSave>();
  h.loading = loading;
  GameObject* page = CreatePanel(&canvas->transform(), "LoadingPage", Place::Fill(),
                                 {.color = {0.04f, 0.07f, 0.16f, 0.94f}, .radius = 0.0f});
  // Under the cover's loading ball, where its bar was: the two read as one
  // screen while the cover fades off the page.
  CreateLabel(&page->transform(), "Text", Place::Centre({0.0f, -80.0f}, {600.0f, 80.0f}), "Loading...",
              TextStyle::Fitted(40));
  loading->LoadingPage = page;

  // Under the hearts, where neither orientation has a button, the title or
  // the player standing in the menu.
  GameObject* board = CreatePanel(&canvas->transform(), "info_board",
                                  Place::At(anchor::kTopLeft, {165.0f, -158.0f}, {290.0f, 80.0f}),
                                  {.color = {0.11f, 0.14f, 0.24f, 0.98f}, .touches = false});
  // The text is a little smaller than its board, 270 by 72 within 290 by 80, which leaves a margin
  // of 10 at the sides and 4 above and below.
  loading->debugText =
      CreateLabel(&board->transform(), "debugText", Place::Sized({270.0f, 72.0f}), "", TextStyle::Fitted(28));
  loading->info_board = board;
  GameObject* log = CreateBox(&canvas->transform(), "alldebugText", Place::Sized({600.0f, 400.0f}));
  loading->alldebugText = log->AddComponent<engine::Text>();
  log->SetActive(false);  // kept for a developer, not shown
}

}  // namespace

// This scene consists of a single empty object; the scene argument is not used.
void BuildPreloadPlayerScene(engine::Scene&) { GameObject::Create("PreloadPlayer"); }

// Assembles the menu scene in a fixed order: inactive roots, camera and spawner, the canvas with
// its panels, the links between panels, and last the activation. The scene argument is unused, as
// objects are made through GameObject::Create. A new root should be made with the root helper, or
// it will be active while the rest is still half built.
void BuildMainMenuScene(engine::Scene&) {
  std::vector<GameObject*> roots;
  // Creates a root switched off and remembers it. Components and pointers can then be added in any
  // order the builders need, without an active object meeting handles that are still empty.
  const auto root = [&roots](const char* name) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(false);
    roots.push_back(o);
    return o;
  };

  GameObject* sceneRoot = root("MainMenuScene");
  auto* scene = sceneRoot->AddComponent<MainMenuScene>();
  // A reference into the component, not a copy: what the builders write here is what remains
  // available through MainMenuScene afterwards.
  MainMenuHandles& h = scene->handles;

  // The user's team stands before the menu camera. Aimed below her, so she
  // stands in the free band between the top bar and the buttons; far back on
  // that line, so the pinch's narrowest view (12 degrees) frames her as a
  // 60-degree view 63 units off would; wider, she shows smaller in the band.
  GameObject* cameraObject = root("Main Camera");
  cameraObject->SetTag(engine::Camera::kMainCameraTag);
  const glm::vec3 aim{0.0f, -12.0f, SpawnPlayer::kMenuZ};
  // Ratio of the half-angle tangents, which keeps the framed height equal at the new distance. For
  // 12 degrees it is tan 30 / tan 6, about 5.49, so the offset (0, 22, -63) becomes roughly (0,
  // 121, -346).
  const float back = std::tan(glm::radians(30.0f)) / std::tan(glm::radians(CamZoom::kMinFov / 2.0f));
  cameraObject->transform().SetPosition(aim + back * glm::vec3(0.0f, 22.0f, -63.0f));
  // Comes after the position is set, since the direction to the aim point depends on where the
  // camera stands.
  cameraObject->transform().LookAt(aim);
  auto* zoom = cameraObject->AddComponent<CamZoom>();
  zoom->camera = cameraObject->AddComponent<engine::Camera>();
  // Her middle, about 9 units up from where she stands.
  zoom->steady = glm::vec3(0.0f, 12.0f, SpawnPlayer::kMenuZ);
  // Called once the camera and the steady point are set; keep both assignments ahead of it.
  zoom->Zoom_beginning();
  root("TextureSystem")->AddComponent<TextureSystem>();
  GameObject* spawnObject = root("SpawnPlayer");
  auto* spawner = spawnObject->AddComponent<SpawnPlayer>();
  // The spawner gets its bodies through this function, so it needs no knowledge of how
  // PlayerTemplate builds one.
  spawner->playerTemplate = [](const glm::vec3& p, const glm::quat& r, engine::Transform* parent) {
    return PlayerTemplate(p, r, parent);
  };
  h.spawner = spawner;

  GameObject* canvas = root("MenuCanvas");
  canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
  GameObject* container = CreateBox(&canvas->transform(), "MenuContainer", Place::Fill());
  // The menu component is made before the panels because their builders take it by reference to
  // bind clicks. It sits on the scene root, outside the canvas it controls.
  auto* menu = sceneRoot->AddComponent<MainMenu>();
  h.menu = menu;
  menu->MenuContainer = container;
  canvas->AddComponent<Reward_GameStart>();

  // Has to run before BuildHeartRequest further down, which reads h.hearts.
  BuildTopBar(container, h);
  GameObject* mainPanel = CreateBox(&container->transform(), "MainMenuCanvas", Place::Fill());
  BuildMainButtons(mainPanel, *menu, h);
  BuildContacts(mainPanel, h);
  menu->MainMenuCanvas = mainPanel;
  // From here each builder returns its panel's object, which the menu stores so it can switch
  // between screens. The builders also fill the handles that the links below use.
  menu->settingCanvas = BuildSettingsPanel(&container->transform(), *menu, h);
  menu->levelCanvas = BuildFriendlyPanel(&container->transform(), *menu, h);
  menu->ChallengeCanvas = BuildChallengePanel(&container->transform(), *menu, h);
  menu->shopCanvas = BuildShopPanel(&container->transform(), *menu, h);
  menu->DressRoomCanvas = BuildDressingRoomPanel(&container->transform(), *menu, h);
  menu->TourCanvas = BuildCupScreen(&container->transform(), *menu, h);
  menu->LeagueCanvas = BuildLeaguePanel(&container->transform(), *menu, h);
  menu->EditTeamsCanvas = BuildTeamEditorPanel(&container->transform(), *menu, h);
  menu->RosterCanvas = BuildRosterPanel(&container->transform(), *menu, h);
  // Takes the canvas as well as the container, unlike the other panels.
  menu->TutorialCanvas = BuildTutorialPanel(&container->transform(), &canvas->transform(), *menu, h);
  // Over every screen that opens it.
  BuildVersusPage(&container->transform(), h);
  // The versus page is built once and shared by friendly match, challenge, league and cup. These
  // links read handles set by the panel builders and by BuildVersusPage, so they have to follow
  // all of them.
  h.versus->menuSpawner = spawner;
  h.quickPlay->Versus_Page = h.versus;
  h.challengeList->Versus_Page = h.versus;
  h.leagueScreen->handles.rounds->Versus_Page = h.versus;
  h.tour->Versus_Page = h.versus;
  // Made after the versus page, so this request and the reward panel come later among the
  // container's children and lie over the screens.
  BuildHeartRequest(container, *menu, h);
  BuildRewardGamePanel(&container->transform(), *menu, h);
  // Added to the canvas after the container, so the loading page covers the whole menu, including
  // the top bar.
  BuildLoadingPage(canvas, h);
  // Waits until the panel pointers above are assigned, so the menu knows its screens when it
  // selects the main one.
  menu->SwitchOn_Panel(mainPanel);
  // A sideways finger on the main menu (not on a button) turns the player shown.
  GameObject* turnObject = root("MenuPlayerTurn");
  // The target is a function, not a fixed transform, because the body shown can change while the
  // menu is open. The menu is held through a Ref and checked for null on each call.
  turnObject->AddComponent<TouchRotation>()->target =
      [shown = engine::Ref<MainMenu>(menu)]() -> engine::Transform* {
    const MainMenu* m = shown.Get();
    // No spawner, no menu or a main panel that is not visible gives null, meaning there is nothing
    // to turn; a drag on another screen thus leaves the player alone.
    if (!SpawnPlayer::Instance || !m || !m->MainMenuCanvas || !m->MainMenuCanvas->activeInHierarchy())
      return nullptr;
    // Picks the first body in P1 that exists and is switched on. Empty entries and hidden bodies
    // are passed over, and null is returned if none is left.
    for (auto& body : SpawnPlayer::Instance->P1)
      if (GameObject* b = body.Get(); b && b->activeSelf()) return &b->transform();
    return nullptr;
  };

  // Roots wake in the order they were created, from the scene root to the turn control, after all
  // the wiring is finished. Code that needs a complete scene has to run after this loop or from an
  // activated component.
  for (GameObject* o : roots) o->SetActive(true);
}

}  // namespace game
