/*
 * Times the way from the process's start to a main menu that takes taps. Times are counted from a
 * steady clock reading made during static initialisation, plus an offset for how much earlier the
 * kernel had started the process. The probe looks at the menu after each frame and prints a step
 * when something changes, with the frames since the step before. It ends the run with exit code 0
 * once a hit test in the middle of PLAY lands on the button.
 */
#include "LaunchReport.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "scenes/MainMenuScene.h"
#include "shell/CloudSave.h"
#include "shell/SceneMager.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// Taken before main, for systems that do not say when the process began.
const Clock::time_point kFirstInitialisation = Clock::now();

// How long ago the kernel started this process, from /proc; negative when unknown.
double KernelMillisecondsSinceStart() {
  // Where there is no such file the read fails, and -1 tells StartOffset to do without the
  // kernel's time.
  std::ifstream stat("/proc/self/stat");
  std::string text;
  if (!std::getline(stat, text)) return -1.0;
  // The name in brackets may hold spaces; the fields after it are plain.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1.0;
  // Skips the bracket and the space after it, so the first field read is number 3, the state.
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // Field 22 (starttime) is the 20th after the name: skip 19.
  for (int i = 0; i < 19 && fields >> field; ++i) {
  }
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return -1.0;
  const long hz = sysconf(_SC_CLK_TCK);
  // The start time is counted from boot, so it is compared with the clock that also counts from
  // boot, time asleep included.
  timespec boot{};
  if (hz <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return -1.0;
  const double now = static_cast<double>(boot.tv_sec) * 1000.0 + static_cast<double>(boot.tv_nsec) / 1e6;
  // Ticks become milliseconds before the subtraction: 12345 ticks at 100 a second are 123450 ms,
  // so at 123500 ms since boot the process is 50 ms old.
  return now - static_cast<double>(ticks) * 1000.0 / static_cast<double>(hz);
}

// The kernel's count is in ticks (10 ms); the steady clock is exact from
// the program's start. The offset between them is measured once.
double StartOffset() {
  // A function's static is set on the first call and kept, so all later times share one offset and
  // cannot jump against each other by a tick.
  static const double offset = [] {
    const double kernel = KernelMillisecondsSinceStart();
    const double program =
        std::chrono::duration<double, std::milli>(Clock::now() - kFirstInitialisation).count();
    // Both ages end at about the same moment, so their difference is the time before static
    // initialisation: 250 - 238 = 12 ms. An unknown start (-1), or one that rounding puts later,
    // gives 0.
    return kernel > program ? kernel - program : 0.0;
  }();
  return offset;
}

// Reads the number after the key; the stream skips the blanks and stops before the unit, so
// "VmRSS: 20480 kB" gives 20.0. A missing key gives 0.
double ReadStatusMb(const std::string& status, const char* key) {
  const std::size_t at = status.find(key);
  if (at == std::string::npos) return 0.0;
  std::istringstream in(status.substr(at + std::char_traits<char>::length(key)));
  double kb = 0.0;
  in >> kb;
  return kb / 1024.0;
}

}  // namespace

double MillisecondsSinceProcessStart() {
  return StartOffset() +
         std::chrono::duration<double, std::milli>(Clock::now() - kFirstInitialisation).count();
}

void LaunchReport::Mark(std::string_view step) {
  if (!enabled_) return;
  // A string_view need not end in a zero byte, so its length is passed as the precision.
  std::printf("launch %8.1f ms  %.*s\n", MillisecondsSinceProcessStart(), static_cast<int>(step.size()),
              step.data());
  std::fflush(stdout);
}

ResidentMemory ReadResidentMemory() {
  std::ifstream in("/proc/self/status");
  std::stringstream text;
  text << in.rdbuf();
  const std::string status = text.str();
  return {ReadStatusMb(status, "VmRSS:"), ReadStatusMb(status, "VmHWM:")};
}

// Adds the frame count and longest gap since the step before, then starts both again, so that a
// stall shows up in one step only.
void LaunchProbeSystem::Step(const std::string& what) {
  char frames[96];
  std::snprintf(frames, sizeof frames, " (%lld frames, the longest %.0f ms)", stepFrames_, longestFrame_);
  LaunchReport::Mark(what + frames);
  stepFrames_ = 0;
  longestFrame_ = 0.0;
}

void LaunchProbeSystem::OnRender() {
  if (done_) return;
  const double now = MillisecondsSinceProcessStart();
  // The gap between two calls of this hook; the first call has nothing to measure from. When a
  // scene loads between two calls, its step is printed before the gap is known, so that gap counts
  // towards the following step.
  if (frames_ > 0 && now - lastFrameAt_ > longestFrame_) longestFrame_ = now - lastFrameAt_;
  lastFrameAt_ = now;
  ++frames_;
  ++stepFrames_;
  engine::World& world = engine::World::Current();
  if (!subscribed_) {
    subscribed_ = true;
    Step("first frame drawn");
    // Scenes loaded before the first frame get no line of their own, since the subscription starts
    // here.
    loaded_ = world.scenes().sceneLoaded.Subscribe([this](engine::Scene& scene, engine::LoadSceneMode) {
      Step("scene \"" + scene.name() + "\" loaded");
    });
  }
  const game::MainMenuScene* menu = game::MainMenuScene::Instance;
  if (!menu) return;
  const game::SceneMager* scenes = game::SceneMager::Ins;
  const engine::CanvasGroup* cover = scenes ? scenes->fadeGroup.Get() : nullptr;
  // A cover that is absent, inactive or not blocking raycasts counts as open. The comparison with
  // the last frame prints the step on the change, and again if the cover closes and reopens.
  const bool coverOpen = !cover || !cover->gameObject()->activeInHierarchy() || !cover->blocksRaycasts;
  if (coverOpen && !coverOpen_) Step("the cover lets taps through");
  coverOpen_ = coverOpen;
  const game::CloudSave* loading = menu->handles.loading;
  const bool pageClosed = !loading || !loading->LoadingPage || !loading->LoadingPage->activeInHierarchy();
  if (pageClosed && !pageClosed_) Step("the menu's loading page closed");
  pageClosed_ = pageClosed;

  // The moment that counts: a tap on PLAY now would press it.
  engine::Button* play = menu->handles.play;
  engine::EventSystem* events = engine::EventSystem::current();
  engine::UiSystem* ui = engine::UiSystem::Instance();
  if (!play || !events || !ui || !play->IsInteractable()) return;
  engine::UiNode node;
  // Tests the middle of the button, where a finger would land: corners (100, 200) and (300, 260)
  // give (200, 230).
  if (!events->ScreenRect(play->gameObject(), node)) return;
  const engine::GameObject* hit = ui->Raycast((node.min + node.max) * 0.5f, events->screenSize());
  // A label or picture inside PLAY may be what is hit, so descendants count. If something else
  // lies on top, the next frame tries again.
  if (!hit || !hit->transform().IsChildOf(&play->gameObject()->transform())) return;
  Step("the main menu takes taps");
  const ResidentMemory memory = ReadResidentMemory();
  std::printf("launch memory: VmRSS %.1f MB, VmHWM %.1f MB\n", memory.rssMb, memory.peakMb);
  std::fflush(stdout);
  done_ = true;
  engine::Application::Quit(0);
}

}  // namespace app
