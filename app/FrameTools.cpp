/*
 * Turns rendered frames into output: a single PNG, a numbered run of PNGs, or a line of frame
 * costs about once a second. The two picture hooks work alike: they request a draw when the coming
 * frame should reach the due time, return while it is too early or this frame is not drawn, then
 * read the pixels and write the file. Both end the run themselves, with exit code 0, or 1 when
 * reading or writing fails. The counters add up over frames and start again after each printed
 * line.
 */
#include "FrameTools.h"

#include <cstdio>
#include <ctime>
#include <iostream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileWindow.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "match/BallEvent.h"
#include "scenes/Stage1Scene.h"

namespace app {
namespace {
// Seconds of a POSIX clock as one number: 2 s and 500000000 ns give 2.5.
double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}
}  // namespace

void ScreenshotSystem::OnRender() {
  // The clock of the scripted touches: a paused game (time scale 0) or slow
  // motion must not hold the picture back for ever.
  if (done_) return;
  // The extra nanosecond absorbs rounding in the summed frame times, so a frame meant to land on
  // the due time is not judged just short of it.
  const double now = engine::Time::unscaledTime + 1e-9;
  // A run that draws only some frames draws the one the picture is of.
  if (now + engine::Time::unscaledDeltaTime >= after_) engine::Application::RequestDraw();
  if (now < after_) return;
  if (!engine::Application::DrawingThisFrame()) return;  // the next frame is drawn
  // Set before the attempt, so frames that still run before the quit takes hold do not take a
  // second picture, whether this one worked or failed.
  done_ = true;
  std::vector<std::uint8_t> rgba;
  glm::ivec2 size;
  std::string error;
  // The test below goes by the error text alone, so a failed write without a message of its own
  // puts the file name there.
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
  engine::Log::Info("screenshot {} ({}x{}) after {:.2f} s", file_, size.x, size.y,
                    engine::Time::unscaledTime);
  // Without a main camera the picture still counts and the run still ends with 0; only these log
  // lines are left out.
  if (const engine::Camera* cam = engine::Camera::main()) {
    const glm::vec3 p = cam->transform()->position();
    const glm::vec3 f = cam->transform()->forward();
    engine::Log::Info(
        "screenshot camera at ({:.1f}, {:.1f}, {:.1f}) looking ({:.2f}, {:.2f}, {:.2f}), view {:.1f} degrees",
        p.x, p.y, p.z, f.x, f.y, f.z, cam->fieldOfView());
    // Where the ball is in the picture, for the tests that look for it.
    if (const game::Stage1Handles* stage = game::Stage1Handles::Instance; stage && stage->ball) {
      const glm::vec3 b = stage->ball->transform()->position();
      const glm::vec3 s = cam->WorldToScreenPoint(b, static_cast<float>(size.x), static_cast<float>(size.y));
      // The projected y counts from the bottom, so it is turned over here: 700 in a picture 720
      // high is logged as 20.
      engine::Log::Info(
          "screenshot ball at ({:.1f}, {:.1f}, {:.1f}), on screen ({:.0f}, {:.0f}) from the top left, {:.1f} "
          "away",
          b.x, b.y, b.z, s.x, static_cast<float>(size.y) - s.y, s.z);
    }
  }
  engine::Application::Quit(0);
}

