#pragma once
// The window's part of the command line (--size, --fps, --stats,
// --screenshot, --after) and the windowed run.
#include <string>

#include "engine/core/Application.h"
#include "shell/GameBoot.h"

namespace CLI {
class App;
}

namespace app {

struct WindowOptions {
  int width = 720;  // portrait by default
  int height = 1280;
  int fps = 60;            // frame cap; the display's refresh caps it too
  bool stats = false;      // print draw calls and triangles once a second
  std::string screenshot;  // write a PNG of the window, then stop
  double after = 0.0;      // ... after this many seconds of game time
};

void AddWindowOptions(CLI::App& cli, WindowOptions& options);

// Opens the window, starts the game in it and runs until the window closes
// or the game quits. Returns the exit status; 1 with one line on stderr when
// there is no display or no GL context.
int RunWindowed(const engine::ApplicationOptions& run, const game::BootOptions& boot,
                const WindowOptions& window);

}  // namespace app
