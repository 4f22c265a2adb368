#pragma once
// The reward game: one serve by the user's first player at a court of
// reward boxes. The rally engine plays it with the ball's IsRewardGame set;
// this starts it and hands the box the ball met (or none) to the reward
// centre, which pays it, shows it and goes back to the menu.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class BallEvent;

class RewardGameManager : public engine::Component {
 public:
  static constexpr float kStartWait = 0.5f;

  engine::Ref<BallEvent> ballEvent;
  // The side-1 control setting to put back when the game is left: the
  // serve is always by touch.
  bool keptP1Control = true;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

  // The serve's end: the box met, or none for the floor, the net or under it.
  void Place_Reward_Icon(engine::GameObject* reward);
  bool prized() const { return prized_; }

 private:
  engine::Coroutine StartGame();
  // The user's first player, alone on side 1, serves.
  void SpawnServer();

  engine::Subscription rewardSub_;
  // The menu's player who serves, and where the menu had her: she outlives
  // this scene and goes back there.
  engine::Ref<engine::GameObject> borrowed_;
  glm::vec3 borrowedAt_{0.0f};
  glm::quat borrowedTurn_{1.0f, 0.0f, 0.0f, 0.0f};
  bool prized_ = false;
};

}  // namespace game
