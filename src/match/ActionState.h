#pragma once
// What a side is doing in the rally. One byte per side; 0 means the side is
// not yet in play (the receiver at the start of a rally).
#include <cstdint>

namespace game {

enum class ActionState : std::uint8_t {
  none = 0,
  startServe = 1,
  serve = 2,
  bump = 3,
  toss = 4,
  attack = 5,
  defend = 6,
  dump = 7,
  setterToss = 8,
  errorDive = 9,  // only passed with the chaser events, never stored as a side's state
  QuickSpike = 10,
};

}  // namespace game
