#pragma once
// Root of a UI widget tree: drawn over the screen or in a camera's space,
// scaled from a 720x1280 reference.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Camera;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 720.0f;
  static constexpr float kReferenceHeight = 1280.0f;
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  Camera* worldCamera = nullptr;
  int sortingOrder = 0;
};

}  // namespace engine
