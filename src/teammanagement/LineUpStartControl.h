#pragma once
// The line-up board's start control: once both teams stand ready, a person's
// match opens the line-up board and waits for a tap on START, which confirms
// the line-up and sets up the first serve. Matches started by the program
// (the command line, a computer match) press the control themselves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class Select_go;
class SpawnCardsForSubs;

class LineUpStartControl : public engine::Component {
 public:
  engine::Ref<SpawnCardsForSubs> board;
  engine::Ref<Select_go> select;

  void Update() override;
  void Press();

 private:
  bool offered_ = false;
};

// The START button on the match canvas, hidden until the board opens; it
// becomes the board's `ClickToStart`.
LineUpStartControl* MakeLineUpStart(SpawnCardsForSubs& board, Select_go& select, engine::Transform* canvas);

}  // namespace game
