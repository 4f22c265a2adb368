/*
 * Passes each call on to the registered singleton and drops it when there is none, so callers need
 * no null check.
 */
#include "match/RallyCallsOut.h"

#include "control/TimeScaleManager.h"
#include "match/Game_Statistics.h"

namespace game::calls_out {

void DoSlowMotion(float slowdownFactor) {
  if (TimeScaleManager* slow = TimeScaleManager::Instance) slow->DoSlowMotion(slowdownFactor);
}

void AddIndividual(bool p1, int lineUpNo, int column) {
  if (Game_Statistics* stats = Game_Statistics::Instance) stats->AddIndividual(p1, lineUpNo, column);
}

}  // namespace game::calls_out
