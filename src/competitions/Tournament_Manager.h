#pragma once
// The cup: a sixteen-team knockout drawn at random. The whole bracket lives
// in the settings record (GameData's Tour_* lists and Champion), so a cup
// survives leaving the screen and restarting; this panel draws it, lets the
// user pick a drawn team, opens each round (deciding every pairing but the
// user's by a coin toss) and hands the user's match to the versus page.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "data/DataTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class DataList;
struct GameData;
class Versus_page_Manager;

// One team place of the bracket as the screen shows it.
struct TourIcon {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Image> flag;
  engine::Ref<engine::Text> name;
  int teamNo = -1;  // the team shown, -1 while hidden
  engine::Ref<engine::Image> backing;
};

class Tournament_Manager : public engine::Component {
 public:
  static constexpr int kTeams = 16;
  static constexpr float kQuarterScroll = 0.0f;
  static constexpr float kSemiScroll = -740.0f;
  static constexpr float kFinalScroll = -1485.0f;
  static constexpr const char* kCupHeading = "Quenza CUP";
  static constexpr const char* kSelectHeading = "Select Your Team";

  std::vector<TourIcon> F16_teams, F8_teams, F4_teams, F2_teams;
  engine::Ref<engine::GameObject> NEWGAME_button, PLAY_button, LOAD_button, BACK_button;
  engine::Ref<Versus_page_Manager> Versus_Page;
  engine::Ref<engine::RectTransform> contentPos;
  engine::Ref<engine::ScrollRect> scrollView;  // the player's own swipes over contentPos
  engine::Ref<engine::GameObject> Champion_Page;
  engine::Ref<engine::Image> championFlag;
  engine::Ref<engine::Text> championName;
  engine::Ref<engine::Text> TourHeadText;
  engine::Ref<engine::Text> MatchText;  // the user's pending match, under the heading
  bool ReadyToPLAY = false;
  engine::Ref<DataList> dataList;
  int TotalTeamsCourt = kTeams;
  engine::Ref<engine::GameObject> highlight;
  bool P1_CanSelectTeam = false;
  // The places' backings: the user's team's path through the bracket stands out.
  glm::vec4 iconColor{0.13f, 0.17f, 0.30f, 0.96f};
  glm::vec4 pathColor{0.08f, 0.36f, 0.62f, 0.96f};
  // The main menu's way back, wired by the menu scene.
  std::function<void()> backToMenu;

  void Start() override;

  void NewGame_OnClick();
  void ResetGame();
  void F16_draw();
  void LOAD_OnClick();
  void PLAY_OnClick();
  void BACK_OnClick();
  void Versus_Ready(int team_A, int team_B);
  void Create_Flag_Icon(TourIcon& icon, int teamNo);
  void HighLight_On(engine::GameObject* location);
  void Spawn_Winner();
  static std::string MatchHeading_Tour(int totalTeamsCourt);
  // The bracket's scroll position for the round holding `teams` entries
  // (16, 8, 4, 2, 1).
  static float RoundScroll(int teams);
  void ShiftScrollX(float posX);

  // Which team the user plays the cup with, -1 when none is chosen.
  int UserTeam() const;
  // Whether the versus page is up.
  bool VersusShown() const;

  // The three button sets of the panel.
  void ChooseButtons();
  void ChampionButtons();
  void OpenedButtons();

 private:
  GameData* Settings() const;
  void SetHeading(const std::string& text);
  void HideIcons(std::vector<TourIcon>& icons);
  void OpenNextRound();
  void DrawRound(const IntList& round, const IntList& previous, std::vector<TourIcon>* icons, bool champion);
  void ShowPendingMatch(int a, int b);
  engine::Coroutine ScrollTo(float posX);
  engine::CoroutineScheduler::Id scroll_{};
};

}  // namespace game
