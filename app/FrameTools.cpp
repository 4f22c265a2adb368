#include "FrameTools.h"

#include <cstdio>
#include <iostream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Assets.h"
#include "engine/render/Renderer.h"

namespace app {

void ScreenshotSystem::OnRender() {
  if (done_ || engine::Time::time + 1e-9 < after_) return;
  done_ = true;
  std::vector<std::uint8_t> rgba;
  glm::ivec2 size;
  std::string error;
  if (!renderer_.ReadPixels(rgba, size))
    error = file_ + ": cannot read the window's pixels";
  else if (!engine::WritePng(file_, size.x, size.y, rgba, &error))
    error = error.empty() ? file_ : error;
  if (!error.empty()) {
    std::cerr << "quenza: " << error << "\n";
    engine::Log::Error("screenshot failed: {}", error);
    engine::Application::Quit(1);
    return;
  }
  engine::Log::Info("screenshot {} ({}x{}) after {:.2f} s", file_, size.x, size.y, engine::Time::time);
  engine::Application::Quit(0);
}

void FrameStatsSystem::OnRender() {
  seconds_ += engine::Time::unscaledDeltaTime;
  ++frames_;
  drawCalls_ += renderer_.stats().drawCalls;
  triangles_ += renderer_.stats().triangles;
  if (seconds_ < 1.0) return;
  std::printf("fps %.1f  draw calls %lld  triangles %lld\n", frames_ / seconds_, drawCalls_ / frames_,
              triangles_ / frames_);
  std::fflush(stdout);
  seconds_ = 0.0;
  frames_ = 0;
  drawCalls_ = triangles_ = 0;
}

}  // namespace app
