#pragma once
// Keeps the score board where it reads best for the screen's orientation:
// top centre in portrait, top left in landscape.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

class ScoreboardShiftPos : public engine::Component {
 public:
  float screenWidth = 0.0f;  // kept for the layout's record; the orientation decides
  engine::ScreenOrientation screenOrientation = engine::ScreenOrientation::Portrait;
  engine::Ref<engine::RectTransform> rect;

  void Start() override;
  void FixedUpdate() override;
  void Place();

 private:
  bool placed_ = false;
};

// Pinching with two fingers narrows or widens a camera's view, within 12..20 degrees.
class CamZoom : public engine::Component {
 public:
  static constexpr float kMinFov = 12.0f;
  static constexpr float kMaxFov = 20.0f;
  float perspectiveZoomSpeed = 0.5f;
  float orthoZoomSpeed = 0.5f;  // no orthographic cameras in the game
  engine::Ref<engine::Camera> camera;

  void Update() override;
  void Zoom_beginning();
};

// A finger moving sideways turns the object about the vertical axis.
class TouchRotation : public engine::Component {
 public:
  float speed = 10.0f;

  void Update() override;
  void Rotate_beginning();
};

}  // namespace game
