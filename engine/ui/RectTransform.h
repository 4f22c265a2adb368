#pragma once
// Layout rectangle of a UI widget, relative to its parent's rectangle, in
// reference pixels of a 720x1280 canvas.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
