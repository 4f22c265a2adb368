#pragma once
// The versus page: every match, whatever its competition, starts here. It
// takes the two teams, the heading and the mode from its caller (the
// friendly match, the cup, the league, a challenge stage), shows the teams
// with their flags and kits, the assists with what they will cost and the
// level of play, and on PLAY charges the assists, saves and loads the match
// scene. The page lies over its caller's screen: BACK uncovers it.
#include <array>
#include <string>
#include <vector>

#include "data/DataEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class Controller_Slider;
class SpawnPlayer;
class Toggle_DefendAssistant;
struct GameData;

class Versus_page_Manager : public engine::Component {
 public:
  static inline Versus_page_Manager* Instance = nullptr;
  engine::SingleInstance<Versus_page_Manager> instance_{Instance, this};

  engine::Ref<engine::GameObject> Page;  // what VS_page_On shows and BACK hides; unset: this object
  engine::GameObject* PageObject() const;
  engine::Ref<engine::Button> Play_Button;
  engine::Ref<engine::Image> TeamA_Flag, TeamB_Flag;
  engine::Ref<engine::Text> P1_National, P2_National, VS_Heading;
  // The home/away selectors: place 0 home, place 1 away.
  std::array<engine::Ref<engine::Toggle>, 2> P1Jersey_Slider, P2Jersey_Slider;
  engine::Ref<engine::Image> P1HomeJersey, P1HomeShorts, P1AwayJersey, P1AwayShorts;
  engine::Ref<engine::Image> P2HomeJersey, P2HomeShorts, P2AwayJersey, P2AwayShorts;
  bool LoadCompleted = true;  // no start under way
  int teamA = 1;              // side 1
  int teamB = 2;              // side 2
  engine::Ref<engine::GameObject> P2AssistBox;
  engine::Ref<Toggle_DefendAssistant> P1Assists, P2Assists;
  engine::Ref<Controller_Slider> Controller;  // who steers: the assists follow it
  engine::Ref<engine::Text> LevelText;        // the level of play the match will have
  engine::Ref<SpawnPlayer> menuSpawner;

  void Awake() override;
  // The device's back key does what BACK does while the page is shown.
  void Update() override;
  void OnDestroy() override;
  bool Shown() const;

  // Shows the page for team A (side 1) against team B (side 2).
  void VS_page_On(int team_A_ID, int team_B_ID, const std::string& Heading, GameMode gamemode);
  void P1SelectJersey(float Home);
  void P2SelectJersey(float Home);
  void VS_PLAY_OnCLick();
  void VS_BACK_OnCLick();
  // Charges side 1's (`p1`) or side 2's switched-on assists. An assist the
  // balance can no longer pay for is switched off instead: the balance
  // never goes below 0.
  void Count_Assist(bool p1);
  // What PLAY will charge for the assists switched on now.
  static int AssistCharge(const GameData& gd);
  // The PLAY caption: the charge, when there is one.
  void ShowCharge();

 private:
  engine::Coroutine PlayNow();
  // The page as it opens: the second player's switches, the kits, the level.
  void Refresh();
  void Bind();
  bool bound_ = false;
  bool controllerBound_ = false;
  std::vector<engine::Subscription> subs_;
};

}  // namespace game
