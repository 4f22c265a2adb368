#pragma once
// ADAPTER, temporary: the rally engine's calls into Game_Statistics and
// TimeScaleManager, whose headers are in but whose bodies are still being
// written. Each function will become a direct call at its call site as soon
// as its owner's implementation is in, and then this file goes. Until then a
// call lands nowhere; nothing here decides anything.
#include <glm/glm.hpp>

namespace game::calls_out {

// TimeScaleManager::Instance->DoSlowMotion.
void DoSlowMotion(float slowdownFactor);

// Game_Statistics::Instance: ++ a side's match counter (returns its value
// after the add), and AddIndividual for the set being played.
enum class Counter { ACES, BLOCKS, FAULTS, PERFECT_RECEPTIONS, ATTACKS, ATTEMPTS };
int AddCounter(Counter counter, bool p1);
void AddIndividual(bool p1, int lineUpNo, int column);

}  // namespace game::calls_out
