#pragma once
// Owns the World and runs frames: headless frames of exactly 1/60 s as fast
// as the machine allows, or real-time frames paced by a platform window.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"

namespace engine {

class AnimationSystem;
class PhysicsWorld;

struct ApplicationOptions {
  bool headless = false;
  std::optional<double> seconds;        // stop after this much real time
  std::optional<std::int64_t> frames;   // stop after this many frames
  std::optional<std::uint64_t> seed;
  float speed = 1.0f;                   // real seconds per frame multiplier (headless)
};

class Application {
 public:
  static constexpr float kHeadlessFrame = 1.0f / 60.0f;

  explicit Application(ApplicationOptions options);
  ~Application();

  World& world() { return *world_; }
  PhysicsWorld& physics() { return *physics_; }
  const ApplicationOptions& options() const { return options_; }

  // A frame source for a windowed run: returns the real seconds since the
  // last frame, or nothing when the window asks to close.
  using FramePacer = std::function<std::optional<float>()>;
  void SetPacer(FramePacer pacer) { pacer_ = std::move(pacer); }

  // Runs until a stop condition, Quit(), or the pacer ends. Returns the exit status.
  int Run();
  // Ends the run after the current frame.
  static void Quit(int status = 0);
  static bool QuitRequested();

  std::int64_t framesRun() const { return framesRun_; }
  double realSecondsRun() const { return realSeconds_; }

 private:
  ApplicationOptions options_;
  std::unique_ptr<World> world_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<AnimationSystem> animation_;
  FramePacer pacer_;
  std::int64_t framesRun_ = 0;
  double realSeconds_ = 0.0;
};

}  // namespace engine
