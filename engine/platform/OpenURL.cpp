/*
 * Hands an address to the installed handler, or to SDL when there is none; the caller gets the
 * handler's own answer.
 */
#include "engine/platform/OpenURL.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace engine::Platform {
namespace {
UrlHandler& Handler() {
  static UrlHandler handler;
  return handler;
}
}  // namespace

bool OpenURL(const std::string& url) {
  // Checked before the handler, which therefore never sees an empty address.
  if (url.empty()) return false;
  if (Handler()) return Handler()(url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warn("could not open {}: {}", url, SDL_GetError());
    return false;
  }
  Log::Info("opened {}", url);
  return true;
}

void SetUrlHandler(UrlHandler handler) { Handler() = std::move(handler); }

}  // namespace engine::Platform
