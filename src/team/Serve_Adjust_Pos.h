#pragma once
// Lets a person slide their server sideways along the end line before the
// serve, by dragging a finger across the screen.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace game {

class ActionBase;
class BallEvent;
class cameraMoveEventListener;

class Serve_Adjust_Pos : public engine::Component {
 public:
  static constexpr float kMaxX = 33.0f;
  static constexpr float kSideDelay = 2.0f;

  engine::Ref<BallEvent> ballEvent;
  engine::Ref<cameraMoveEventListener> cam;
  engine::Ref<ActionBase> Server;
  bool p1 = true;
  float speed = 0.05f;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  // Moves the server by one touch's horizontal delta (screen pixels).
  void Drag(float touchDeltaX);
  // The first acting player of the serving side, remembered until the next activation.
  ActionBase* FindServer();

 private:
  engine::Coroutine PickSide();
};

}  // namespace game
