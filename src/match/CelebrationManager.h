/*
 * Ties a list of particle effects to the win event of one ball.
 */
#pragma once
// The winning fireworks.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class BallEvent;

class CelebrationManager : public engine::Component {
 public:
  engine::Ref<BallEvent> ballEvent;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;

  void Celebration_Effect(bool p1);

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The callback captures this, so OnDisable resets it to end the listening.
  engine::Subscription winSub_;
};

}  // namespace game
