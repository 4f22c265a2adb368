/*
 * Builds the printed text of a match from the score, the statistics and the shared data list.
 * MatchReport writes the sets, the winner and the team table, then calls PlayerLines once a side;
 * the helpers turn IDs into names and measure column widths. Nothing is stored between calls, and
 * RallyLengthLines formats the simulation's tally on its own.
 */
#include "shell/MatchReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "data/DataEnums.h"
#include "data/DataList.h"
#include "match/GameScoreManager.h"
#include "match/Game_Statistics.h"
#include "team/SpawnPlayer.h"

namespace game {
namespace {

// A team ID outside the list, or one with an empty slot, still gets a name: -1 reads "team -1".
std::string TeamName(const DataList& data, int team) {
  if (team < 0 || team >= static_cast<int>(data.TeamData.size()) ||
      !data.TeamData[static_cast<std::size_t>(team)])
    return "team " + std::to_string(team);
  return data.TeamData[static_cast<std::size_t>(team)]->TeamName;
}

// Characters, not bytes: a name in UTF-8 takes one column a character.
std::size_t TeamColumnWidth(const std::string& name) {
  std::size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted: é is C3 A9, of which only
  // C3 counts, giving 1.
  for (const char c : name) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

void PlayerLines(std::string& out, const DataList& data, const Game_Statistics& stats, bool p1, int team) {
  const SpawnPlayer* spawner = SpawnPlayer::Instance;
  // Without a spawner the roster is empty, so only the two heading lines are written.
  std::vector<int> roster = spawner ? spawner->RosterIDs(team) : std::vector<int>{};
  out += fmt::format("{} players\n", TeamName(data, team));
  out += fmt::format("  {:<4} {:<22} {:>6} {:>9} {:>6} {:>7}\n", "role", "name", "points", "att/try",
                     "blocks", "ace/srv");
  // The place in the roster is also the line-up number the statistics are asked for, so the
  // roster's order must match theirs; places from kLineUps on are left out.
  for (std::size_t k = 0; k < roster.size() && k < static_cast<std::size_t>(Game_Statistics::kLineUps); ++k) {
    const int id = roster[k];
    // The role stays "?" when the ID has no player data.
    std::string role = "?";
    if (id >= 0 && id < static_cast<int>(data.PlayerData.size()) &&
        data.PlayerData[static_cast<std::size_t>(id)])
      role = std::string(EnumName(data.PlayerData[static_cast<std::size_t>(id)]->Role));
    const std::string name = spawner ? spawner->ShownName(id) : std::to_string(id);
    const int lineUp = static_cast<int>(k);
    const auto col = [&](int c) { return stats.Individual(p1, lineUp, c, Game_Statistics::kWholeMatch); };
    out += fmt::format(
        "  {:<4} {:<22} {:>6} {:>9} {:>6} {:>7}\n", role, name, col(Game_Statistics::kPointsWon),
        fmt::format("{}/{}", col(Game_Statistics::kAttackPoints), col(Game_Statistics::kAttackAttempts)),
        col(Game_Statistics::kBlockPoints),
        fmt::format("{}/{}", col(Game_Statistics::kAces), col(Game_Statistics::kServes)));
  }
}

}  // namespace

std::string MatchReport(const GameScoreManager& score, const Game_Statistics& stats) {
  const DataList* data = DataList::Instance;
  if (!data || !data->gameData) return "no game data\n";
  const GameData& gd = *data->gameData;
  const std::string a = TeamName(*data, gd.P1_Team);
  const std::string b = TeamName(*data, gd.P2_Team);
  std::string out;
  out += fmt::format("{} against {}\n", a, b);
  // Each played set was won by one side, so 2 and 1 make three lines.
  const int played = score.P1Set + score.P2Set;
  for (int s = 0; s < played && s < static_cast<int>(score.P1_scores.size()); ++s)
    out += fmt::format("Set {}: {}-{}\n", s + 1, score.P1_scores[static_cast<std::size_t>(s)],
                       score.P2_scores[static_cast<std::size_t>(s)]);
  out += fmt::format("Sets: {}-{}\n", score.P1Set, score.P2Set);
  out += fmt::format("Winner: {}\n", score.P1Set > score.P2Set ? a : b);
  // Each team's column is as wide as its whole name, eight at the least.
  const std::string headA = gd.P1_Team >= 0 ? a : "P1";
  const std::size_t width = std::max({std::size_t{8}, TeamColumnWidth(headA), TeamColumnWidth(b)});
  // The nested braces take the width from the argument after the value: names of 6 and 11
  // characters give 11 for both columns.
  out += fmt::format("{:<20} {:>{}} {:>{}}\n", "", headA, width, b, width);
  const auto row = [&out, width](const char* label, int p1, int p2) {
    out += fmt::format("{:<20} {:>{}} {:>{}}\n", label, p1, width, p2, width);
  };
  row("Aces", stats.ACES_P1, stats.ACES_P2);
  row("Blocks", stats.BLOCKS_P1, stats.BLOCKS_P2);
  row("Serve faults", stats.FAULTS_P1, stats.FAULTS_P2);
  row("Perfect receptions", stats.PERFECT_RECEPTIONS_P1, stats.PERFECT_RECEPTIONS_P2);
  row("Attack points", stats.ATTACKS_P1, stats.ATTACKS_P2);
  row("Attack attempts", stats.ATTEMPTS_P1, stats.ATTEMPTS_P2);
  PlayerLines(out, *data, stats, true, gd.P1_Team);
  PlayerLines(out, *data, stats, false, gd.P2_Team);
  return out;
}

std::string RallyLengthLines(const SimulationTally& tally) {
  return fmt::format("Longest rally: {:.1f} s\nRallies over 30 s: {}\nRallies over 60 s: {}\n",
                     tally.longestRally, tally.ralliesOver30s, tally.ralliesOver60s);
}

}  // namespace game
