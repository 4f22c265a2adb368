#pragma once
// Average frame costs over whole frames, for a reader that samples the
// world's profile from inside a frame (a system's OnRender). The world adds
// a frame's own time when the frame ends, while the systems that ran before
// the reader have already added theirs for this frame: read together the two
// totals are a frame apart. Pairing this frame's frame total with the
// systems' totals of the frame before makes them describe the same frames,
// and the frame in which profiling was switched on (timed from nothing) is
// left out.
#include <optional>
#include <span>
#include <vector>

namespace engine {

class ProfileWindow {
 public:
  struct Averages {
    int frames = 0;
    double frameMs = 0.0;           // the whole frame
    std::vector<double> systemsMs;  // each system, in the order sampled
  };

  // Once a frame, at the same point of it: `frameSeconds`, the world's frame
  // total (whole frames up to the last one); `systemSeconds`, each system's
  // total, this frame's share included. Both only grow.
  void Sample(double frameSeconds, std::span<const double> systemSeconds);
  // Milliseconds a frame over the whole frames since the last Take (or since
  // sampling began); empty before any whole frame is known. The next window
  // starts where this one ends.
  std::optional<Averages> Take();

 private:
  bool havePrevious_ = false, haveStart_ = false;
  std::vector<double> previousSystems_;  // the systems' totals a sample ago
  double endFrame_ = 0.0, startFrame_ = 0.0;
  std::vector<double> endSystems_, startSystems_;
  int frames_ = 0;
};

}  // namespace engine
