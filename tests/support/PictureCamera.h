#pragma once
// Cameras a test looks through: one placed and aimed as a scene places its
// own, one that draws into a picture instead of the screen, and the matrix
// that takes the world to the pixels of what a camera shows.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace testkit {

// A camera at `from` that looks at `at`.
inline engine::Camera* CameraLookingAt(const char* name, glm::vec3 from, glm::vec3 at) {
  engine::GameObject* eye = engine::GameObject::Create(name);
  eye->transform().SetPosition(from);
  eye->transform().LookAt(at);
  return eye->AddComponent<engine::Camera>();
}

// A camera at `at`, looking along +z, that draws into a picture of `size`
// pixels rather than onto the screen.
struct PictureCamera {
  engine::Camera* camera = nullptr;
  engine::TexturePtr picture;
};
inline PictureCamera MakePictureCamera(glm::vec3 at, glm::ivec2 size) {
  engine::GameObject* eye = engine::GameObject::Create("PictureCamera");
  eye->transform().SetPosition(at);
  PictureCamera made{eye->AddComponent<engine::Camera>(), engine::Texture::RenderTarget(size.x, size.y)};
  made.camera->SetTargetTexture(made.picture);
  return made;
}

// World to the pixels of a `size` view through `camera`; without a camera
// the identity, which a screen-space interface is drawn with.
inline glm::mat4 ViewProjection(const engine::Camera* camera, glm::vec2 size) {
  return camera ? camera->ProjectionMatrix(size.x, size.y) * camera->ViewMatrix() : glm::mat4(1.0f);
}

}  // namespace testkit
