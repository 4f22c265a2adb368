#include "teammanagement/Screenshot_Handler.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace game {

void Screenshot_Handler::Awake() {
  instance_.KeepFirst();
  myCam = gameObject()->GetComponent<engine::Camera>();
}

void Screenshot_Handler::OnDestroy() { instance_.Release(); }

engine::TexturePtr Screenshot_Handler::TakeScreenShot() {
  engine::Camera* cam = myCam.Get();
  if (!cam) return nullptr;
  engine::TexturePtr picture = engine::Texture::RenderTarget(Snapshot_Width, Snapshot_Height);
  cam->SetTargetTexture(picture);
  takeScreenshotOnNextFrame = true;
  if (engine::Image* shown = image.Get()) shown->SetTexture(picture);
  return picture;
}

engine::TexturePtr Screenshot_Handler::TakeScreenshot_Static() {
  return instance ? instance->TakeScreenShot() : nullptr;
}

engine::TexturePtr Screenshot_Handler::PortraitOf(int ID) {
  if (!instance || ID < 0 || ID >= static_cast<int>(instance->portraits_.size())) return nullptr;
  return instance->portraits_[static_cast<std::size_t>(ID)];
}

void Screenshot_Handler::KeepPortrait(int ID, engine::TexturePtr picture) {
  if (ID < 0) return;
  if (ID >= static_cast<int>(portraits_.size())) portraits_.resize(static_cast<std::size_t>(ID) + 1);
  portraits_[static_cast<std::size_t>(ID)] = std::move(picture);
}

}  // namespace game
