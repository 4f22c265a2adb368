/*
 * Fills the settings record in place; the restart is separate, so calling it alone leaves teams,
 * sides and mode untouched.
 */
#include "competitions/FriendlyMatchSetup.h"

#include "data/GameData.h"

namespace game {

void SetUpFriendlyMatch(GameData& gd, int teamA, int teamB, bool p1Human, bool p2Human) {
  gd.P1_Team = teamA;
  gd.P2_Team = teamB;
  gd.P1Control = p1Human;
  gd.P2Control = p2Human;
  // One person or none leaves this false.
  gd.Is2playGame = p1Human && p2Human;
  gd.gameMode = GameMode::Friendy;
  StartFromTheFirstSet(gd);
}

void StartFromTheFirstSet(GameData& gd) {
  gd.GameSet = 1;
  gd.GameSet_Started = false;
  gd.LineUps_Reset = true;
}

}  // namespace game
