#pragma once
// The portrait camera: draws a player's own body, in her own kit, into a
// small picture for her card. Portraits are kept by player ID while the
// camera lives; a card whose player has none shows no photo.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"
#include "engine/render/Texture.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace game {

class Screenshot_Handler : public engine::Component {
 public:
  static inline Screenshot_Handler* instance = nullptr;
  engine::SingleInstance<Screenshot_Handler> instance_{instance, this};

  engine::Ref<engine::Camera> myCam;
  bool takeScreenshotOnNextFrame = false;
  // Where the last snapshot is shown, when set.
  engine::Ref<engine::Image> image;
  int Snapshot_Width = 65;
  int Snapshot_Height = 75;

  void Awake() override;
  void OnDestroy() override;

  // Points the camera at a new picture of Snapshot_Width x Snapshot_Height:
  // the next frame draws into it. Shows it in `image` and returns it.
  engine::TexturePtr TakeScreenShot();
  static engine::TexturePtr TakeScreenshot_Static();

  // The portrait kept for player ID by the camera in use, or none.
  static engine::TexturePtr PortraitOf(int ID);
  void KeepPortrait(int ID, engine::TexturePtr picture);

 private:
  std::vector<engine::TexturePtr> portraits_;
};

}  // namespace game
