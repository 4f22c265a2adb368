#pragma once
// Trims a scene to the graphics level in the settings when it is made: the
// low level drops what is only there to look at (the stands and their
// crowd), and a level can name its own list. High keeps everything.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class Graphic_adjust : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> destroyObj_ForLOWGraphic;
  std::vector<engine::Ref<engine::GameObject>> destroyObj_ForNORMALGraphic;

  void Awake() override;
  // What the level leaves out of the scene.
  static bool DropsLow(int graphicDetail) { return graphicDetail < 0; }
  static bool DropsNormal(int graphicDetail) { return graphicDetail == 0; }
};

}  // namespace game
