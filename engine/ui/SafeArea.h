#pragma once
// Keeps its RectTransform on the screen's safe area (Screen::safeInsets):
// the whole of its parent, a screen canvas, less the insets. It follows the
// insets and the screen's size as they change, so a turned phone keeps its
// widgets clear of the notch.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/platform/Screen.h"

namespace engine {

class SafeArea : public Component {
 public:
  void OnEnable() override { Fit(); }
  void Update() override;
  void Fit();

 private:
  glm::ivec2 fittedSize_{0};
  ScreenInsets fittedInsets_{};
};

}  // namespace engine
