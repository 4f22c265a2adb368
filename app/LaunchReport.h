#pragma once
// --launch-report: how long the way from the process's start to a main menu
// that takes taps is, step by step. Each step prints one line with the
// milliseconds since the process began; the last one is the first frame in
// which a tap on the menu's PLAY button reaches it, after which the run ends.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"

namespace app {

// Wall-clock milliseconds since the process began (the kernel's start time
// where it is known, else the program's first static initialisation).
double MillisecondsSinceProcessStart();

class LaunchReport {
 public:
  static void Enable() { enabled_ = true; }
  static bool enabled() { return enabled_; }
  // Prints "launch  1234.5 ms  step" when enabled.
  static void Mark(std::string_view step);

 private:
  static inline bool enabled_ = false;
};

// Watches the frames after the game has booted: the scene loads, the
// cover letting taps through, the menu's loading page closing and the PLAY
// button taking a tap. Then prints the resident memory and ends the run.
class LaunchProbeSystem final : public engine::EngineSystem {
 public:
  LaunchProbeSystem() = default;
  void OnRender() override;

 private:
  void Step(const std::string& what);
  bool subscribed_ = false;
  bool coverOpen_ = false, pageClosed_ = false, done_ = false;
  long long frames_ = 0, stepFrames_ = 0;
  double longestFrame_ = 0.0, lastFrameAt_ = 0.0;
  engine::Subscription loaded_;
};

// VmRSS and VmHWM of this process in megabytes, 0 where unknown.
struct ResidentMemory {
  double rssMb = 0.0, peakMb = 0.0;
};
ResidentMemory ReadResidentMemory();

}  // namespace app
