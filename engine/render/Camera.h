#pragma once
// A camera: projection, viewport rectangle, which layers it shows and its
// order. Gives rays from screen points for touches.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/render/Texture.h"

namespace engine {

struct Rect {
  float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
};

// What a camera clears before it draws: a later camera over an earlier one
// clears only depth, or nothing.
enum class CameraClear { Color, DepthOnly, Nothing };

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float f) { fieldOfView_ = f; }
  float nearClipPlane() const { return near_; }
  float farClipPlane() const { return far_; }
  void SetClipPlanes(float n, float f) {
    near_ = n;
    far_ = f;
  }
  // Normalised viewport (0..1 of the screen), origin bottom left.
  const Rect& rect() const { return rect_; }
  void SetRect(const Rect& r) { rect_ = r; }
  std::uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(std::uint32_t m) { cullingMask_ = m; }
  bool ShowsLayer(int layer) const { return ((cullingMask_ >> layer) & 1u) != 0; }
  // Whether the world-space interface (labels over the scene's objects) is
  // drawn in this camera's view; a close view may leave it out.
  bool drawsWorldCanvases() const { return drawsWorldCanvases_; }
  void SetDrawsWorldCanvases(bool on) { drawsWorldCanvases_ = on; }
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  const glm::vec4& backgroundColor() const { return background_; }
  void SetBackgroundColor(const glm::vec4& c) { background_ = c; }
  CameraClear clear() const { return clear_; }
  void SetClear(CameraClear c) { clear_ = c; }
  // Draws into this picture instead of the screen (make it with
  // Texture::RenderTarget); materials that show it see the last frame.
  const TexturePtr& targetTexture() const { return target_; }
  void SetTargetTexture(TexturePtr t) { target_ = std::move(t); }

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float screenWidth, float screenHeight) const;
  // Screen point in pixels, origin bottom left, as touches are reported.
  Ray ScreenPointToRay(const glm::vec2& screenPoint, float screenWidth, float screenHeight) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world, float screenWidth, float screenHeight) const;

  // The enabled camera tagged "MainCamera", if any (the first enabled).
  static Camera* main();

  void OnEnable() override;
  void OnDisable() override;

 private:
  float fieldOfView_ = 60.0f;
  bool drawsWorldCanvases_ = true;
  float near_ = 0.3f;
  float far_ = 2000.0f;
  Rect rect_;
  std::uint32_t cullingMask_ = 0xFFFFFFFFu;
  float depth_ = 0.0f;
  glm::vec4 background_{0.1f, 0.1f, 0.12f, 1.0f};
  CameraClear clear_ = CameraClear::Color;
  TexturePtr target_;
};

// Where a world point lies on a `screen`-sized drawable through the main
// camera, in pixels y up from the bottom; the centre when there is none. The
// shape a scripted touch's court projection takes.
glm::vec2 ProjectThroughMainCamera(const glm::vec3& world, glm::vec2 screen);

}  // namespace engine
