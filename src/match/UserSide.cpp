/*
 * Picks the user's side from the game mode, the two teams and the control flags, and settles the
 * result by comparing that side with the winner's.
 */
#include "match/UserSide.h"

#include "data/GameData.h"
#include "data/SaveState.h"

namespace game {

bool UserSideIsP1(const GameData& game, const SaveState* progress) {
  switch (game.gameMode) {
    case GameMode::Challenge:
      return true;
    case GameMode::Cup:
      return game.P2_Tour_Team == -1;
    case GameMode::League:
      if (progress && progress->P1_League_Team >= 0) return game.P2_Team != progress->P1_League_Team;
      return !game.P2Control;
    case GameMode::Friendy:
      break;
  }
  // When both sides or neither are under human control, this gives side 1.
  return game.P1Control || !game.P2Control;
}

bool UserTeamWon(const GameData& game, const SaveState* progress, bool p1Won) {
  if (game.gameMode == GameMode::Friendy) return p1Won ? game.P1Control : game.P2Control;
  return p1Won == UserSideIsP1(game, progress);
}

}  // namespace game
