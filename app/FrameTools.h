#pragma once
// Two small systems that run after the renderer in a windowed run: one
// writes a PNG of the window after some seconds (unscaled) and ends the run, one
// prints the frame counters once a second.
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/core/ProfileWindow.h"

namespace engine {
class RenderSystem;
}

namespace app {

class ScreenshotSystem final : public engine::EngineSystem {
 public:
  ScreenshotSystem(engine::RenderSystem& renderer, std::string file, double afterSeconds)
      : renderer_(renderer), file_(std::move(file)), after_(afterSeconds) {}
  void OnRender() override;

 private:
  engine::RenderSystem& renderer_;
  std::string file_;
  double after_;
  bool done_ = false;
};

class FrameStatsSystem final : public engine::EngineSystem {
 public:
  explicit FrameStatsSystem(engine::RenderSystem& renderer) : renderer_(renderer) {}
  void OnRender() override;

 private:
  engine::RenderSystem& renderer_;
  bool profiling_ = false;
  engine::ProfileWindow costs_;
  double seconds_ = 0.0;
  int frames_ = 0;
  long long drawCalls_ = 0;
  long long triangles_ = 0;
  double processCpu_ = -1.0;  // CPU seconds at the last line, all threads and this one
  double threadCpu_ = -1.0;
};

}  // namespace app
