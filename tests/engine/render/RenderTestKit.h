#pragma once
// A real GLES 3 context in a small offscreen window, with a renderer and a
// camera looking along +z at the origin from 10 units away. Tests that use
// it skip when no context can be made (a machine with no GL at all).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace render_test {

class OffscreenRender : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;

  void SetUp() override {
    // No X server needed: SDL's offscreen driver gives Mesa's software GL.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.width = kSize;
    settings.height = kSize;
    settings.samples = 0;
    settings.maxFps = 0;
    std::string error;
    auto window = engine::SdlWindow::Open(settings, &error);
    if (!window) GTEST_SKIP() << "no GL context here: " << error;
    auto renderer = engine::RenderSystem::CreateGl(*window, &error);
    ASSERT_TRUE(renderer) << error;
    renderer_ = renderer.get();
    engine::ApplicationSystems systems;
    systems.window = std::move(window);
    systems.systems.push_back(std::move(renderer));
    app_ = std::make_unique<engine::Application>(engine::ApplicationOptions{}, std::move(systems));
    cameraObject_ = engine::GameObject::Create("Main Camera");
    cameraObject_->transform().SetPosition({0, 0, -10});
    camera_ = cameraObject_->AddComponent<engine::Camera>();
    camera_->SetBackgroundColor({0, 0, 1, 1});
  }
  void TearDown() override { app_.reset(); }

  // Runs one frame and reads back what it drew (top row first).
  void Draw() {
    app_->world().Frame(1.0f / 60.0f);
    glm::ivec2 size;
    ASSERT_TRUE(renderer_->ReadPixels(pixels_, size));
    ASSERT_EQ(size, glm::ivec2(kSize, kSize));
  }
  // The colour at a world point as the camera sees it.
  glm::ivec4 At(const glm::vec3& world) const {
    const glm::vec3 s = camera_->WorldToScreenPoint(world, kSize, kSize);
    return Pixel(static_cast<int>(s.x), kSize - 1 - static_cast<int>(s.y));
  }
  // x from the left, y from the top.
  glm::ivec4 Pixel(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
  }

  std::unique_ptr<engine::Application> app_;
  engine::RenderSystem* renderer_ = nullptr;
  engine::GameObject* cameraObject_ = nullptr;
  engine::Camera* camera_ = nullptr;
  std::vector<std::uint8_t> pixels_;
};

// Colours compared with room for the driver's rounding.
inline void ExpectColor(const glm::ivec4& got, const glm::ivec3& want, const char* where) {
  EXPECT_NEAR(got.r, want.r, 8) << where;
  EXPECT_NEAR(got.g, want.g, 8) << where;
  EXPECT_NEAR(got.b, want.b, 8) << where;
}

}  // namespace render_test
