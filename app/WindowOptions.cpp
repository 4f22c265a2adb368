/*
 * Declares the window's options and carries out a windowed run with the values they leave behind.
 * AddWindowOptions binds each option to a field of WindowOptions, so bad values and clashing
 * options are refused while the command line is parsed, before a window opens. RunWindowed then
 * builds the systems, boots the game, checks its content and runs the loop, with the caller's
 * hooks on either side of the loop. A failure before the loop closes the log and returns 1.
 */
#include "WindowOptions.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "LaunchReport.h"
#include "OptionChecks.h"
#include "WindowSystems.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "services/SoundMger.h"
#include "shell/DrawnContent.h"

namespace app {
namespace {

// "720x1280" -> 720, 1280; an error message for anything else.
std::string ParseSize(const std::string& text, int* width, int* height) {
  // Splits at the first x only: "720x1280" gives "720" and "1280", while "720x1280x2" leaves
  // "1280x2", which the digit test refuses.
  const std::size_t x = text.find_first_of("xX");
  auto number = [](const std::string& s, int* out) {
    // At most five digits reach std::stoi, so it can neither throw nor overflow; a sign or a space
    // is refused here too.
    if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    *out = std::stoi(s);
    return *out >= 16 && *out <= 16384;
  };
  int w = 0, h = 0;
  if (x == std::string::npos || !number(text.substr(0, x), &w) || !number(text.substr(x + 1), &h))
    return "wants WIDTHxHEIGHT in pixels, each 16 to 16384 (for example 720x1280), not " + text;
  // Nothing is written until both numbers have passed, and either pointer may be null when only
  // the message is wanted.
  if (width) *width = w;
  if (height) *height = h;
  return {};
}

}  // namespace

// The options hold references into the caller's struct, so it must outlive the parse. --headless
// and --simulate have to be added to the parser before this call: they are looked up by name
// below, and one not found is skipped without its exclusion.
void AddWindowOptions(CLI::App& cli, WindowOptions& options) {
  // ParseSize runs twice: the check calls it with null pointers for its message, then the callback
  // stores the numbers of a text already accepted.
  cli.add_option_function<std::string>(
         "--size", [&options](const std::string& s) { ParseSize(s, &options.width, &options.height); },
         "Window size WxH (default 720x1280; landscape when wider than tall)")
      ->check([](const std::string& s) { return ParseSize(s, nullptr, nullptr); });
  cli.add_option_function<int>(
         "--fps",
         [&options](int fps) {
           // The flag tells a typed 60 from the default 60: MakeWindowSystems caps --fixed-frames
           // alone at 1000, but with --fps 60 at 60.
           options.fps = fps;
           options.fpsGiven = true;
         },
         "Frame cap in frames a second (default 60; never above the display's refresh; given with "
         "--fixed-frames, it caps those too)")
      ->check(CLI::Range(1, 1000));
  cli.add_option("--render-scale", options.renderScale,
                 "The 3D scene's resolution as a share of the window's, 0.25 to 1 (default 1; the UI is "
                 "always drawn at full resolution)")
      ->check(FiniteRange(0.25, 1.0));
  // An accepted value can still be overruled: MakeWindowSystems uses 0 samples when the render
  // scale is below 1 or a screenshot is asked for.
  cli.add_option("--msaa", options.multisamples,
                 "Samples a pixel for smooth edges at render scale 1: 0 (default), 2 or 4")
      ->check(OneOf({"0", "2", "4"}));
  cli.add_flag("--full-detail", options.fullDetail,
               "Draw every model at full detail, however small on the screen (to compare the cost)");
  cli.add_flag("--stats", options.stats, "Print frames, draw calls and triangles once a second");
  auto* shot = cli.add_option("--screenshot", options.screenshot,
                              "Write a PNG of the window to FILE, in a folder that exists, then exit")
                   ->check(InExistingFolder());
  // A picture of the window needs a window.
  for (const char* headless : {"--headless", "--simulate"})
    if (CLI::Option* other = cli.get_option_no_throw(headless)) shot->excludes(other);
  cli.add_flag("--fixed-frames", options.fixedFrames,
               "Every frame lasts exactly 1/60 s of game time, drawn as fast as possible or at --fps (tests, "
               "recordings)");
  // get_option throws for a name it does not know, so --fixed-frames must be added before this.
  cli.add_option(
         "--draw-every", options.drawEvery,
         "With --fixed-frames, draw and show only one frame in N (the game still runs every frame; the "
         "frames --screenshot and --record take are always drawn): long scripted runs, faster")
      ->check(CLI::Range(1, 1000))
      ->needs(cli.get_option("--fixed-frames"));
  cli.add_flag("--mute", options.mute, "No sound (the game keeps its sound state)");
  cli.add_option("--script", options.script,
                 "Play the scripted touches in FILE (see engine/input/ScriptedInput.h)")
      ->check(CLI::ExistingFile)
      ->check([](const std::string& path) {
        // A script that does not parse is a usage error, named by its line.
        engine::ScriptedInput script;
        // This parse is only a test, and its script is dropped; LoadScriptFile reads the file
        // again for the run.
        std::string error;
        return script.LoadFile(path, &error) ? std::string() : error;
      });
  auto* launch =
      cli.add_flag("--launch-report", options.launchReport,
                   "Print the steps of the start-up with the milliseconds since the process began, "
                   "and the memory, then exit once the main menu takes taps");
  for (const char* headless : {"--headless", "--simulate"})
    if (CLI::Option* other = cli.get_option_no_throw(headless)) launch->excludes(other);
  cli.add_option("--after", options.after,
                 "Seconds before --screenshot, on the clock of --script's touches: frames of 1/60 s with "
                 "--fixed-frames, not slowed by slow motion or a pause (default 0: the first frame)")
      ->check(FiniteRange(0, 1e9))
      ->needs(shot);
  auto* record =
      cli.add_option("--record", options.record,
                     "Write the window's pictures into the folder DIR (which exists), 30 a second of "
                     "the clock of --after, as 00000.png, 00001.png ... (to make videos)")
          ->check(CLI::ExistingDirectory);
  for (const char* other : {"--headless", "--simulate", "--screenshot"})
    if (CLI::Option* o = cli.get_option_no_throw(other)) record->excludes(o);
  cli.add_option("--record-from", options.recordFrom, "Seconds before --record's first picture (default 0)")
      ->check(FiniteRange(0, 1e9))
      ->needs(record);
  cli.add_option("--record-seconds", options.recordSeconds, "Seconds --record runs, then exit (default 8)")
      ->check(FiniteRange(0.1, 600))
      ->needs(record);
}

int RunWindowed(engine::ApplicationOptions run, const game::BootOptions& boot, const WindowOptions& window,
                const RunHooks& hooks) {
  // run is a copy, so these two settings do not reach the caller's options.
  run.fixedFrames = window.fixedFrames;
  run.drawEvery = window.drawEvery;
  std::string error;
  std::optional<engine::ApplicationSystems> systems = MakeWindowSystems(window, &error);
  if (!systems) {
    std::cerr << "quenza: " << error << "\n";
    engine::Log::Error("no window: {}", error);
    engine::Log::Close();
    return 1;
  }
  LaunchReport::Mark("window, GL context, fonts and sound ready");
  // The application takes over the systems, the window among them, and systems must not be used
  // after the move.
  engine::Application app(run, std::move(*systems));
  if (!game::Boot(app, boot, &error)) {
    std::cerr << "quenza: " << error << "\n";
    engine::Log::Error("start-up failed: {}", error);
    engine::Log::Close();
    return 1;
  }
  LaunchReport::Mark("content records checked");
  // The second check runs only if the first passes, so error describes the first failure.
  if (!game::CheckDrawnContent(&error) || !game::SoundMger::CheckClips(&error)) {
    std::cerr << "quenza: broken content: " << error << "\n";
    engine::Log::Error("start-up failed: {}", error);
    engine::Log::Close();
    return 1;
  }
  LaunchReport::Mark("player and ball models loaded, sounds checked, start-up scene queued");
  // A hook may be left empty, and calling an empty std::function throws, hence the tests here and
  // after the run.
  if (hooks.afterBoot) hooks.afterBoot(app);
  const int status = app.Run();
  if (hooks.beforeEnd) hooks.beforeEnd(app);
  engine::Log::Info("stopped after {} frames, status {}", app.framesRun(), status);
  engine::Log::Close();
  return status;
}

}  // namespace app
