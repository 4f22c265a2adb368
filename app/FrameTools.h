#pragma once
// Small systems that run after the renderer in a windowed run: one writes a
// PNG of the window after some seconds (unscaled) and ends the run, one
// records a span of pictures, one prints the frame counters once a second.
#include <cstdint>
#include <string>
#include <vector>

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

// Numbered PNGs of the window, 30 a second of unscaled time over a span,
// then the run ends: the frames of a video.
class RecordSystem final : public engine::EngineSystem {
 public:
  RecordSystem(engine::RenderSystem& renderer, std::string folder, double from, double seconds)
      : renderer_(renderer), folder_(std::move(folder)), from_(from), until_(from + seconds) {}
  void OnRender() override;

 private:
  engine::RenderSystem& renderer_;
  std::string folder_;
  double from_, until_;
  int written_ = 0;  // pictures written, which name the next
  int due_ = 0;      // thirtieths of a second since the start of the span
  std::vector<std::uint8_t> rgba_;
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
