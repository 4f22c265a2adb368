/*
 * Runs the menu scene: the click handlers set NavigateNum and pass it to NavigateTo, which picks a
 * panel by index, and SwitchOn_Panel hides the others before showing it. Start resets the
 * two-player flag and the rotation times and may jump to the cup panel. The reward game is entered
 * for points or for a video, and both ways end in StartRewardGame, which hands the scene change to
 * SceneMager. A second component swaps the two button sets and shows a badge where the save holds
 * something new.
 */
#include "shell/MainMenu.h"

#include "ads/RewardedAds.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "save/SaveManager.h"
#include "services/InfoPanelController.h"
#include "services/SceneNames.h"
#include "shell/SceneMager.h"
#include "team/rotation_position.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

void Tell(const std::string& text, float seconds) {
  if (InfoPanelController::Ins) InfoPanelController::Ins->InfoPanelOn(text, seconds);
}

}  // namespace

void MainMenu::Awake() {
  instance_.KeepFirst();
  if (SceneMager::Ins) SceneMager::Ins->Screen_Rotation(ScreenRotation::AutoRotation);
}

void MainMenu::OnEnable() {
  if (SceneMager::Ins) SceneMager::Ins->Fade_In_Now();
}

void MainMenu::OnDestroy() { instance_.Release(); }

void MainMenu::Start() {
  if (!dataList) dataList = DataList::Instance;
  if (dataList && dataList->gameData) dataList->gameData->Is2playGame = false;
  if (rotation_position* rp = rotation_position::Instance) {
    rp->P1_rotationTime = 1;
    rp->P2_rotationTime = 1;
  }
  RewardedAds::Instance().Preload();
  // Back from a cup match (or a run left in a cup): straight to the bracket.
  if (dataList && dataList->gameData && dataList->gameData->gameMode == GameMode::Cup) OnTourClick();
}

std::array<engine::GameObject*, 8> MainMenu::Panels() const {
  // The position here is the index the click handlers use: settings is 1, play 4, challenge 7. A
  // panel inserted in the middle would shift them.
  return {MainMenuCanvas.Get(), settingCanvas.Get(), shopCanvas.Get(),   DressRoomCanvas.Get(),
          levelCanvas.Get(),    TourCanvas.Get(),    LeagueCanvas.Get(), ChallengeCanvas.Get()};
}

void MainMenu::NavigateTo(int menuIndex) {
  const auto panels = Panels();
  // An index out of range, such as -1 or 8, opens the main menu instead.
  if (menuIndex < 0 || menuIndex >= static_cast<int>(panels.size())) menuIndex = 0;
  SwitchOn_Panel(panels[static_cast<std::size_t>(menuIndex)]);
}

void MainMenu::SwitchOn_Panel(engine::GameObject* rect) {
  // Hide first, so the one shown wakes with the others already gone.
  for (engine::GameObject* panel : Panels())
    if (panel && panel != rect) panel->SetActive(false);
  // With a null rect the loop above has hidden every panel and none is shown.
  if (rect) rect->SetActive(true);
}

void MainMenu::OnPlayClick() {
  RewardedAds::Instance().Preload();
  NavigateNum = 4;
  NavigateTo(NavigateNum);
  Scroll_in_latest(levelCanvas.Get());
}

void MainMenu::OnShopClick() {
  NavigateNum = 2;
  NavigateTo(NavigateNum);
  Scroll_in_latest(shopCanvas.Get());
}

void MainMenu::OnInventoryClick() {
  NavigateNum = 3;
  NavigateTo(NavigateNum);
}

void MainMenu::OnBackClick() {
  NavigateNum = 0;
  NavigateTo(NavigateNum);
}

void MainMenu::OnSettingClick() {
  NavigateNum = 1;
  NavigateTo(NavigateNum);
}

void MainMenu::OnTourClick() {
  NavigateNum = 5;
  NavigateTo(NavigateNum);
}

void MainMenu::OnLeagueClick() {
  NavigateNum = 6;
  NavigateTo(NavigateNum);
}

void MainMenu::OnChallengeClick() {
  NavigateNum = 7;
  NavigateTo(NavigateNum);
}

