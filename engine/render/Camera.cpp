/*
 * Converts between world space and screen pixels for a camera component, and finds the main
 * camera. Enabled cameras sit in a registry that the renderer and the main-camera lookup walk. The
 * view and projection matrices are computed afresh on each call, and both screen conversions are
 * built from them, so picking and drawing agree.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

void Camera::OnEnable() { Registry<Camera>::Add(this); }
void Camera::OnDisable() { Registry<Camera>::Remove(this); }

Camera* Camera::main() {
  for (Camera* c : Registry<Camera>::Items())
    if (c->gameObject() && c->gameObject()->CompareTag(kMainCameraTag)) return c;
  return nullptr;
}

glm::mat4 Camera::ViewMatrix() const {
  // Our forward is +z; the GL view looks down -z, so flip z.
  const glm::mat4 world = transform()->localToWorldMatrix();
  // Rebuilt from rotation and position alone, so a scaled object does not scale what its camera
  // sees.
  glm::mat4 unscaled = glm::mat4(glm::mat3_cast(transform()->rotation()));
  unscaled[3] = world[3];
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(unscaled);
}

glm::mat4 Camera::ProjectionMatrix(float screenWidth, float screenHeight) const {
  // At least one pixel each way, so an empty rectangle or window cannot cause a division by zero.
  const float w = std::max(1.0f, screenWidth * rect_.width);
  const float h = std::max(1.0f, screenHeight * rect_.height);
  return glm::perspective(glm::radians(fieldOfView_), w / h, near_, far_);
}

Ray Camera::ScreenPointToRay(const glm::vec2& p, float screenWidth, float screenHeight) const {
  const float vx = screenWidth * rect_.x, vy = screenHeight * rect_.y;
  const float vw = std::max(1.0f, screenWidth * rect_.width),
              vh = std::max(1.0f, screenHeight * rect_.height);
  // Viewport pixels to -1..1: on an 800 by 600 screen with a full rectangle, (600, 300) gives
  // (0.5, 0).
  const glm::vec2 ndc((p.x - vx) / vw * 2.0f - 1.0f, (p.y - vy) / vh * 2.0f - 1.0f);
  const glm::mat4 inv = glm::inverse(ProjectionMatrix(screenWidth, screenHeight) * ViewMatrix());
  // The same point on the near (z -1) and far (z 1) planes. Dividing by w undoes the perspective,
  // and the ray starts on the near plane, not at the camera.
  glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  Ray ray;
  ray.origin = glm::vec3(nearPoint);
  ray.direction = glm::normalize(glm::vec3(farPoint - nearPoint));
  return ray;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, float screenWidth, float screenHeight) const {
  const glm::vec4 clip = ProjectionMatrix(screenWidth, screenHeight) * ViewMatrix() * glm::vec4(world, 1.0f);
  // A point level with the camera has no projection. Behind the camera w, and so the returned z,
  // is negative.
  if (clip.w == 0.0f) return glm::vec3(0.0f);
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  const float vx = screenWidth * rect_.x, vy = screenHeight * rect_.y;
  const float vw = screenWidth * rect_.width, vh = screenHeight * rect_.height;
  // z is the distance along the view direction, as callers expect.
  return glm::vec3(vx + (ndc.x + 1.0f) * 0.5f * vw, vy + (ndc.y + 1.0f) * 0.5f * vh, clip.w);
}

glm::vec2 ProjectThroughMainCamera(const glm::vec3& world, glm::vec2 screen) {
  const Camera* cam = Camera::main();
  if (!cam) return screen * 0.5f;
  const glm::vec3 s = cam->WorldToScreenPoint(world, screen.x, screen.y);
  return {s.x, s.y};
}

}  // namespace engine
