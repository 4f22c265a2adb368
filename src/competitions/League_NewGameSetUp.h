#pragma once
// The league screen's set-up and navigation: the team choice (a new league
// of sixteen different teams, the user's team, one to five rounds, confirm)
// and the panels that follow it — schedule, table, final four — stepped
// through with the header's arrows.
#include <array>
#include <vector>

#include "competitions/League_Season.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class League_P_Round_Setup;
class League_Ranking;
class League_TeamSelect_info;

class League_NewGameSetUp : public engine::Component {
 public:
  static constexpr int kTeamChoice = 0, kSchedule = 1, kTable = 2, kFinalFour = 3;

  std::vector<engine::Ref<League_TeamSelect_info>> Teaminfo;
  // Team choice, schedule, table, final four; each object's name is its title.
  std::array<engine::Ref<engine::GameObject>, 4> Panels;
  engine::Ref<engine::Text> titleText, SelectTeanInfoText, Roundtext, hintText;
  engine::Ref<engine::GameObject> Confirm_Button, Play_Button, Left_Panel_Button, Right_Panel_Button;
  engine::Ref<engine::ScrollRect> scroll;  // the shown panel's list
  std::array<engine::Ref<engine::ScrollRect>, 4> panelScrolls;
  engine::Ref<League_P_Round_Setup> roundSetup;
  engine::Ref<League_Ranking> ranking;
  int totalRound = league::kMaxRounds;
  int index = 0;
  league::Draw draw = league::GameDraw();

  void OnEnable() override;

  void NewLeagueClick();
  void Left_Round_Click();
  void Right_Round_Click();
  void ConfirmAndStart();
  void Left_Click();
  void Right_Click();
  void Switch_Panel(int panel);
  // A team-choice row's arrows and its choice as the user's team.
  void Row_Step(int row, int step);
  void Row_Select(int row);
  // The team-choice rows and the line under the rounds, from the record.
  void ShowTeamChoice();

 private:
  bool LeagueExists() const;
  engine::Coroutine ScrollToEnd();
  void ShowButtons();
};

}  // namespace game
