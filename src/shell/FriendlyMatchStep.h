#pragma once
// The shortest way into a match from the menu: a friendly match of the two
// teams shown, one player against the computer. It does what the versus
// page does on play: writes the teams, sides and mode into the settings
// record, saves, clears the menu's players and replaces the menu scene by
// the match scene.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class SpawnPlayer;

class FriendlyMatchStep : public engine::Component {
 public:
  int teamA = 1;              // side 1
  int teamB = 2;              // side 2
  bool LoadCompleted = true;  // no start under way
  engine::Ref<engine::Text> P1_National;
  engine::Ref<engine::Text> P2_National;
  engine::Ref<SpawnPlayer> menuSpawner;

  void OnEnable() override;
  // Steps a side's team by one, wrapping round the list.
  void Team_Step(bool P1, int step);
  void VS_PLAY_OnCLick();

 private:
  void ShowTeams();
  engine::Coroutine PlayNow();
};

}  // namespace game
