#pragma once
// The settings record of a friendly match about to be played: its two teams,
// who steers each side, and a fresh start from the first set with new
// line-ups. The menus' versus step, the command line and the simulation all
// start their matches through it.
namespace game {

struct GameData;

void SetUpFriendlyMatch(GameData& gd, int teamA, int teamB, bool p1Human, bool p2Human);

// A new match of any mode: from its first set, with fresh line-ups.
void StartFromTheFirstSet(GameData& gd);

}  // namespace game
