#include "match/RallyCallsOut.h"

// ADAPTER, temporary: see the header.

namespace game::calls_out {

void AI_RecServe_Adjustive(bool, const glm::vec3&) {}
void AI_Defend_Adjustive(bool, const glm::vec3&) {}
void DoSlowMotion(float) {}
int AddCounter(Counter, bool) { return 0; }
void AddIndividual(bool, int, int) {}

}  // namespace game::calls_out
