#pragma once
// Lets a person slide their server sideways along the end line before the
// serve, by dragging a finger across the screen.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace game {

class ActionBase;
class BallEvent;

class Serve_Adjust_Pos : public engine::Component {
 public:
  static constexpr float kMaxX = 33.0f;
  static constexpr float kSideDelay = 2.0f;

  engine::Ref<BallEvent> ballEvent;
  // The match camera's `P1Cam` flag; empty when no camera is set. Wired by
  // the scene builder, as the camera belongs to the control layer.
  std::function<bool()> cam;
  engine::Ref<ActionBase> Server;
  bool p1 = true;
  float speed = 0.05f;
  // The horizontal delta (screen pixels) of the first touch that moved this
  // frame; false when none did. Wired to the touch input by the scene builder.
  std::function<bool(float& deltaX)> movedTouch;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  // Moves the server by one touch's horizontal delta.
  void Drag(float touchDeltaX);
  // The first acting player of the serving side, remembered until the next activation.
  ActionBase* FindServer();

 private:
  engine::Coroutine PickSide();
};

}  // namespace game
