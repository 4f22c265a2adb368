#pragma once
// The match scene "Stage 1": court, net, ball with the rally record and its
// listeners, the position manager, the spawner, the coordinator, the score
// keeper with its panels, statistics, time-outs, slow motion, serve control,
// substitution board and match camera, wired as a scene editor would.
#include "control/Stage1Handles.h"
#include "match/CourtGeometry.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

void BuildStage1(engine::Scene& scene);

}  // namespace game
