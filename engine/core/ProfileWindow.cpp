/*
 * Averages frame costs by subtracting the running totals at a window's start from those at its
 * end. The first Sample only stores system totals, the second sets the start, and later ones add
 * frames for Take.
 */
#include "engine/core/ProfileWindow.h"

namespace engine {

void ProfileWindow::Sample(double frameSeconds, std::span<const double> systemSeconds) {
  if (havePrevious_) {
    // The frame total and the systems' totals of the last frame: one frame's end.
    endFrame_ = frameSeconds;
    endSystems_ = previousSystems_;
    endSystems_.resize(systemSeconds.size(), 0.0);
    if (!haveStart_) {
      haveStart_ = true;
      startFrame_ = endFrame_;
      startSystems_ = endSystems_;
      frames_ = 0;
    } else {
      ++frames_;
    }
  }
  previousSystems_.assign(systemSeconds.begin(), systemSeconds.end());
  havePrevious_ = true;
}

std::optional<ProfileWindow::Averages> ProfileWindow::Take() {
  if (!haveStart_ || frames_ <= 0) return std::nullopt;
  Averages a;
  a.frames = frames_;
  // With 25 frames, perFrame is 40, so totals 0.5 s apart give 20 ms.
  const double perFrame = 1000.0 / frames_;
  a.frameMs = (endFrame_ - startFrame_) * perFrame;
  a.systemsMs.resize(endSystems_.size());
  for (std::size_t i = 0; i < endSystems_.size(); ++i) {
    // A system added during the window starts from 0.
    const double start = i < startSystems_.size() ? startSystems_[i] : 0.0;
    a.systemsMs[i] = (endSystems_[i] - start) * perFrame;
  }
  startFrame_ = endFrame_;
  startSystems_ = endSystems_;
  frames_ = 0;
  return a;
}

}  // namespace engine
