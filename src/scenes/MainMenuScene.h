#pragma once
// The menu scene "sceneMainMenu": the menu camera and the spawner that puts
// the user's team in it, the loading page, and the seven panels with the
// main menu's buttons, the settings, the friendly match, hearts, points and
// contact links.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "scenes/menu/RosterScreen.h"
#include "scenes/menu/TeamEditorScreen.h"

namespace engine {
class Button;
class Scene;
class ScrollRect;
class Slider;
class Toggle;
class Transform;
}  // namespace engine

namespace game {

class CloudSave;
class Contact_Click;
class Challenge_Button;
class Controller_Slider;
class QuickPlay_Manager;
class Toggle_DefendAssistant;
class Versus_page_Manager;
class Tutorial_Manager;
class Tutorial_Video_Manager;
class Tournament_Manager;
class GameSettingManager;
class HeartStateManager;
class LeagueScreen;
class MainMenu;
class MainMenu_Buttons_Manager;
class Points_Manager;
class SetAudioLevels;
class ShowNewGame;
class Shop;
class playerInventorySelection;
class SpawnPlayer;

// One sound level's row of the settings.
struct LevelRowHandles {
  engine::Slider* bar = nullptr;
  engine::Button *down = nullptr, *up = nullptr, *max = nullptr, *off = nullptr;
};

struct MainMenuHandles {
  MainMenu* menu = nullptr;
  MainMenu_Buttons_Manager* buttons = nullptr;
  CloudSave* loading = nullptr;
  SpawnPlayer* spawner = nullptr;
  HeartStateManager* hearts = nullptr;
  Points_Manager* points = nullptr;
  Contact_Click* contacts = nullptr;
  ShowNewGame* newGame = nullptr;
  GameSettingManager* settings = nullptr;
  SetAudioLevels* audio = nullptr;
  QuickPlay_Manager* quickPlay = nullptr;
  Versus_page_Manager* versus = nullptr;
  Tutorial_Video_Manager* videos = nullptr;
  Tutorial_Manager* menuTips = nullptr;
  engine::Button *howToPlay = nullptr, *videoPrevious = nullptr, *videoPlay = nullptr, *videoNext = nullptr,
                 *videoTip = nullptr, *videoBack = nullptr;
  LeagueScreen* leagueScreen = nullptr;
  Challenge_Button* challengeList = nullptr;
  Controller_Slider* controller = nullptr;
  std::array<Toggle_DefendAssistant*, 2> assists{};  // side 1, side 2

  // Main set.
  engine::Button *play = nullptr, *shop = nullptr, *dressingRoom = nullptr, *roster = nullptr,
                 *editTeams = nullptr, *setting = nullptr, *rewardGame = nullptr, *quit = nullptr;
  // Mode set.
  engine::Button *friendlyMatch = nullptr, *challenge = nullptr, *cup = nullptr, *league = nullptr,
                 *back = nullptr;
  // Friendly match screen: side 1's and side 2's < and >, the two-player layouts.
  engine::Button *friendlyPlay = nullptr, *friendlyBack = nullptr;
  std::array<engine::Button*, 2> friendlyLeft{}, friendlyRight{};
  std::array<engine::Button*, 3> twoPlayModes{};
  // Versus page: kits (side 1 home, away, side 2 home, away), assists, who steers.
  engine::Button *vsPlay = nullptr, *vsBack = nullptr;
  std::array<engine::Toggle*, 4> vsKits{};
  std::array<engine::Toggle*, 3> vsAssists{}, vsP2Assists{}, vsControl{};
  std::array<engine::Button*, 2> vsSteer{};  // two players: who steers each side
  // Challenge list.
  engine::Button* challengeBack = nullptr;
  // Settings.
  std::array<engine::Toggle*, 5> pointToggles{};
  std::array<engine::Toggle*, 3> difficultyToggles{};
  LevelRowHandles music, sfx;
  engine::Button* settingsMore = nullptr;                   // turns the settings' page
  std::array<engine::Toggle*, 2> p1Control{}, p2Control{};  // PLAYER, COMPUTER
  std::array<engine::Toggle*, 3> graphicToggles{};          // LOW, NORMAL, HIGH
  engine::Toggle *tutorialToggle = nullptr, *subsRuleToggle = nullptr;
  engine::Button *save = nullptr, *reset = nullptr, *resetConfirm = nullptr, *resetCancel = nullptr;
  // Hearts.
  engine::Button *heartVideo = nullptr, *heartClose = nullptr;
  // The reward game's offer.
  engine::Button *rewardByPoints = nullptr, *rewardVideo = nullptr, *rewardClose = nullptr;
  std::array<engine::Button*, 4> contactButtons{};
  engine::Button* newGameButton = nullptr;
  // The cup.
  Tournament_Manager* tour = nullptr;
  engine::Button *cupBack = nullptr, *cupLoad = nullptr, *cupNewGame = nullptr, *cupPlay = nullptr;
  // The back buttons of the other panels: shop, dressing room, cup (its own), league.
  std::array<engine::Button*, 4> panelBack{};
  // Shop and dressing room.
  Shop* shopManager = nullptr;
  engine::ScrollRect* shopList = nullptr;
  engine::Button* buy = nullptr;
  playerInventorySelection* inventoryView = nullptr;
  engine::Button *dressPlayerLeft = nullptr, *dressPlayerRight = nullptr;
  std::array<engine::Button*, 6> slotLeft{}, slotRight{};
  RosterHandles rosterScreen;
  TeamEditorHandles editTeamsScreen;
};

// What tests and the development tools reach in the menu scene.
class MainMenuScene : public engine::Component {
 public:
  static inline MainMenuScene* Instance = nullptr;
  engine::SingleInstance<MainMenuScene> instance_{Instance, this};
  MainMenuHandles handles;
  void Awake() override { instance_.Take(); }
  void OnDestroy() override { instance_.Release(); }
};

void BuildMainMenuScene(engine::Scene& scene);
// The base scene "PreloadPlayerScene": stays for the whole run.
void BuildPreloadPlayerScene(engine::Scene& scene);

}  // namespace game
