#include <SDL2/SDL.h>

#include "engine/platform/Screen.h"

namespace engine {

void Screen::SetNeverSleep(bool on) {
  neverSleep_ = on;
  // Before the window's video start-up SDL has nothing to tell; the window
  // applies the wish when it opens.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace engine
