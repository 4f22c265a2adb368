#pragma once
// What a player card carries so a board can move it: whose card it is, the
// number printed on it and whether it is a libero's. The boards read it when
// a card is picked up or dropped.
#include "data/DataEnums.h"
#include "engine/core/Component.h"

namespace game {

class Draggable : public engine::Component {
 public:
  int card_ID = -1;
  // The number printed on the card, -1 for none.
  int Number = -1;
  // L for a libero's card, H for everybody else.
  RolePos typeofRole = RolePos::H;
};

}  // namespace game
