#pragma once
// The league screen's rows: one team of the team choice, one game of the
// pool schedule, one line of the table and one game of the final four. Each
// shows what it is given; the league's rules live in League_Season.
#include <string>

#include "data/League_Team.h"
#include "data/Score.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// A team's flag on an image, its full or short name on a text (-1: none).
void ShowLeagueTeam(int teamID, engine::Image* flag, engine::Text* name, bool shortName);

class League_TeamSelect_info : public engine::Component {
 public:
  int TeamID = -1;
  engine::Ref<engine::Image> Flag_Image;
  engine::Ref<engine::Text> TeamName;
  engine::Ref<engine::Toggle> toggle;  // lit on the user's team
  engine::Ref<engine::Button> left, right;

  void TeamUpdate(int teamID);
  // Lit as the user's team; a chosen row's arrows stay off.
  void ShowChosen(bool chosen, bool stepping);
};

class League_P_Round_info : public engine::Component {
 public:
  engine::Ref<engine::GameObject> TeamA_Select, TeamB_Select;
  engine::Ref<engine::Image> TeamA_Flag_Image, TeamB_Flag_Image, background_Image;
  engine::Ref<engine::Text> TeamA_Name, TeamB_Name, Score;

  // Both teams and the sets; `played` turns the row white.
  void Show(const game::Score& game, bool played);
  // The marks of the user's side, on the user's next game only.
  void Mark(bool sideA, bool sideB);
};

class League_Rank_info : public engine::Component {
 public:
  engine::Ref<engine::Text> Rank, TeamName, Pts, Match_Win, Match_Lost, Set_Win, Set_Lost, Ratio;
  engine::Ref<engine::Image> Flag_Image, background_Image;

  void Show(int rank, const League_Team& line, bool user);
};

class League_F4_Round_info : public engine::Component {
 public:
  engine::Ref<engine::Text> Title, TeamNameA, ScoreA, TeamNameB, ScoreB;
  engine::Ref<engine::Image> TeamA_Flag_Image, TeamB_Flag_Image;
  engine::Ref<engine::GameObject> TeamA_Control_Image, TeamB_Control_Image;

  void Show(const game::Score& game, int userTeam);
  // No flags, no names, scores "0", marks hidden.
  void Clear();
};

// The "0.00" of the table's set ratio.
std::string RatioText(float ratio);

}  // namespace game
