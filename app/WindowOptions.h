#pragma once
// The window's part of the command line (--size, --fps, --render-scale,
// --stats, --screenshot, --after, --record) and the windowed run.
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "scenes/GameBoot.h"

namespace CLI {
class App;
}

namespace app {

struct WindowOptions {
  int width = 720;  // portrait by default
  int height = 1280;
  int fps = 60;                // frame cap; the display's refresh caps it too
  bool fpsGiven = false;       // --fps was asked for: it caps fixed frames too
  bool stats = false;          // print draw calls and triangles once a second
  std::string screenshot;      // write a PNG of the window, then stop
  double after = 0.0;          // ... after this many seconds since the start (unscaled)
  std::string record;          // a folder for the window's pictures, 30 a second
  double recordFrom = 0.0;     // ... from this many seconds since the start (unscaled)
  double recordSeconds = 8.0;  // ... for this long, then stop
  bool fixedFrames = false;    // frames of exactly 1/60 s, drawn as fast as possible
  int drawEvery = 1;           // with fixedFrames: draw one frame in N (screenshots are always drawn)
  bool mute = false;           // sound plays at no volume
  std::string script;          // scripted touches
  bool launchReport = false;   // time the start-up to a menu that takes taps, then stop
  // The 3D scene's share of the screen's resolution; the UI is always sharp.
  float renderScale = 1.0f;
  bool fullDetail = false;  // no coarser levels for small models
  // Samples a pixel for smooth edges: cheap on a phone's GPU, a frame's
  // worth of work several times over in a software renderer, so off unless asked.
  int multisamples = 0;
};

void AddWindowOptions(CLI::App& cli, WindowOptions& options);

// Opens the window, starts the game in it and runs until the window closes
// or the game quits. Returns the exit status; 1 with one line on stderr when
// there is no display or no GL context.
// What the program adds around the game's own start: `afterBoot` puts what
// the run plays into the booted game (a match to watch), `beforeEnd` reads
// it once the run stops, while the game still exists.
struct RunHooks {
  std::function<void(engine::Application&)> afterBoot;
  std::function<void(engine::Application&)> beforeEnd;
};
int RunWindowed(engine::ApplicationOptions run, const game::BootOptions& boot, const WindowOptions& window,
                const RunHooks& hooks = {});

}  // namespace app
