#pragma once
// The reward game's scene "RewardScene": the court with the prize board on
// side 2's half, the ball and its rally record in reward mode, one server of
// the user's team, the serve prompt and power ring, the three views and the
// reward overlay.
namespace engine {
class Scene;
}

namespace game {

void BuildRewardScene(engine::Scene& scene);

}  // namespace game
