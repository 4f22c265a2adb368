#pragma once
// The start-up sequence: waits while the save manager loads, fills in the
// players' shown names, then covers the screen and loads the base scene with
// the menu on top of it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class preloader : public engine::Component {
 public:
  engine::Ref<engine::Text> VersionText;
  // The scene to open over the base scene; the menu unless a developer asks
  // for another one.
  std::string firstScene;

  void Start() override;

 private:
  engine::Coroutine StartUp();
};

}  // namespace game
