#pragma once
// Which side the user's own team plays in a one-player match, whoever
// steers it: the results that pay and advance follow the team, not the
// controls (the controller selector may hand the user the other side).
namespace game {

struct GameData;
struct SaveState;

// True when the user's team is side 1. A challenge always puts it there;
// a cup says it by which of its two places holds the user's team; a league
// by its chosen team (`progress`, when kept); a friendly by who steers.
bool UserSideIsP1(const GameData& game, const SaveState* progress);
// Whether the match won by side 1 (`p1Won`) or side 2 is the user's win. A
// friendly has no team of the user's: there it is the win of a side the
// user steered.
bool UserTeamWon(const GameData& game, const SaveState* progress, bool p1Won);

}  // namespace game
