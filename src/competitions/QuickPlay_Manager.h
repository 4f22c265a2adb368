#pragma once
// The friendly-match screen: any two teams, the user's own team 0 among
// them, for one player against the computer or for two on one device. It
// hands the pick to the versus page and keeps it for the next visit.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class Versus_page_Manager;

class QuickPlay_Manager : public engine::Component {
 public:
  engine::Ref<Versus_page_Manager> Versus_Page;
  engine::Ref<engine::Image> P1_Flag, P2_Flag;
  engine::Ref<engine::Text> P1_National, P2_National;
  engine::Ref<engine::Slider> P1_StarSlider, P2_StarSlider;
  engine::Ref<engine::Text> P1_StarText, P2_StarText;  // the gauges' numbers
  int P1_TeamIndex = 1;
  int P2_TeamIndex = 2;

  // The last pick of this run, shown on the next visit (the menu scene is
  // built anew after every match).
  static inline int lastP1Team = 1;
  static inline int lastP2Team = 2;
  // A new run's first pick: team 1 against team 2.
  static void ForgetLastPick() {
    lastP1Team = 1;
    lastP2Team = 2;
  }

  void OnEnable() override;
  void Team_Choose_Left_OnClick(bool P1);
  void Team_Choose_Right_OnClick(bool P1);
  void UpdateTeamInfo(bool P1, int TeamIndex);
  void PlayMatch_OnClick();
  // Screen layout 0, 1 or 2 of the two-player game, then its start.
  void TwoPlayDisplayMode(int displayMode);
  void TwoPlayMatch_OnClick();

  // `team` stepped by `step` round a list of `count` teams.
  static int Stepped(int team, int step, int count);

 private:
  void Step(bool P1, int step);
};

}  // namespace game
