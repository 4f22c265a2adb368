#pragma once
// A subsystem (physics, animation, rendering, input, audio) plugged into the
// frame. The core calls these at fixed points; see World::Frame.
namespace engine {

class GameObject;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput() {}
  // One physics step of `dt` game seconds, with its contact callbacks.
  virtual void OnFixedStep(float /*dt*/) {}
  virtual void OnAnimate() {}
  virtual void OnRender() {}
  // Called just before an object is freed, so a system can drop its state.
  virtual void OnObjectDestroyed(GameObject* /*object*/) {}
};

}  // namespace engine
