/*
 * Passes the window's raw events to the input system, and its size to both that system and the
 * engine's Screen. The constructor does this once and OnInput repeats it, so a resize is picked up
 * on the next call. ConnectUi is a separate step because loading fonts can fail; it gives the
 * renderer a callback that builds the interface's draw list from the cameras as they stand at that
 * moment.
 */
#include "WindowBridge.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Window.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace app {

WindowBridge::WindowBridge(engine::Window& window, engine::InputSystem& input)
    : window_(window), input_(input) {
  window_.SetRawEventHandler([this](const void* event) { input_.HandlePlatformEvent(event); });
  engine::Screen::SetPresented(true);
  OnInput();
}

WindowBridge::~WindowBridge() {
  // The handler captured this bridge, so it must go before the bridge does.
  window_.SetRawEventHandler(nullptr);
  engine::Screen::SetPresented(false);
}

bool WindowBridge::ConnectUi(engine::RenderSystem& renderer, std::string* error) {
  ui_ = std::make_unique<engine::UiSystem>();
  std::string why;
  if (!ui_->LoadFonts(why)) {
    if (error) *error = why;
    return false;
  }
  engine::UiSystem* ui = ui_.get();
  // The lambda keeps its own views vector between calls, so clearing it reuses the storage.
  renderer.SetUiSource([ui, views = std::vector<engine::UiSystem::View>()](engine::UiDrawList& out,
                                                                           glm::ivec2 screen) mutable {
    const glm::vec2 size(screen);
    // A split screen: the labels over the players in each screen's own view.
    views.clear();
    // One camera with a rect other than 0, 0, 1, 1 is enough: two halves of width 0.5 make a
    // split.
    bool split = false;
    for (const engine::Camera* cam : engine::Registry<engine::Camera>::Items()) {
      if (cam->targetTexture() || !cam->isActiveAndEnabled()) continue;
      const engine::Rect& r = cam->rect();
      split = split || r.x != 0.0f || r.y != 0.0f || r.width != 1.0f || r.height != 1.0f;
      views.push_back(engine::CameraView(*cam, size));
    }
    if (split) {
      ui->BuildDrawList(size, views, out);
      return;
    }
    glm::mat4 viewProjection(1.0f);
    bool labels = true;
    // Labels over the players follow the main camera.
    if (const engine::Camera* cam = engine::Camera::main()) {
      viewProjection = cam->ProjectionMatrix(size.x, size.y) * cam->ViewMatrix();
      labels = cam->drawsWorldCanvases();
    }
    ui->BuildDrawList(size, viewProjection, out, labels);
  });
  return true;
}

void WindowBridge::OnInput() {
  const glm::ivec2 drawable = window_.drawableSize();
  engine::Screen::SetSize(drawable.x, drawable.y);
  input_.SetScreen(drawable, window_.size());
}

}  // namespace app
