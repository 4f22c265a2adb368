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

// The state's own name, for logs and overlays; "" for a value out of range.
constexpr const char* ActionStateName(ActionState s) {
  switch (s) {
    case ActionState::none:
      return "none";
    case ActionState::startServe:
      return "startServe";
    case ActionState::serve:
      return "serve";
    case ActionState::bump:
      return "bump";
    case ActionState::toss:
      return "toss";
    case ActionState::attack:
      return "attack";
    case ActionState::defend:
      return "defend";
    case ActionState::dump:
      return "dump";
    case ActionState::setterToss:
      return "setterToss";
    case ActionState::errorDive:
      return "errorDive";
    case ActionState::QuickSpike:
      return "QuickSpike";
  }
  return "";
}

}  // namespace game
