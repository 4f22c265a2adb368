// How far a person's touch play carries side 1 against the computer: the
// perfect player's judgement with a person's hand. Each control is seen
// 0.35 s +- 0.1 s of real time after it shows (uniform), one showing in ten
// goes unnoticed, and each tap lands up to 30 px from its aim (uniform in the
// disc). The hand draws from its own stream seeded by the match's seed, not
// from the game's. Not a timing benchmark: it prints rates.
//
//   person_player [seeds] [points] [sets] [reaction s] [spread s] [aim px] [miss rate]
#include <cstdio>

#include "touch_bench.h"

int main(int argc, char** argv) {
  const int seeds = Arg(argc, argv, 1, 20);
  Settings base;
  base.person = true;
  base.points = Arg(argc, argv, 2, base.points);
  base.sets = Arg(argc, argv, 3, base.sets);
  base.hand.reaction = ArgF(argc, argv, 4, base.hand.reaction);
  base.hand.reactionSpread = ArgF(argc, argv, 5, base.hand.reactionSpread);
  base.hand.aimError = static_cast<float>(ArgF(argc, argv, 6, base.hand.aimError));
  base.hand.missRate = ArgF(argc, argv, 7, base.hand.missRate);
  std::printf(
      "person player (team %d) against team %d: %d seeds, %d points, %d sets, reaction %.2f +- %.2f s, "
      "aim within %.0f px, %.0f%% of showings missed\n",
      kPlayerTeam, kOpponentTeam, seeds, base.points, base.sets, base.hand.reaction, base.hand.reactionSpread,
      base.hand.aimError, 100.0 * base.hand.missRate);
  return PlayTable(base, seeds, {0, 1, 2}) ? 0 : 1;
}
