#include "engine/input/InputSystem.h"

#include <SDL2/SDL.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

void InputSystem::OnInput() {
  if (script_) script_->Step(Time::unscaledTime, glm::vec2(drawable_));
  Input::BeginFrame();
  // The on-screen keyboard follows the focused text field. Without a video
  // subsystem (headless, tests) there is no keyboard to show.
  // SDL starts with text input on at a desktop; the first frame with video
  // up brings it in line.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (!textInputSynced_ || Input::textInputWanted() != textInputOn_) {
    if (Input::textInputWanted())
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
    textInputOn_ = Input::textInputWanted();
    textInputSynced_ = true;
  }
}

void InputSystem::HandlePlatformEvent(const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  const glm::vec2 pixels(drawable_);
  // SDL reports y down; the game's screen points have the origin bottom left.
  auto fromPoints = [&](int x, int y) {
    const glm::vec2 scale = points_.x > 0 && points_.y > 0 ? pixels / glm::vec2(points_) : glm::vec2(1.0f);
    return glm::vec2(static_cast<float>(x) * scale.x, pixels.y - static_cast<float>(y) * scale.y);
  };
  auto fromUnit = [&](float x, float y) { return glm::vec2(x * pixels.x, pixels.y - y * pixels.y); };
  switch (e.type) {
    case SDL_FINGERDOWN:
      Input::Press(static_cast<int>(e.tfinger.fingerId), fromUnit(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      Input::Move(static_cast<int>(e.tfinger.fingerId), fromUnit(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      Input::Release(static_cast<int>(e.tfinger.fingerId), fromUnit(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Touches also arrive as mouse events; the finger events already count them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      Input::Press(Input::kMouseId, fromPoints(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::Move(Input::kMouseId, fromPoints(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      Input::Release(Input::kMouseId, fromPoints(e.button.x, e.button.y));
      break;
    case SDL_TEXTINPUT:
      Input::TypeText(e.text.text);
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_BACKSPACE)
        Input::PressKey(Key::Backspace);
      else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
        Input::PressKey(Key::Return);
      else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
        Input::PressKey(Key::Escape);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::CancelAll();
      break;
    default:
      break;
  }
}

}  // namespace engine
