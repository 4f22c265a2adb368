// How far perfect touch play carries side 1 against the computer: a headless
// "Stage 1" with side 1 human, played by a scripted person who taps each
// control at its best moment and place, through the same scripted touches a
// finger makes. The person is perfect in judgement, not in speed: a control
// must have been on screen for a reaction time of real seconds before it is
// tapped, so the slow motion of the easier levels is worth what it is worth
// to a person. Not a timing benchmark: it prints rates.
//
//   perfect_player [seeds] [points] [sets] [reaction s] [setter option] [block lead s]
//
// Setter option: 0 front-row set to the far wing, 1 quick spike, 2 back-row set.
//   perfect_player record SEED DIFFICULTY FILE [spike]
// plays one match and writes its taps as a touch script (for the pictures).
// PERFECT_LOG=1 logs each control's showing and each reception and block tap.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "touch_bench.h"

int main(int argc, char** argv) {
  if (argc >= 5 && std::string(argv[1]) == "record") {
    // perfect_player record SEED DIFFICULTY FILE [spike]: one match of 15 points, taps written to FILE.
    Settings s;
    s.sets = 1;
    s.difficulty = std::atoi(argv[3]);
    s.spikePanel = argc >= 6 && std::string(argv[5]) == "spike";
    s.tutorial = false;  // the pictures are made with the tips off (tools/screens/tips-off.py)
    // Built as a window builds it (the arena, the drawn ball, the posed
    // players), so that the window replays the same match.
    engine::Screen::SetPresented(true);
    gRecord = std::fopen(argv[4], "w");
    if (!gRecord) return 2;
    const MatchOutcome m = PlayOne(s, static_cast<std::uint64_t>(std::atoi(argv[2])));
    std::fclose(gRecord);
    std::printf("%s %d:%d\n", m.ok ? "played" : m.error.c_str(), m.points[0], m.points[1]);
    return m.ok ? 0 : 1;
  }
  const int seeds = Arg(argc, argv, 1, 20);
  Settings base;
  base.points = Arg(argc, argv, 2, base.points);
  base.sets = Arg(argc, argv, 3, base.sets);
  base.touch.reaction = ArgF(argc, argv, 4, base.touch.reaction);
  base.touch.setterOption = Arg(argc, argv, 5, base.touch.setterOption);
  base.touch.blockLead = static_cast<float>(ArgF(argc, argv, 6, base.touch.blockLead));
  std::printf("perfect player (team %d) against team %d: %d seeds, %d points, %d sets, reaction %.2f s\n",
              kPlayerTeam, kOpponentTeam, seeds, base.points, base.sets, base.touch.reaction);
  return PlayTable(base, seeds, {0, 2}) ? 0 : 1;
}
