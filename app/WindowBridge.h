#pragma once
// The first system of a windowed run: each frame it tells the engine's
// Screen and the input layer how big the window's picture is, before input
// and the game read them. It also owns the UI's fonts and atlas and hands the
// renderer the UI to draw over the cameras.
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {
class InputSystem;
class RenderSystem;
class UiSystem;
class Window;
}  // namespace engine

namespace app {

class WindowBridge final : public engine::EngineSystem {
 public:
  WindowBridge(engine::Window& window, engine::InputSystem& input);
  ~WindowBridge() override;
  // Loads the fonts and gives the renderer its UI. False with `error`
  // naming a missing or broken font file.
  bool ConnectUi(engine::RenderSystem& renderer, std::string* error);
  void OnInput() override;

 private:
  engine::Window& window_;
  engine::InputSystem& input_;
  std::unique_ptr<engine::UiSystem> ui_;
};

}  // namespace app
