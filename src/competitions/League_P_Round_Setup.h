#pragma once
// The league's schedule, final four and winners: builds a pool table per
// round and pool from its template, shows every game's result with the
// user's next game marked and scrolled into view, and runs the league's
// PLAY (League_Season::PlayClick) into the versus page.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "competitions/League_Season.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class League_F4_Round_info;
class League_NewGameSetUp;
class League_P_Round_info;
class Versus_page_Manager;

class League_P_Round_Setup : public engine::Component {
 public:
  // A pool table under `parent`, titled, with its six game rows.
  struct PoolTable {
    engine::GameObject* table = nullptr;
    std::array<League_P_Round_info*, league::kPoolGames> rows{};
  };
  std::function<PoolTable(engine::Transform* parent, const std::string& title)> poolPerfab;

  engine::Ref<Versus_page_Manager> Versus_Page;
  engine::Ref<League_NewGameSetUp> SetupPage;
  engine::Ref<engine::GameObject> scheduleContent;  // where the pool tables go
  engine::Ref<engine::ScrollRect> scheduleScroll;
  std::array<engine::Ref<League_F4_Round_info>, 2> SemiFinalgame, Finalgame;
  engine::Ref<engine::GameObject> WinnerPanel;
  std::array<engine::Ref<engine::Image>, 3> WinnerFlag;
  std::array<engine::Ref<engine::Text>, 3> WinnerTeamName;
  engine::Ref<engine::GameObject> ArchorObj;  // the pool table of the user's next game
  std::vector<engine::Ref<League_P_Round_info>> PRgames;
  float poolTableHeight = 0.0f;  // with the list's spacing: how far one table scrolls
  league::Draw draw = league::GameDraw();

  // The schedule view: the pool tables (built once per league), every
  // result, the user's next game marked, the table and the final four.
  void Init_Game();
  void PlayClick();
  void Input_finals();
  void ClearPools();
  void WinnerPanelOn(const league::Podium& podium);

 private:
  void ShowSchedule();
  void OpenVersusPage(const league::Step& step);
  void ScrollToAnchor(int table);
};

}  // namespace game
