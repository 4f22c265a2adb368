#pragma once
// Keeps the score board where it reads best for the screen's orientation:
// top centre in portrait, top left in landscape.
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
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

// Pinching with two fingers narrows or widens a camera's view, within 12..20
// degrees. Fingers the interface took (a button, a list) do not count.
class CamZoom : public engine::Component {
 public:
  static constexpr float kMinFov = 12.0f;
  static constexpr float kMaxFov = 20.0f;
  float perspectiveZoomSpeed = 0.5f;
  float orthoZoomSpeed = 0.5f;  // no orthographic cameras in the game
  engine::Ref<engine::Camera> camera;
  // A point held at its height on the screen as the view widens or narrows
  // (the camera tilts to keep it): the menu's player stays in the free band
  // above the buttons, only smaller, instead of sinking behind them.
  std::optional<glm::vec3> steady;

  void Update() override;
  void Zoom_beginning();

 private:
  void HoldSteady();
  bool pinching_ = false;
  std::optional<float> steadyHeight_;  // tan(angle above the view's axis) / tan(half the view)
};

// A lone finger moving sideways turns the object about the vertical axis
// (a pinch turns nothing). Fingers the interface took do not count.
class TouchRotation : public engine::Component {
 public:
  float speed = 10.0f;
  // What turns, when it is not this object (as the menu's shown player,
  // which changes with the shop's choice); null or nothing: this object.
  std::function<engine::Transform*()> target;

  void Update() override;
  // Back to how the object stood before the first turn.
  void Rotate_beginning();
  // Degrees turned since the last reset.
  float turned() const { return turned_; }

 private:
  engine::Transform* Target();
  engine::Transform* turning_ = nullptr;
  glm::quat before_{1.0f, 0.0f, 0.0f, 0.0f};
  float turned_ = 0.0f;
  bool dragging_ = false;
};

}  // namespace game
