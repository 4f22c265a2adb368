#pragma once
// The portrait camera: draws a player's own body, in her own kit, into a
// small picture for her card. Portraits are kept by player ID while the
// camera lives; a card whose player has none shows no photo.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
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

  // Where the portraits are taken: far from the court and the menu's team,
  // so each picture holds one player alone.
  static constexpr glm::vec3 kStudio{0.0f, 0.0f, 4000.0f};

  // A portrait camera of its own, off every scene's view until it takes one.
  static Screenshot_Handler* Build(const char* name);

  void Awake() override;
  // Once the own team stands in the menu, takes the squad's portraits.
  void Start() override;
  void OnDestroy() override;

  // A portrait of each of `ids` (of team `teamNum`, kitted for side 1 or 2)
  // that has none yet, from her own body in her own kit, one a frame.
  engine::Coroutine Take_Portraits(std::vector<int> ids, int teamNum, bool P1_Side);
  bool taking() const { return taking_; }

  // Points the camera at a new picture of Snapshot_Width x Snapshot_Height:
  // the next frame draws into it. Shows it in `image` and returns it.
  engine::TexturePtr TakeScreenShot();
  static engine::TexturePtr TakeScreenshot_Static();

  // The portrait kept for player ID by the camera in use, or none.
  static engine::TexturePtr PortraitOf(int ID);
  void KeepPortrait(int ID, engine::TexturePtr picture);

 private:
  void TakeOwnTeam();
  std::vector<engine::TexturePtr> portraits_;
  engine::Subscription loaded_;
  bool taking_ = false;
};

}  // namespace game
