#include "WindowBridge.h"

#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace app {

WindowBridge::WindowBridge(engine::Window& window, engine::InputSystem& input) : window_(window), input_(input) {
  window_.SetRawEventHandler([this](const void* event) { input_.HandlePlatformEvent(event); });
  engine::Screen::SetPresented(true);
  OnInput();
}

WindowBridge::~WindowBridge() {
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
  renderer.SetUiSource([ui](engine::UiDrawList& out, glm::ivec2 screen) {
    const glm::vec2 size(screen);
    glm::mat4 viewProjection(1.0f);
    // Labels over the players follow the main camera.
    if (const engine::Camera* cam = engine::Camera::main())
      viewProjection = cam->ProjectionMatrix(size.x, size.y) * cam->ViewMatrix();
    ui->BuildDrawList(size, viewProjection, out);
  });
  return true;
}

void WindowBridge::OnInput() {
  const glm::ivec2 drawable = window_.drawableSize();
  engine::Screen::SetSize(drawable.x, drawable.y);
  input_.SetScreen(drawable, window_.size());
}

}  // namespace app
