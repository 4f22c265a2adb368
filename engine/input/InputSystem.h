#pragma once
// The input step of the frame: a script's due touches are fed, then the
// queued platform and script events become this frame's touches. Platform
// events reach Input through HandlePlatformEvent, called by the window for
// each raw event it pumps.
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

class InputSystem final : public EngineSystem {
 public:
  // `drawable` and `points` give the window's pixel and point sizes, so
  // mouse positions (in points) and finger positions (0..1) land in pixels.
  void SetScreen(glm::ivec2 drawable, glm::ivec2 points) {
    drawable_ = drawable;
    points_ = points;
  }
  void SetScript(std::unique_ptr<ScriptedInput> script) { script_ = std::move(script); }
  const ScriptedInput* script() const { return script_.get(); }

  // An SDL_Event, from the window's pump.
  void HandlePlatformEvent(const void* sdlEvent);

  void OnInput() override;

 private:
  glm::ivec2 drawable_{720, 1280};
  glm::ivec2 points_{720, 1280};
  std::unique_ptr<ScriptedInput> script_;
  bool textInputOn_ = false;
  bool textInputSynced_ = false;
};

}  // namespace engine
