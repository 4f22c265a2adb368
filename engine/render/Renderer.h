#pragma once
// The render system: an EngineSystem whose OnRender draws every enabled
// Camera in depth order (lowest first) into its viewport rectangle or its
// target picture, showing the layers in its culling mask, then the UI on
// top. The game only sees the components (Camera, Light, MeshRenderer,
// SkinnedMeshRenderer, SpriteRenderer, ParticleSystem, TrailRenderer); the
// GL implementation lives in the .cpp files behind GlRendererImpl.h.
// A headless run has no render system at all.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"

namespace engine {

class Window;

// What the last frame cost the GPU driver.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int instances = 0;  // objects drawn through instanced calls
  int cameras = 0;
};

class RenderSystem : public EngineSystem {
 public:
  // A GLES 3.0 renderer drawing into `window`'s context, which must be
  // current. Null with a message when the context cannot serve it.
  static std::unique_ptr<RenderSystem> CreateGl(Window& window, std::string* error);

  const RenderStats& stats() const { return stats_; }

  // The UI to draw over the cameras: called once a frame with the screen's
  // drawable size in pixels; fills `out` (already cleared).
  using UiSource = std::function<void(UiDrawList& out, glm::ivec2 screen)>;
  void SetUiSource(UiSource source) { uiSource_ = std::move(source); }

  // The cameras that draw on the screen draw the scene at this fraction of
  // the screen's size, stretched over it afterwards; the UI is drawn at the
  // screen's own size on top, so text stays sharp. Below 1 a software or
  // weak GPU fills far fewer pixels, for a softer scene. 0.25 to 1.
  void SetRenderScale(float scale) { renderScale_ = ClampRenderScale(scale); }
  float renderScale() const { return renderScale_; }
  static float ClampRenderScale(float scale) {
    return std::isfinite(scale) ? std::clamp(scale, kMinRenderScale, 1.0f) : 1.0f;
  }
  // The size, in pixels, the scene is drawn at on a screen of `screen`.
  static glm::ivec2 SceneSize(glm::ivec2 screen, float scale) {
    scale = ClampRenderScale(scale);
    if (screen.x <= 0 || screen.y <= 0 || scale >= 1.0f) return glm::max(screen, glm::ivec2(0));
    auto side = [scale](int pixels) {
      return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
    };
    return {side(screen.x), side(screen.y)};
  }
  static constexpr float kMinRenderScale = 0.25f;

  // Whether meshes with coarser levels (MeshDrawing::SetLods) switch to them
  // when small on the screen; off draws everything at full detail.
  void SetLevelsOfDetail(bool on) { levelsOfDetail_ = on; }
  bool levelsOfDetail() const { return levelsOfDetail_; }

  // Height of the floor the blob shadows lie on.
  void SetShadowFloor(float y) { shadowFloor_ = y; }
  float shadowFloor() const { return shadowFloor_; }

  // The frame just drawn (before it is shown), RGBA8 with the top row
  // first. False when it cannot be read.
  virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) = 0;
  // What a camera last drew into `target` (a Texture::RenderTarget), in the
  // same form. False when it was never drawn or cannot be read.
  virtual bool ReadTarget(const TexturePtr& target, std::vector<std::uint8_t>& rgba, glm::ivec2& size) = 0;

 protected:
  RenderStats stats_;
  UiSource uiSource_;
  float shadowFloor_ = 0.0f;
  float renderScale_ = 1.0f;
  bool levelsOfDetail_ = true;
};

}  // namespace engine
