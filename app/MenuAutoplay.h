#pragma once
// `--menu-autoplay`: every match started from the menus has
// side 1 tapped by the game itself, and its line-up confirmed as the
// command-line match confirms it, so a scripted run can go from the menus
// through a whole match and back.
namespace engine {
class Application;
}

namespace app {

void StartMenuAutoplay(engine::Application& app);

}  // namespace app
