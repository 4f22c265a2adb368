#pragma once
// The shortest way into a match from the menu: a friendly match of the two
// teams shown, one player against the computer, started through the versus
// page.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class Versus_page_Manager;

class FriendlyMatchStep : public engine::Component {
 public:
  int teamA = 1;  // side 1
  int teamB = 2;  // side 2
  engine::Ref<engine::Text> P1_National;
  engine::Ref<engine::Text> P2_National;
  engine::Ref<Versus_page_Manager> versusPage;

  void OnEnable() override;
  // Steps a side's team by one, wrapping round the list.
  void Team_Step(bool P1, int step);
  void VS_PLAY_OnCLick();

 private:
  void ShowTeams();
};

}  // namespace game
