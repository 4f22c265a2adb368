#pragma once
// The platform window the frame runs in: its size in points and in drawable
// pixels, the events pumped once a frame, a close request, and the pacing of
// frames. SdlWindow opens a real one with an OpenGL ES 3.0 context;
// HeadlessWindow has no screen and runs frames of a fixed length.
#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace engine {

struct WindowSettings {
  std::string title = "Window";
  int width = 720;  // points; portrait by default, landscape when wider than tall
  int height = 1280;
  int maxFps = 60;  // frames are also capped at the display's refresh
  bool resizable = true;
  int samples = 4;  // multisampling; dropped when the driver refuses it
};

class Window {
 public:
  virtual ~Window() = default;

  // Size in points (what the desktop calls the window size).
  virtual glm::ivec2 size() const = 0;
  // Size of the GL drawable in pixels: larger than size() on high-DPI screens.
  virtual glm::ivec2 drawableSize() const = 0;
  float dpiScale() const {
    const glm::ivec2 s = size();
    return s.x > 0 ? static_cast<float>(drawableSize().x) / static_cast<float>(s.x) : 1.0f;
  }
  bool landscape() const {
    const glm::ivec2 s = size();
    return s.x > s.y;
  }
  // True when frames can be drawn (a GL context is current).
  virtual bool hasGraphics() const = 0;

  // Reads the platform's events for this frame; once a frame, before input.
  virtual void PumpEvents() = 0;
  // The close button or the platform's quit event was seen.
  virtual bool quitRequested() const = 0;
  // Shows the frame just drawn, then waits for the frame cap.
  virtual void Present() = 0;
  // Real seconds since the previous call (the first call gives one frame).
  virtual float NextFrameSeconds() = 0;
  // The frame cap in frames a second: the smaller of the asked cap and the
  // display's refresh (when the display reports one).
  virtual int frameCap() const = 0;

  // Raw platform events, for the input layer. The argument is the platform's
  // own event record (an SDL_Event for SdlWindow); only platform code reads it.
  using RawEventHandler = std::function<void(const void* platformEvent)>;
  void SetRawEventHandler(RawEventHandler handler) { rawHandler_ = std::move(handler); }

 protected:
  RawEventHandler rawHandler_;
};

}  // namespace engine
