#pragma once
// The team editor: pages through every team (flag, names, up to twelve
// players with their role letters), renames any player, and renames the own
// team. Player names live in the progress (SaveState::edit_name), the own
// team's in the settings record and in team 0's record.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace game {

class DataList;

// A name as the game keeps it: printable characters only (no controls, no
// line breaks), spaces at either end dropped, at most `limit` code points.
std::string CleanName(std::string_view text, int limit);

class Team_Editor : public engine::Component {
 public:
  static constexpr const char* kDefaultTeamName = "MyTeam";
  static constexpr const char* kDefaultAbbreviation = "MYT";
  // What fits where each is shown: a team name on the versus page, the result
  // and the roster title; a short name in the score board's team box; a
  // player's name on her card and over her head.
  static constexpr int kTeamNameLimit = 14;
  static constexpr int kAbbreviationLimit = 3;
  static constexpr int kPlayerNameLimit = 12;
  static constexpr int kPlaces = 12;
  static constexpr const char* kNoPlayer = "--";

  engine::Ref<engine::GameObject> EditPanel;
  engine::Ref<engine::Image> flag;
  engine::Ref<engine::InputField> input_TeamName, input_abbreviation;
  std::vector<engine::Ref<engine::Text>> MyTeamNames;
  std::array<engine::Ref<engine::InputField>, kPlaces> players_input;
  std::array<engine::Ref<engine::Text>, kPlaces> players_placeholder;
  std::array<engine::Ref<engine::Text>, kPlaces> players_Role;
  engine::Ref<engine::Text> TeamName, abbreviation;
  // The control that opens EditPanel: offered on the own team's page only.
  engine::Ref<engine::GameObject> renameTeam;
  DataList* data = nullptr;
  int TeamID = 0;

  void Awake() override;
  void OnEnable() override;

  void ToggleLeft();
  void ToggleRight();
  void Input_New_Name(int lineup);
  void Default_OnClick();
  void OK_OnClick();
  void Cancel_OnClick();
  // Opens EditPanel on the own team's page, its inputs holding the current names.
  void EditPanel_On();

  void TeamUpdate();
  void Team_Info_Update();
  void Players_Update();
  void MyTeam_InfoUpdate();
  void Initial_flagNum();

  // Team 0's record takes the names the settings record keeps (its defaults
  // while they are empty), as the editor's creation does; the menu calls it
  // once the content is loaded, so the names hold before the editor is opened.
  static void ApplyOwnTeamNames(DataList& data);

  // The shown name of player ID (her surname while none is stored).
  std::string ShownName(int ID) const;

 private:
  DataList* Data();
  int TeamCount();
  // Player ID at team place `lineup` of the shown team, or -1.
  int PlayerAt(int lineup);
  void SetShownName(int ID, const std::string& name);
  void Click(int clip);
  void Save(bool settingsToo);
};

}  // namespace game
