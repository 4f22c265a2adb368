// Whole matches, computer against computer, played headless to the end.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "match/ActionState.h"
#include "scenes/HeadlessMatch.h"
#include "shell/MatchReport.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace game {
namespace {

// The set rules: the target (15 in a deciding set of a 21- or 25-point
// match of more than one set), won by two.
std::string SetRuleFault(const SimulationResult& r) {
  int won1 = 0, won2 = 0;
  for (std::size_t s = 0; s < r.setScores.size(); ++s) {
    const auto [a, b] = r.setScores[s];
    const bool last = r.setsPerMatch > 1 && static_cast<int>(s) + 1 == r.setsPerMatch;
    const int target = (r.pointsPerSet >= 21 && last) ? 15 : r.pointsPerSet;
    const int w = std::max(a, b), l = std::min(a, b);
    if (w < target || w - l < 2 || (w > target && w - l != 2))
      return "set " + std::to_string(s + 1) + " ended " + std::to_string(a) + "-" + std::to_string(b);
    (a > b ? won1 : won2) += 1;
  }
  const int toWin = r.setsPerMatch / 2 + 1;
  if (std::max(won1, won2) != toWin || std::min(won1, won2) >= toWin)
    return "the match ended at the wrong set count";
  if (won1 != r.p1Sets || won2 != r.p2Sets) return "set counts disagree";
  return {};
}

// The printed result, read back: the side-by-side counters and each side's
// player lines (role, name, points, attacks/attempts, blocks, aces/serves).
struct PrintedSide {
  int points = 0, attackPoints = 0, attempts = 0, blocks = 0, aces = 0, serves = 0, players = 0;
  std::vector<std::string> moreAttackPointsThanAttempts;  // the player lines that show it
};
struct PrintedResult {
  std::map<std::string, std::pair<int, int>> counters;
  PrintedSide side[2];
};

PrintedResult ReadReport(const std::string& report) {
  PrintedResult out;
  std::istringstream lines(report);
  std::string line;
  int side = -1;
  while (std::getline(lines, line)) {
    if (line.size() > 8 && line.compare(line.size() - 8, 8, " players") == 0) {
      ++side;
      continue;
    }
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (side < 0) {
      // "Perfect receptions  53  51": the label, then side 1 and side 2.
      if (w.size() >= 3 && std::isdigit(static_cast<unsigned char>(w.back()[0])) &&
          std::isdigit(static_cast<unsigned char>(w[w.size() - 2][0]))) {
        std::string label;
        for (std::size_t i = 0; i + 2 < w.size(); ++i) label += (i ? " " : "") + w[i];
        out.counters[label] = {std::stoi(w[w.size() - 2]), std::stoi(w.back())};
      }
      continue;
    }
    if (w.size() < 6 || w[0] == "role" || side > 1) continue;
    PrintedSide& s = out.side[side];
    const std::size_t n = w.size();
    const int attackPoints = std::stoi(w[n - 3].substr(0, w[n - 3].find('/')));
    const int attempts = std::stoi(w[n - 3].substr(w[n - 3].find('/') + 1));
    s.points += std::stoi(w[n - 4]);
    s.attackPoints += attackPoints;
    s.attempts += attempts;
    s.blocks += std::stoi(w[n - 2]);
    s.aces += std::stoi(w.back().substr(0, w.back().find('/')));
    s.serves += std::stoi(w.back().substr(w.back().find('/') + 1));
    if (attackPoints > attempts) s.moreAttackPointsThanAttempts.push_back(line);
    ++s.players;
  }
  return out;
}

// One match per seed, so the seeds run side by side.
class MatchSimulationSeed : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MatchSimulationSeed, LooksLikeVolleyball) {
  SimulationOptions options;
  options.seed = GetParam();
  options.points = 11;
  // The run's own rule: only a stuck ball fails it, however long a rally runs.
  ASSERT_FLOAT_EQ(options.stuckSeconds, 15.0f);
  const SimulationResult r = RunSimulation(options);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(SetRuleFault(r), "") << r.report;
  EXPECT_EQ(r.tally.serveOrderFault, "");
  const SimulationTally& t = r.tally;
  const auto touches = [&](ActionState s) { return t.touches[static_cast<std::size_t>(s)]; };
  const auto both = [](const std::array<int, 2>& v) { return v[0] + v[1]; };
  EXPECT_GT(touches(ActionState::serve), 0);
  EXPECT_GT(touches(ActionState::bump), 0) << "receptions and digs";
  EXPECT_GT(touches(ActionState::toss), 0) << "sets";
  EXPECT_GT(touches(ActionState::attack), 0) << "attack attempts";
  EXPECT_EQ(both(t.attackAttempts), t.attackLaunches)
      << "every attack, dump and third touch over is an attempt";
  EXPECT_GE(t.attackLaunches, touches(ActionState::attack));
  for (std::size_t side = 0; side < 2; ++side) EXPECT_GT(t.attackPoints[side], 0) << "side " << side + 1;
  // Neither side digs everything nor nothing: most attacks win the point or
  // are lost, some are played again.
  const int attacks = touches(ActionState::attack);
  EXPECT_GT(t.attacksTouched, attacks / 10);
  EXPECT_LT(t.attacksTouched, attacks * 6 / 10);
  // Aces and blocks are a part of the points, not most of them.
  EXPECT_LT(both(t.aces), t.rallies / 5);
  EXPECT_LT(both(t.blocks), t.rallies / 5);
  EXPECT_GT(t.rotations, 0) << "side-outs rotate the court";
  // The rally figures are printed with the result.
  EXPECT_NE(r.report.find(RallyLengthLines(t)), std::string::npos) << r.report;
  EXPECT_LE(t.ralliesOver60s, t.ralliesOver30s);
  EXPECT_GT(t.longestRally, 0.0);
  const PrintedResult printed = ReadReport(r.report);
  for (const PrintedSide& side : printed.side) {
    EXPECT_TRUE(side.moreAttackPointsThanAttempts.empty())
        << "more attack points than attempts: " << side.moreAttackPointsThanAttempts.front();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MatchSimulationSeed, ::testing::Range<std::uint64_t>(1, 21),
                         [](const ::testing::TestParamInfo<std::uint64_t>& param) {
                           return "Seed" + std::to_string(param.param);
                         });

// Over a few matches each side scores every kind of point and the libero comes on.
TEST(MatchSimulation, EverySideScoresEveryKindOfPointOverAFewMatches) {
  SimulationTally all;
  for (std::uint64_t seed = 1; seed <= 2; ++seed) {
    SimulationOptions options;
    options.seed = seed;
    options.points = 11;
    const SimulationResult r = RunSimulation(options);
    ASSERT_TRUE(r.ok) << "seed " << seed << ": " << r.error;
    all.liberoExchanges += r.tally.liberoExchanges;
    for (std::size_t side = 0; side < 2; ++side) {
      all.aces[side] += r.tally.aces[side];
      all.blocks[side] += r.tally.blocks[side];
      all.serveFaults[side] += r.tally.serveFaults[side];
    }
  }
  for (std::size_t side = 0; side < 2; ++side) {
    EXPECT_GT(all.aces[side], 0) << "side " << side + 1;
    EXPECT_GT(all.blocks[side], 0) << "side " << side + 1;
    EXPECT_GT(all.serveFaults[side], 0) << "side " << side + 1;
  }
  EXPECT_GT(all.liberoExchanges, 0);
}

TEST(MatchSimulation, CountersOfAMatchAddUp) {
  SimulationOptions options;
  options.seed = 7;
  options.points = 11;
  const SimulationResult r = RunSimulation(options);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(SetRuleFault(r), "") << r.report;
  ASSERT_NE(r.report.find("Winner: "), std::string::npos);

  const PrintedResult printed = ReadReport(r.report);
  for (const char* label :
       {"Aces", "Blocks", "Serve faults", "Perfect receptions", "Attack points", "Attack attempts"})
    EXPECT_EQ(printed.counters.count(label), 1u) << label << "\n" << r.report;
  int rallies = 0;
  for (const auto& [a, b] : r.setScores) rallies += a + b;
  EXPECT_EQ(r.tally.rallies, rallies) << "a point ends every rally";
  int serves = 0;
  for (int s = 0; s < 2; ++s) {
    const PrintedSide& side = printed.side[s];
    EXPECT_EQ(side.players, 12) << "side " << s + 1;
    // The players' lines add up to the side's counters.
    EXPECT_EQ(side.aces, r.tally.aces[static_cast<std::size_t>(s)]) << "side " << s + 1;
    EXPECT_EQ(side.blocks, r.tally.blocks[static_cast<std::size_t>(s)]) << "side " << s + 1;
    EXPECT_EQ(side.attackPoints, r.tally.attackPoints[static_cast<std::size_t>(s)]) << "side " << s + 1;
    EXPECT_LE(side.attempts, r.tally.attackAttempts[static_cast<std::size_t>(s)]) << "side " << s + 1;
    EXPECT_EQ(printed.counters.at("Aces").first + printed.counters.at("Aces").second,
              r.tally.aces[0] + r.tally.aces[1]);
    // Aces, blocks and attack points are points of the side; faults are the other side's.
    int sidePoints = 0;
    for (const auto& score : r.setScores) sidePoints += s == 0 ? score.first : score.second;
    EXPECT_LE(
        side.aces + side.blocks + side.attackPoints + r.tally.serveFaults[static_cast<std::size_t>(1 - s)],
        sidePoints)
        << "side " << s + 1 << "\n"
        << r.report;
    serves += side.serves;
  }
  EXPECT_EQ(serves, rallies) << "every rally begins with one serve";
}

TEST(MatchSimulation, DecidingSetOfATwentyFivePointMatchGoesToFifteen) {
  // Search a few seeds for a five-set match; the rules check covers the fifth set.
  bool sawFive = false;
  for (std::uint64_t seed = 1; seed <= 6 && !sawFive; ++seed) {
    SimulationOptions options;
    options.seed = seed;
    options.points = 25;
    const SimulationResult r = RunSimulation(options);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(SetRuleFault(r), "") << r.report;
    sawFive = r.setScores.size() == 5;
    if (sawFive) {
      EXPECT_LE(std::max(r.setScores[4].first, r.setScores[4].second), 17) << r.report;
    }
  }
}

std::string RunBinary(const std::string& args) {
  int status = -1;
  return testkit::Execute(std::string(QUENZA_BINARY) + " " + args + " 2>&1", &status);
}

TEST(MatchSimulation, SameSeedSameOutputByteForByte) {
  const std::string a = RunBinary("--headless --simulate --seed 5 --points 5 --sets 3");
  const std::string b = RunBinary("--headless --simulate --seed 5 --points 5 --sets 3");
  ASSERT_NE(a.find("Winner: "), std::string::npos) << a;
  EXPECT_NE(a.find("\nLongest rally: "), std::string::npos) << a;
  EXPECT_NE(a.find("\nRallies over 30 s: "), std::string::npos) << a;
  EXPECT_NE(a.find("\nRallies over 60 s: "), std::string::npos) << a;
  EXPECT_EQ(a, b);
  const std::string c = RunBinary("--headless --simulate --seed 6 --points 5 --sets 3");
  EXPECT_NE(a, c) << "another seed plays another match";
}

// A run's own match length is not the player's: the settings in the data
// folder keep the stored length (the record's 11 points, 5 sets) for every
// later run.
TEST(MatchSimulation, OverridesAreNotSavedInTheDataFolder) {
  const testkit::TempFolder folder("quenza-sim-test");
  ASSERT_TRUE(folder.made());
  const std::string& dir = folder.path();
  const auto run = [&dir](std::optional<int> points, std::optional<int> sets) {
    SimulationOptions options;
    options.seed = 3;
    options.points = points;
    options.sets = sets;
    options.dataDir = dir;
    return RunSimulation(options);
  };
  const SimulationResult first = run(25, 1);
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.pointsPerSet, 25);
  EXPECT_EQ(first.setsPerMatch, 1);
  ASSERT_EQ(first.setScores.size(), 1u);
  EXPECT_GE(std::max(first.setScores[0].first, first.setScores[0].second), 25)
      << "a one-set match has no deciding set of 15";
  // Each later run overrides only one of the two: the other is the stored one.
  const SimulationResult second = run(std::nullopt, 1);
  const SimulationResult third = run(5, std::nullopt);
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(second.pointsPerSet, 11);
  ASSERT_TRUE(third.ok) << third.error;
  EXPECT_EQ(third.setsPerMatch, 5);
}

TEST(MatchSimulation, BadTeamIsAClearError) {
  const std::string out = RunBinary("--headless --simulate --teams 0,999");
  EXPECT_NE(out.find("no such team"), std::string::npos) << out;
}

}  // namespace
}  // namespace game