void MainMenu::Scroll_in_latest(engine::GameObject* Panel) {
  if (!Panel) return;
  engine::Transform* content = Panel->transform().Find("Scroll View/Viewport/Content");
  if (!content) return;
  // Only y moves, to half the content's own height: 1200 high puts it at 600.
  if (auto* rect = content->gameObject()->GetComponent<engine::RectTransform>())
    rect->anchoredPosition.y = rect->sizeDelta.y * 0.5f;
}

void MainMenu::MenuTurnOn() { SetShown(MenuContainer, true); }
void MainMenu::MenuTurnOff() { SetShown(MenuContainer, false); }

void MainMenu::OnRewardGameClick() { RewardedAds::Instance().Preload(); }

void MainMenu::OnRewardGameByPointsClick() {
  SaveManager* save = SaveManager::Ins;
  if (!save) return;
  // Exactly 100 points are enough; 99 bring the message and cost nothing.
  if (save->State().Point < kRewardGamePoints) {
    Tell(kNotEnoughPoints, 3.0f);
    return;
  }
  // Points are only taken for a game that can start.
  if (!engine::World::Current().scenes().IsRegistered(SceneNames::kReward)) {
    engine::Log::Warn("the reward game is not part of this build; no points taken");
    return;
  }
  save->State().Point -= kRewardGamePoints;
  StartRewardGame();
}

void MainMenu::OnRewardGameByVideoClick() {
  // The callback holds no pointer to this menu but looks the instance up when it runs, since the
  // menu may be gone by then.
  RewardedAds::ShowOrTell([] {
    if (MainMenu::Instance) MainMenu::Instance->StartRewardGame();
  });
}

void MainMenu::StartRewardGame() {
  // Checked again here because the video path arrives without a check of its own for the scene.
  if (!SceneMager::Ins || !engine::World::Current().scenes().IsRegistered(SceneNames::kReward)) return;
  SceneMager::Ins->Fade_In_Now();
  SceneMager::Ins->UnloadScene(SceneNames::kMainMenu, SceneNames::kReward);
}

void MainMenu::OnResetSaveClick() {
  if (!SaveManager::Ins) return;
  // The notice appears only when ResetSave reports success.
  if (SaveManager::Ins->ResetSave() && InfoPanelController::Ins)
    InfoPanelController::Ins->GameResetInfo(kResetInfo, kResetSeconds);
}

void MainMenu_Buttons_Manager::OnEnable() {
  Buttons_switch(true);
  Init_Newlogo();
}

// One flag drives both sets in opposite directions, so a button belongs in exactly one list; BACK
// is in the second, QUIT in the first.
void MainMenu_Buttons_Manager::Buttons_switch(bool main) {
  for (auto* b : {&PLAY_button, &SHOP_button, &DRESSINGROOM_button, &EditTeams_button, &MyTeamRoster_button,
                  &SETTING_button, &QUIT_button})
    SetShown(*b, main);
  for (auto* b : {&FRENDLYMATCH_button, &Challenge_button, &TOURNAMENT_button, &LEAGUE_button, &BACK_button})
    SetShown(*b, !main);
}

void MainMenu_Buttons_Manager::Init_Newlogo() {
  const SaveManager* save = SaveManager::Ins;
  if (!save || !save->state) return;
  bool shopNew = false, inventoryNew = false, rosterNew = false;
  for (const auto& item : save->state->items) {
    if (!item) continue;
    // A single new item is enough: the flags only ever go from false to true.
    shopNew = shopNew || item->IsShopNew;
    inventoryNew = inventoryNew || item->IsInventoryNew;
  }
  for (const auto& player : save->state->MyTeam) rosterNew = rosterNew || (player && player->IsNewAvailable);
  // The badge is taken to be the button's first child, so reordering a button's children would
  // switch the wrong object.
  const auto badge = [](const engine::Ref<engine::GameObject>& button, bool on) {
    engine::GameObject* b = button.Get();
    if (b && b->transform().childCount() > 0) b->transform().GetChild(0)->gameObject()->SetActive(on);
  };
  badge(SHOP_button, shopNew);
  badge(DRESSINGROOM_button, inventoryNew);
  badge(MyTeamRoster_button, rosterNew);
}

}  // namespace game
