#include "match/RallyCallsOut.h"

// ADAPTER, temporary: see the header.

namespace game::calls_out {

void DoSlowMotion(float) {}
int AddCounter(Counter, bool) { return 0; }
void AddIndividual(bool, int, int) {}

}  // namespace game::calls_out