void RecordSystem::OnRender() {
  // A double, so that due_ / kRate keeps its fraction: a due_ of 45 is 1.5 s into the span.
  constexpr double kRate = 30.0;
  const double now = engine::Time::unscaledTime + 1e-9;
  if (now + engine::Time::unscaledDeltaTime >= from_ + due_ / kRate) engine::Application::RequestDraw();
  if (now < from_ + due_ / kRate || !engine::Application::DrawingThisFrame()) return;
  // Tested only on a drawn frame that is due, and that frame is not written: a span of 1 s with
  // frames of exactly 1/30 s gives 30 pictures, and the frame at 1.0 s ends the run.
  if (now >= until_) {
    engine::Log::Info("recorded {} pictures into {}", written_, folder_);
    engine::Application::Quit(0);
    return;
  }
  glm::ivec2 size;
  std::string error;
  // Numbered by pictures written, not by time, so a slow frame leaves no gap in the names; the
  // zeros keep them in order when sorted as text.
  const std::string file = fmt::format("{}/{:05d}.png", folder_, written_);
  if (!renderer_.ReadPixels(rgba_, size) || !engine::WritePng(file, size.x, size.y, rgba_, &error)) {
    std::cerr << "quenza: cannot record " << file << (error.empty() ? "" : ": " + error) << "\n";
    engine::Application::Quit(1);
    return;
  }
  if (written_++ == 0) engine::Log::Info("recording from {:.2f} s", now);
  // A slow frame gives one picture for the span it took; with --fixed-frames none is slow.
  due_ = static_cast<int>((now - from_) * kRate) + 1;
}

void FrameStatsSystem::OnRender() {
  engine::World& world = engine::World::Current();
  if (!profiling_) {
    profiling_ = true;
    world.SetProfiling(true);
    world.ResetProfile();
  }
  // Negative means no reading yet. Taking one here keeps the CPU time spent on start-up out of the
  // first line.
  if (processCpu_ < 0.0) {
    processCpu_ = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    threadCpu_ = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  }
  // The systems' own hooks; the game's components and coroutines are the
  // rest of the frame.
  const engine::EngineSystem* systems[] = {world.GetSystem<engine::PhysicsWorld>(),
                                           world.GetSystem<engine::AnimationSystem>(), &renderer_,
                                           world.GetSystem<engine::AudioSystem>()};
  double totals[std::size(systems)] = {};
  for (std::size_t i = 0; i < std::size(systems); ++i)
    totals[i] = systems[i] ? world.profiledSystemSeconds(systems[i]) : 0.0;
  costs_.Sample(world.profiledFrameSeconds(), totals);
  seconds_ += engine::Time::unscaledDeltaTime;
  ++frames_;
  drawCalls_ += renderer_.stats().drawCalls;
  triangles_ += renderer_.stats().triangles;
  // The window closes on the first frame that reaches a second, and the averages use its real
  // length: frames of 0.3 s close it after 4, at 1.2 s, and give 3.3 fps.
  if (seconds_ < 1.0) return;
  const double n = frames_;
  const std::optional<engine::ProfileWindow::Averages> costs = costs_.Take();
  // Zeros stand in when there are no averages to take, so the four reads below stay within the
  // vector.
  const std::vector<double> none(std::size(systems), 0.0);
  const std::vector<double>& ms = costs ? costs->systemsMs : none;
  const double physics = ms[0], animation = ms[1], render = ms[2], audio = ms[3];
  // What the four systems leave over: a frame of 10 ms with 2, 1, 4 and 0.5 ms in them has 2.5 ms
  // of logic.
  const double logic = costs ? costs->frameMs - physics - animation - render - audio : 0.0;
  // CPU time a frame, whatever else the machine runs: the whole program
  // (with the software GL driver's threads) and this thread alone.
  const double processCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID),
               threadCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  // The difference since the last line, shared out: 0.5 CPU seconds over 50 frames are 10 ms a
  // frame. The process figure can exceed the frame's real time when several threads run at once.
  const double cpu = 1000.0 * (processCpu - processCpu_) / n, mainCpu = 1000.0 * (threadCpu - threadCpu_) / n;
  processCpu_ = processCpu;
  threadCpu_ = threadCpu;
  std::printf(
      "fps %.1f  draw calls %lld  triangles %lld  ms a frame: logic %.2f physics %.2f animation %.2f "
      "render %.2f audio %.2f  cpu ms a frame %.2f (main thread %.2f)\n",
      frames_ / seconds_, drawCalls_ / frames_, triangles_ / frames_, logic, physics, animation, render,
      audio, cpu, mainCpu);
  // Output to a pipe or file is buffered in blocks; the flush lets a reader see each line as it is
  // made.
  std::fflush(stdout);
  seconds_ = 0.0;
  frames_ = 0;
  drawCalls_ = triangles_ = 0;
}

}  // namespace app
