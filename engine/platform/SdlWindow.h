#pragma once
// A desktop window through SDL2 with an OpenGL ES 3.0 context (the WebGL2
// subset). No SDL type appears here; SdlWindow.cpp is the only file that
// includes SDL for the window.
#include <memory>
#include <string>

#include "engine/core/Window.h"

namespace engine {

class SdlWindow final : public Window {
 public:
  // Opens the window and makes its context current; null with a message in
  // `error` when there is no display or no GLES 3 context to be had.
  static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string* error);
  ~SdlWindow() override;

  glm::ivec2 size() const override;
  glm::ivec2 drawableSize() const override;
  bool hasGraphics() const override { return true; }
  void PumpEvents() override;
  bool quitRequested() const override { return quit_; }
  void Present() override;
  float NextFrameSeconds() override;
  int frameCap() const override { return cap_; }

  // What the GL driver says it is, for the log.
  std::string rendererName() const;

  struct Impl;

 private:
  SdlWindow() = default;
  std::unique_ptr<Impl> impl_;
  bool quit_ = false;
  int cap_ = 60;
};

}  // namespace engine
