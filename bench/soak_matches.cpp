// Many headless computer matches in one process, each with its own random
// seed, teams, points and sets, and the process's resident memory after
// each: what scripts/soak runs under the sanitizers. Exit status 1 when a
// match did not finish or the memory grew from the tenth match to the last.
//
//   soak_matches [matches] [seed] [allowed growth in KiB]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "scenes/HeadlessMatch.h"

namespace {

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int matches = argc > 1 ? std::atoi(argv[1]) : 1000;
  const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const long allowedGrowth = argc > 3 ? std::atol(argv[3]) : 4096;
  std::mt19937_64 rng(seed);
  const int pointChoices[] = {25, 21, 15, 11, 5, 3, 1};
  const int setChoices[] = {1, 3, 5};
  constexpr int kTeams = 21;
  int unfinished = 0;
  long atTenth = -1, highest = 0, last = 0;
  for (int i = 1; i <= matches; ++i) {
    game::SimulationOptions options;
    options.seed = rng();
    // Short matches mostly, so a thousand fit in a sanitizer run.
    options.points = pointChoices[rng() % std::size(pointChoices)];
    options.sets = setChoices[rng() % std::size(setChoices)];
    const int a = static_cast<int>(rng() % kTeams);
    int b = static_cast<int>(rng() % (kTeams - 1));
    if (b >= a) ++b;
    options.teamA = a;
    options.teamB = b;
    const game::SimulationResult r = game::RunSimulation(options);
    last = ResidentKiB();
    if (i == 10) atTenth = last;
    if (i >= 10) highest = std::max(highest, last);
    std::printf("match %4d seed %llu teams %d,%d %d points %d sets: %s, %ld KiB resident\n", i,
                static_cast<unsigned long long>(options.seed), a, b, *options.points, *options.sets,
                r.ok ? "finished" : ("NOT FINISHED: " + r.error).c_str(), last);
    std::fflush(stdout);
    unfinished += !r.ok;
  }
  const long growth = atTenth < 0 ? 0 : highest - atTenth;
  std::printf(
      "soak: %d matches, %d unfinished; resident %ld KiB at the 10th, highest %ld KiB after it, "
      "%ld KiB at the last (growth %ld KiB, %ld allowed)\n",
      matches, unfinished, atTenth, highest, last, growth, allowedGrowth);
  return unfinished == 0 && growth <= allowedGrowth ? 0 : 1;
}
