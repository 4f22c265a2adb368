#pragma once
// The serve prompt of one screen as UI objects, for the "Stage 1" scene
// builder: the prompt panel with its serve and tap controls, the
// substitution control and the scoreboard it hides and shows.
namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class InputTouchManager;

struct ServeControlsUI {
  engine::GameObject* clickTServe = nullptr;
  engine::Button* floatServeButton = nullptr;  // ServeNow(2)
  engine::Button* jumpServeButton = nullptr;   // ServeNow(3)
  engine::Button* tapButton = nullptr;         // ServeNow(0): the computer serves
  engine::Button* subsButton = nullptr;        // wired by the builder to the substitution board
};
// `scoreboard` is the screen's in-match scoreboard (may be null). `half`:
// the prompt fills half of a split screen, so its buttons sit nearer the
// foot, above the corner buttons there.
ServeControlsUI MakeServeControls(InputTouchManager& input, engine::GameObject* scoreboard,
                                  engine::Transform* parent, bool half = false);

}  // namespace game
