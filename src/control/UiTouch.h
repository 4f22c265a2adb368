#pragma once
// Which touches the screen's widgets take before the court sees them. Until
// the interface has an event system of its own, a touch is hit-tested
// against the canvases directly: on its first frame over a button the
// button is clicked.
#include <glm/vec2.hpp>

namespace game {

// True when a widget lies under `point` (screen pixels, origin bottom left):
// the touch is the interface's. On `began` the button under it, if any, is
// clicked.
bool UiTouch(glm::vec2 point, bool began);

}  // namespace game
