// Whole matches, computer against computer, played headless to the end.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "match/ActionState.h"
#include "shell/MatchSimulation.h"

namespace game {
namespace {

// The set rules: the target (15 in a deciding set of a 21- or 25-point
// match), won by two.
std::string SetRuleFault(const SimulationResult& r) {
  // An empty string means no fault, so callers compare the result with "" and a failure prints the
  // reason.
  int won1 = 0, won2 = 0;
  for (std::size_t s = 0; s < r.setScores.size(); ++s) {
    const auto [a, b] = r.setScores[s];
    // Counted against the longest possible match, so in a best of five only index 4 qualifies (4 +
    // 1 == 5); a fourth set that ends the match 3-1 keeps the full target.
    const bool last = static_cast<int>(s) + 1 == r.setsPerMatch;
    const int target = (r.pointsPerSet >= 21 && last) ? 15 : r.pointsPerSet;
    const int w = std::max(a, b), l = std::min(a, b);
    // With a target of 11, 11-9 and 13-11 pass. 11-10 fails on the lead, and 13-10 fails because a
    // set past its target must stop at the first two-point lead.
    if (w < target || w - l < 2 || (w > target && w - l != 2))
      return "set " + std::to_string(s + 1) + " ended " + std::to_string(a) + "-" + std::to_string(b);
    (a > b ? won1 : won2) += 1;
  }
  // Five sets give 5 / 2 + 1 = 3. The winner must have exactly 3 and the loser fewer, so both a
  // match cut short and one with a fourth win are reported.
  const int toWin = r.setsPerMatch / 2 + 1;
  if (std::max(won1, won2) != toWin || std::min(won1, won2) >= toWin) return "the match ended at the wrong set count";
  if (won1 != r.p1Sets || won2 != r.p2Sets) return "set counts disagree";
  return {};
}

// Where a test is about something else, a long rally must not fail it.
constexpr float kStuckRally = 300.0f;

TEST(MatchSimulation, TwentySeedsLookLikeVolleyball) {
  SimulationTally all;
  int matches = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SimulationOptions options;
    options.seed = seed;
    // Below 21, so SetRuleFault expects 11 in a deciding set as well.
    options.points = 11;
    // The run's own limit: a rally past a minute of game time fails it.
    ASSERT_FLOAT_EQ(options.rallyLimitSeconds, 60.0f);
    const SimulationResult r = RunSimulation(options);
    // Stops the test at the first failed run, so no half-played match enters the totals below.
    ASSERT_TRUE(r.ok) << "seed " << seed << ": " << r.error;
    EXPECT_LE(r.tally.longestRally, 60.0) << "seed " << seed;
    EXPECT_EQ(SetRuleFault(r), "") << "seed " << seed << "\n" << r.report;
    EXPECT_EQ(r.tally.serveOrderFault, "") << "seed " << seed;
    // Totals are taken over the twenty matches because a single match may lack, say, an ace by one
    // side; the checks after the loop ask for one somewhere in the sum.
    for (std::size_t i = 0; i < all.touches.size(); ++i) all.touches[i] += r.tally.touches[i];
    all.rallies += r.tally.rallies;
    all.rotations += r.tally.rotations;
    all.liberoExchanges += r.tally.liberoExchanges;
    all.attacksTouched += r.tally.attacksTouched;
    for (std::size_t side = 0; side < 2; ++side) {
      all.aces[side] += r.tally.aces[side];
      all.blocks[side] += r.tally.blocks[side];
      all.serveFaults[side] += r.tally.serveFaults[side];
      all.attackPoints[side] += r.tally.attackPoints[side];
      all.attackAttempts[side] += r.tally.attackAttempts[side];
    }
    ++matches;
  }
  EXPECT_EQ(matches, 20);
  // The touch counters are indexed by the numeric value of ActionState.
  const auto touches = [&](ActionState s) { return all.touches[static_cast<std::size_t>(s)]; };
  const auto both = [](const std::array<int, 2>& v) { return v[0] + v[1]; };
  EXPECT_GT(touches(ActionState::serve), 0);
  EXPECT_GT(touches(ActionState::bump), 0) << "receptions and digs";
  EXPECT_GT(touches(ActionState::toss), 0) << "sets";
  EXPECT_GT(touches(ActionState::attack), 0) << "attack attempts";
  // Attempts are kept per side and touches per action; the two tallies must agree once the sides
  // are added.
  EXPECT_EQ(both(all.attackAttempts), touches(ActionState::attack)) << "every attack counted as an attempt";
  for (std::size_t side = 0; side < 2; ++side) {
    EXPECT_GT(all.aces[side], 0) << "side " << side + 1;
    EXPECT_GT(all.blocks[side], 0) << "side " << side + 1;
    EXPECT_GT(all.serveFaults[side], 0) << "side " << side + 1;
    EXPECT_GT(all.attackPoints[side], 0) << "side " << side + 1;
  }
  // Neither side digs everything nor nothing: most attacks win the point or
  // are lost, some are played again.
  const int attacks = touches(ActionState::attack);
  // Integer arithmetic: 1000 attacks need between 101 and 599 touched. The product comes before
  // the division below, since 6 / 10 alone would be 0.
  EXPECT_GT(all.attacksTouched, attacks / 10);
  EXPECT_LT(all.attacksTouched, attacks * 6 / 10);
  // Aces and blocks are a part of the points, not most of them.
  EXPECT_LT(both(all.aces), all.rallies / 5);
  EXPECT_LT(both(all.blocks), all.rallies / 5);
  EXPECT_GT(all.rotations, 0) << "side-outs rotate the court";
  EXPECT_GT(all.liberoExchanges, 0);
}

TEST(MatchSimulation, CountersOfAMatchAddUp) {
  SimulationOptions options;
  options.seed = 7;
  options.points = 11;
  options.rallyLimitSeconds = kStuckRally;
  const SimulationResult r = RunSimulation(options);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_NE(r.report.find("Winner: "), std::string::npos);
  EXPECT_NE(r.report.find("Attack attempts"), std::string::npos);
  EXPECT_EQ(SetRuleFault(r), "") << r.report;
}

TEST(MatchSimulation, DecidingSetOfATwentyFivePointMatchGoesToFifteen) {
  // Search a few seeds for a five-set match; the rules check covers the fifth set.
  bool sawFive = false;
  // Ends at the first match that goes the distance, since full matches to 25 are long.
  for (std::uint64_t seed = 1; seed <= 6 && !sawFive; ++seed) {
    SimulationOptions options;
    options.seed = seed;
    options.points = 25;
    options.rallyLimitSeconds = kStuckRally;
    const SimulationResult r = RunSimulation(options);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(SetRuleFault(r), "") << r.report;
    sawFive = r.setScores.size() == 5;
    if (sawFive) {
      // A fifth set may end 15-13 or 17-15 here, while one played to 25 would exceed 17 and fail.
      EXPECT_LE(std::max(r.setScores[4].first, r.setScores[4].second), 17) << r.report;
    }
  }
}

std::string RunBinary(const std::string& args) {
  // Standard error is folded into the output, so the tests can search error messages as well as
  // the report.
  const std::string command = std::string(QUENZA_BINARY) + " " + args + " 2>&1";
  // pclose runs when the pointer leaves scope. If popen fails the pointer is null, the deleter is
  // not called and the result is an empty string.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  std::array<char, 4096> buffer{};
  while (pipe && fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get())) out += buffer.data();
  return out;
}

TEST(MatchSimulation, SameSeedSameOutputByteForByte) {
  // Two separate processes, so nothing kept in memory by the first run can influence the second.
  const std::string a = RunBinary("--headless --simulate --seed 5 --points 5 --sets 3");
  const std::string b = RunBinary("--headless --simulate --seed 5 --points 5 --sets 3");
  // Without this, two runs that failed with the same message would compare equal and pass.
  ASSERT_NE(a.find("Winner: "), std::string::npos) << a;
  EXPECT_EQ(a, b);
  const std::string c = RunBinary("--headless --simulate --seed 6 --points 5 --sets 3");
  EXPECT_NE(a, c) << "another seed plays another match";
}

TEST(MatchSimulation, BadTeamIsAClearError) {
  const std::string out = RunBinary("--headless --simulate --teams 0,999");
  EXPECT_NE(out.find("no such team"), std::string::npos) << out;
}

}  // namespace
}  // namespace game
