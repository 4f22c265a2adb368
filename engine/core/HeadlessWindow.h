#pragma once
// A window with no screen: a fixed size, no events, no graphics, and frames
// of exactly `frameSeconds`, run as fast as the machine allows.
#include "engine/core/Window.h"

namespace engine {

class HeadlessWindow final : public Window {
 public:
  explicit HeadlessWindow(glm::ivec2 size = {720, 1280}, float frameSeconds = 1.0f / 60.0f)
      : size_(size), frameSeconds_(frameSeconds) {}

  glm::ivec2 size() const override { return size_; }
  glm::ivec2 drawableSize() const override { return size_; }
  bool hasGraphics() const override { return false; }
  void PumpEvents() override {}
  bool quitRequested() const override { return quit_; }
  void Present() override {}
  float NextFrameSeconds() override { return frameSeconds_; }
  int frameCap() const override { return 0; }
  void RequestQuit() { quit_ = true; }

 private:
  glm::ivec2 size_;
  float frameSeconds_;
  bool quit_ = false;
};

}  // namespace engine
