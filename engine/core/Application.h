#pragma once
// Owns the World and runs frames: headless frames of exactly 1/60 s as fast
// as the machine allows, or real-time frames paced by a platform window.
//
// The program creates the systems (physics, animation, the renderer, input,
// audio) and the window, and hands them over; the Application owns them from
// then on and takes them down after the scenes. The core knows the systems
// only as EngineSystems.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Window.h"
#include "engine/core/World.h"

namespace engine {

struct ApplicationOptions {
  bool headless = false;
  std::optional<double> seconds;       // stop after this much real time
  std::optional<std::int64_t> frames;  // stop after this many frames
  std::optional<std::uint64_t> seed;
  float speed = 1.0f;  // real seconds per frame multiplier (headless)
  // A windowed run whose frames still last exactly 1/60 s of game time and
  // come as fast as they are drawn: tests and recordings see the same match
  // however slow the machine.
  bool fixedFrames = false;
  // Draws only every Nth frame (1: every frame); the game runs every frame
  // all the same. Long scripted windowed runs spend most of their time
  // drawing frames nobody looks at: what a screenshot or a recording takes
  // is always drawn (RequestDraw).
  int drawEvery = 1;
};

struct ApplicationSystems {
  std::unique_ptr<Window> window;  // none: a headless window
  // Added to the World in this order, so each frame hook reaches them so.
  std::vector<std::unique_ptr<EngineSystem>> systems;
};

class Application {
 public:
  static constexpr float kHeadlessFrame = 1.0f / 60.0f;

  // A headless run with the simulation systems (physics and animation).
  // Defined with the whole engine (engine/SimulationSystems.cpp), which sees
  // those folders: a target that calls it links quenza_engine.
  explicit Application(ApplicationOptions options = {});
  Application(ApplicationOptions options, ApplicationSystems systems);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  World& world() { return *world_; }
  Window& window() { return *window_; }
  const ApplicationOptions& options() const { return options_; }
  template <typename T>
  T* GetSystem() const {
    return world_->GetSystem<T>();
  }

  // One frame: the window's events, World::Frame, then the window shows it
  // and waits for the frame cap. False, without running a frame, once a
  // stop condition, Quit() or the window's close says the run is over. A
  // browser's animation callback can call this directly.
  bool RunFrame();
  // Runs frames until RunFrame says stop. Returns the exit status.
  int Run();
  // Ends the run after the current frame.
  static void Quit(int status = 0);
  // Whether this frame is drawn and shown; a system that reads the picture
  // asks for the next one to be drawn.
  static bool DrawingThisFrame();
  static void RequestDraw();
  static bool QuitRequested();
  static int exitStatus();

  std::int64_t framesRun() const { return framesRun_; }
  double realSecondsRun() const { return realSeconds_; }

 private:
  ApplicationOptions options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<World> world_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::int64_t framesRun_ = 0;
  double realSeconds_ = 0.0;
};

}  // namespace engine
