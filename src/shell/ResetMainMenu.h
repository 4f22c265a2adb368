#pragma once
// Reacts to each loaded scene: the menu makes the base scene active (the
// user's team stands there) and starts the menu music; the match and the
// reward game start theirs.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Scene;
}

namespace game {

class ResetMainMenu : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void SceneLoaded(engine::Scene& scene);

 private:
  engine::Subscription loaded_;
};

}  // namespace game
