#pragma once
// Forwarding calls into slow motion and the statistics, kept for the player
// body's two call sites; the rally engine itself calls TimeScaleManager and
// Game_Statistics directly. Remove once no caller is left.

namespace game::calls_out {

// TimeScaleManager::Instance->DoSlowMotion, when there is one.
void DoSlowMotion(float slowdownFactor);

// Game_Statistics::Instance->AddIndividual, when there is one.
void AddIndividual(bool p1, int lineUpNo, int column);

}  // namespace game::calls_out
