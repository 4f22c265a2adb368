#pragma once
// The menu scene's navigation: seven panels of which exactly one is shown,
// the reward game's entries and the save reset.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class GameObject;
}

namespace game {

class DataList;

class MainMenu : public engine::Component {
 public:
  static inline MainMenu* Instance = nullptr;
  engine::SingleInstance<MainMenu> instance_{Instance, this};
  static constexpr int kRewardGamePoints = 100;
  static constexpr const char* kNotEnoughPoints = "Not Enough Points";
  static constexpr const char* kResetInfo = "Reset Completed.\n Please Restart: ";
  static constexpr float kResetSeconds = 5.0f;

  engine::Ref<engine::GameObject> MenuContainer;
  engine::Ref<engine::GameObject> MainMenuCanvas, settingCanvas, shopCanvas, DressRoomCanvas, levelCanvas,
      TourCanvas, LeagueCanvas, ChallengeCanvas;
  engine::Ref<DataList> dataList;
  int NavigateNum = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  // The panels in index order: main menu, settings, shop, dressing room,
  // play, cup, league, challenge.
  std::array<engine::GameObject*, 8> Panels() const;
  void NavigateTo(int menuIndex);
  void SwitchOn_Panel(engine::GameObject* rect);
  void OnPlayClick();
  void OnShopClick();
  void OnInventoryClick();
  void OnBackClick();
  void OnSettingClick();
  void OnTourClick();
  void OnLeagueClick();
  void OnChallengeClick();
  void Scroll_in_latest(engine::GameObject* Panel);
  void MenuTurnOn();
  void MenuTurnOff();
  void OnRewardGameClick();
  void OnRewardGameByPointsClick();
  void OnRewardGameByVideoClick();
  void OnResetSaveClick();

 private:
  void StartRewardGame();
};

// The main menu's two button sets and the new-content badges.
class MainMenu_Buttons_Manager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> PLAY_button, SHOP_button, DRESSINGROOM_button, MyTeamRoster_button,
      EditTeams_button, SETTING_button;
  engine::Ref<engine::GameObject> FRENDLYMATCH_button, Challenge_button, TOURNAMENT_button, LEAGUE_button;
  engine::Ref<engine::GameObject> QUIT_button, BACK_button;

  void OnEnable() override;
  void Buttons_switch(bool main);
  void PLAY_OnClick() { Buttons_switch(false); }
  void Default_Buttons_Setting() { Buttons_switch(true); }
  void Init_Newlogo();
};

}  // namespace game
