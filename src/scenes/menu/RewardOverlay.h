#pragma once
// The reward overlay of a scene: a cover that takes every touch while
// rewards are shown, the reward's picture on its coloured backing, the
// sparkles and the caption; the reward centre drives it.
namespace engine {
class Transform;
}

namespace game {

class RewardCenter;

// Last under `canvas`, so it lies over the scene's other widgets.
RewardCenter* BuildRewardOverlay(engine::Transform* canvas);

}  // namespace game
