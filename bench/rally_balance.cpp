// How the computer's volleyball looks over many seeded matches: rally
// lengths, how often an attack is dug, how points are won. Not a timing
// benchmark; it is the measuring stick for tuning content and colliders.
//
//   rally_balance [first seed] [seed count] [points] [sets] [team A] [team B]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "match/ActionState.h"
#include "scenes/HeadlessMatch.h"

namespace {

// Plays one match for each seed in a run of consecutive seeds, prints a row for it and adds its
// tally to a grand total, from which the summary after the loop is worked out. A failed match is
// printed, counted and skipped before any adding, so it leaves no trace in the totals but makes
// the exit status 1. The arguments are positional: to give one, those before it must be given too,
// and text that is not a number reads as 0 rather than as the fallback.
int Arg(int argc, char** argv, int i, int fallback) { return argc > i ? std::atoi(argv[i]) : fallback; }

}  // namespace

int main(int argc, char** argv) {
  const int first = Arg(argc, argv, 1, 1);
  const int count = Arg(argc, argv, 2, 20);
  const int points = Arg(argc, argv, 3, 11);
  const int sets = Arg(argc, argv, 4, 5);
  // -1 means not given and leaves the team that SimulationOptions starts with; 0 passes the >= 0
  // tests below and is handed on as a team.
  const int teamA = Arg(argc, argv, 5, -1);
  const int teamB = Arg(argc, argv, 6, -1);

  game::SimulationTally all;
  int over60 = 0, failed = 0, pointsPlayed = 0;
  double gameSeconds = 0.0;
  std::printf("%5s %7s %8s %8s %6s %6s %6s %6s %6s\n", "seed", "rallies", "longest", "mean", "att", "dug%",
              "aces", "blocks", "faults");
  // The second argument is a count, not a last seed: first 5 and count 3 play seeds 5, 6 and 7.
  for (int seed = first; seed < first + count; ++seed) {
    game::SimulationOptions options;
    options.seed = static_cast<std::uint64_t>(seed);
    options.points = points;
    options.sets = sets;
    if (teamA >= 0) options.teamA = teamA;
    if (teamB >= 0) options.teamB = teamB;
    const game::SimulationResult r = game::RunSimulation(options);
    if (!r.ok) {
      ++failed;
      std::printf("%5d failed: %s\n", seed, r.error.c_str());
      continue;
    }
    const game::SimulationTally& t = r.tally;
    // Three touch states count as an attack. The same sum is written out again for the totals
    // after the loop, so change both together, or the rows' "att" and "dug%" no longer agree with
    // the summary.
    const auto attacks = [](const game::SimulationTally& x) {
      return x.touches[static_cast<std::size_t>(game::ActionState::attack)] +
             x.touches[static_cast<std::size_t>(game::ActionState::QuickSpike)] +
             x.touches[static_cast<std::size_t>(game::ActionState::dump)];
    };
    const int a = attacks(t);
    // Adds 0 or 1, so this counts matches: one with three rallies over 60 s adds 1 here, whatever
    // it adds to ralliesOver60s.
    over60 += t.longestRally > 60.0;
    std::printf("%5d %7d %7.1fs %7.1fs %6d %5.0f%% %6d %6d %6d\n", seed, t.rallies, t.longestRally,
                t.rallySeconds / (t.rallies ? t.rallies : 1), a, a ? 100.0 * t.attacksTouched / a : 0.0,
                t.aces[0] + t.aces[1], t.blocks[0] + t.blocks[1], t.serveFaults[0] + t.serveFaults[1]);
    if (t.longestRally > 45.0) std::printf("      longest:%s\n", t.longestRallyStory.c_str());
    for (std::size_t i = 0; i < all.touches.size(); ++i) all.touches[i] += t.touches[i];
    all.rallies += t.rallies;
    all.rallySeconds += t.rallySeconds;
    all.ralliesOver30s += t.ralliesOver30s;
    all.ralliesOver60s += t.ralliesOver60s;
    all.attacksTouched += t.attacksTouched;
    all.blocksHeld += t.blocksHeld;
    for (std::size_t k = 0; k < all.ralliesByAttacks.size(); ++k)
      all.ralliesByAttacks[k] += t.ralliesByAttacks[k];
    all.liberoExchanges += t.liberoExchanges;
    all.longestRally = std::max(all.longestRally, t.longestRally);
    for (int s = 0; s < 2; ++s) {
      all.aces[s] += t.aces[s];
      all.blocks[s] += t.blocks[s];
      all.serveFaults[s] += t.serveFaults[s];
      all.attackPoints[s] += t.attackPoints[s];
      all.attackAttempts[s] += t.attackAttempts[s];
    }
    // Both sides' scores of each set are added: 11:7 and 9:11 make 38 points.
    for (const auto& [p1, p2] : r.setScores) pointsPlayed += p1 + p2;
    gameSeconds += r.gameSeconds;
  }
  // Failed matches added no game time, so the mean match length must be divided by the played ones
  // alone.
  const int played = count - failed;
  const auto sum = [](const std::array<int, 2>& v) { return v[0] + v[1]; };
  const int attacks = all.touches[static_cast<std::size_t>(game::ActionState::attack)] +
                      all.touches[static_cast<std::size_t>(game::ActionState::QuickSpike)] +
                      all.touches[static_cast<std::size_t>(game::ActionState::dump)];
  std::printf(
      "\nmatches %d (failed %d), matches with a rally over 60 s: %d, rallies over 30 s: %d, over 60 s: %d\n",
      played, failed, over60, all.ralliesOver30s, all.ralliesOver60s);
  std::printf("rallies %d, points %d, mean rally %.1f s, longest %.1f s, mean match %.1f min of game time\n",
              all.rallies, pointsPlayed, all.rallySeconds / (all.rallies ? all.rallies : 1), all.longestRally,
              played ? gameSeconds / played / 60.0 : 0.0);
  std::printf("attacks %d (%.2f a rally), dug %.0f%%, blocked back %.0f%%\n", attacks,
              static_cast<double>(attacks) / (all.rallies ? all.rallies : 1),
              attacks ? 100.0 * all.attacksTouched / attacks : 0.0,
              attacks ? 100.0 * all.blocksHeld / attacks : 0.0);
  std::printf("rallies by attacks:");
  for (std::size_t k = 0; k < all.ralliesByAttacks.size(); ++k) std::printf(" %d", all.ralliesByAttacks[k]);
  std::printf("\n");
  // With no points at all the divisor becomes 1, so a run in which every match failed prints
  // shares of 0% instead of dividing by zero.
  const double pts = pointsPlayed ? pointsPlayed : 1;
  std::printf("of the points: aces %.0f%%, blocks %.0f%%, serve faults %.0f%%, attack points %.0f%%\n",
              100.0 * sum(all.aces) / pts, 100.0 * sum(all.blocks) / pts, 100.0 * sum(all.serveFaults) / pts,
              100.0 * sum(all.attackPoints) / pts);
  std::printf("touches:");
  // Starts at 1, so touches counted under the state with value 0 are not listed.
  for (std::size_t i = 1; i < all.touches.size(); ++i)
    std::printf(" %s %d", game::ActionStateName(static_cast<game::ActionState>(i)), all.touches[i]);
  std::printf("\nlibero exchanges %d\n", all.liberoExchanges);
  return failed ? 1 : 0;
}
