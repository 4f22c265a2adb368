#pragma once
// What the rally record asks of the position manager (`rotation_position`,
// team play): send a side to its court places for a phase of the rally.
// The position manager derives from this; the rally record holds a weak
// reference to it and does nothing while none is wired.
#include "engine/core/Component.h"

namespace game {

class RallyPositions : public engine::Component {
 public:
  // Phase indices used by the rally engine.
  static constexpr int kServePlaces = 1;
  static constexpr int kReceivePlaces = 2;
  static constexpr int kPointPlaces = 4;

  virtual void Nav_Pos(bool p1, int index) = 0;
};

}  // namespace game
