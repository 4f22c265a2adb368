// The printed match's side-by-side table: each team's whole name heads its
// column, and every counter ends where its team's name ends.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "scenes/HeadlessMatch.h"

namespace game {
namespace {

// Plays a short headless match for each pair of teams and checks the text report's table by
// character position. A case gives two team numbers and the names they should print. The test
// finds the header by side 2's name, gathers four counter lines and compares their ends with the
// header's. The cases put a long name second, then first, then use two short ones.
struct Pairing {
  const char* label;
  int teamA, teamB;
  const char* nameA;
  const char* nameB;
};

class MatchReportColumns : public ::testing::TestWithParam<Pairing> {};

TEST_P(MatchReportColumns, NamesFitTheirColumns) {
  const Pairing& p = GetParam();
  SimulationOptions options;
  options.seed = 2;
  options.points = 3;
  options.sets = 1;
  options.teamA = p.teamA;
  options.teamB = p.teamB;
  const SimulationResult r = RunSimulation(options);
  ASSERT_TRUE(r.ok) << r.error;
  std::istringstream lines(r.report);
  std::string line, header;
  std::vector<std::string> counters;
  while (std::getline(lines, line)) {
    // Only the first indented line holding side 2's name counts as the header, so an unindented
    // line that mentions the team is passed over.
    if (header.empty() && line.find(p.nameB) != std::string::npos && line.rfind(" ", 0) == 0) header = line;
    for (const char* label : {"Aces ", "Blocks ", "Serve faults ", "Attack attempts "})
      if (line.rfind(label, 0) == 0) counters.push_back(line);
  }
  ASSERT_FALSE(header.empty()) << "no column header with the whole name \"" << p.nameB << "\" in\n"
                               << r.report;
  // One past the last letter of side 1's name. If "Italy" began at position 20, endA would be 25:
  // position 24 of a row must then hold a digit's place, not a blank, and 25 must be blank. For a
  // missing name the value is meaningless, and the next line ends the test before it is used.
  const std::size_t endA = header.find(p.nameA) + std::string(p.nameA).size();
  ASSERT_NE(header.find(p.nameA), std::string::npos) << header;
  // The two names stand apart, side 1's first.
  EXPECT_LT(endA, header.find(p.nameB)) << header;
  ASSERT_EQ(counters.size(), 4u) << r.report;
  for (const std::string& row : counters) {
    // Each number ends under the end of its team's name.
    EXPECT_EQ(row.size(), header.size()) << "\n" << header << "\n" << row;
    EXPECT_NE(row[endA - 1], ' ') << "\n" << header << "\n" << row;
    EXPECT_EQ(row[endA], ' ') << "\n" << header << "\n" << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Teams, MatchReportColumns,
                         ::testing::Values(Pairing{"LongNameSecond", 9, 10, "Poland", "Dominican Republic"},
                                           Pairing{"LongNameFirst", 10, 9, "Dominican Republic", "Poland"},
                                           Pairing{"ShortNames", 1, 11, "Italy", "Thailand"}),
                         [](const auto& param) { return std::string(param.param.label); });

}  // namespace
}  // namespace game
