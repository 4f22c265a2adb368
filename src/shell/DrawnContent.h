#pragma once
// What a windowed run draws from files: the player model and its pose
// settings, the hair styles and the balls. Checked once at start, so a
// missing or broken file stops the game with one line naming it, as broken
// records do, instead of a match with invisible players.
#include <string>

namespace game {

bool CheckDrawnContent(std::string* error);

}  // namespace game
