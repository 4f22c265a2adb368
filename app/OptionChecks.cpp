/*
 * Checks for command-line values in the form the CLI library expects: an empty string accepts the
 * text, anything else is the message that refuses it. The number checks want the whole text to be
 * a number before they look at the limits. A team pair goes through one parser twice, first to
 * check it and then to store it. Whether those teams exist is tested apart from that, since it
 * needs the number of teams.
 */
#include "OptionChecks.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <utility>

namespace app {

CLI::Validator FiniteRange(double lo, double hi) {
  // Limits as people write them: "1e+09", not a row of digits.
  const auto shown = [](double v) {
    std::ostringstream out;
    out << v;
    return out.str();
  };
  return CLI::Validator(
      [lo, hi, shown](std::string& text) -> std::string {
        std::size_t used = 0;
        double value = 0;
        try {
          // Throws both for text that is no number and for one too large for a double. used gets
          // the characters read, so "1.5x" stops at 3 of 4 and is refused below.
          value = std::stod(text, &used);
        } catch (const std::exception&) {
          return "not a number: " + text;
        }
        // stod also accepts "inf" and "nan". A NaN has to go here, because both comparisons with
        // the limits would be false for it and let it pass.
        if (used != text.size() || !std::isfinite(value)) return "not a finite number: " + text;
        if (value < lo || value > hi)
          return "out of range: " + text + " (allowed " + shown(lo) + " to " + shown(hi) + ")";
        return {};
      },
      "FINITE", "finite number");
}

CLI::Validator WholeNumberUpTo(unsigned long long max) {
  return CLI::Validator(
      [max](std::string& text) -> std::string {
        unsigned long long value = 0;
        const char* end = text.data() + text.size();
        // Takes neither a sign nor leading blanks for an unsigned value, so "-1" and " 5" are
        // refused. For digits that overflow, ptr still moves past them all, so they get the range
        // message and not the one for bad text.
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (text.empty() || ec == std::errc::invalid_argument || ptr != end)
          return "not a whole number of 0 or more: " + text;
        if (ec == std::errc::result_out_of_range || value > max)
          return "out of range: " + text + " (allowed 0 to " + std::to_string(max) + ")";
        return {};
      },
      "UINT", "whole number");
}

CLI::Validator NotEmpty() {
  return CLI::Validator(
      [](std::string& text) -> std::string { return text.empty() ? "must not be empty" : std::string(); },
      "TEXT", "not empty");
}

CLI::Validator OneOf(std::vector<std::string> names) {
  // Put together before names is moved into the check, because both the message and the
  // description need it.
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
  return CLI::Validator(
      [names = std::move(names), list](std::string& text) -> std::string {
        // The match is exact, upper and lower case included.
        for (const std::string& name : names)
          if (text == name) return {};
        return "\"" + text + "\" is none of " + list;
      },
      "NAME", "one of " + list);
}

namespace {

// "A,B" -> {A, B}; the message for anything else.
std::string ReadTeamPair(const std::string& text, std::vector<int>* teams) {
  // Collected apart, so the caller's teams are written only when the whole text is right; a null
  // teams just checks.
  std::vector<int> read;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = text.find(',', from);
    // For "3,7" this cuts out "3", then starts again at 2 and takes "7" to the end. "3," leaves an
    // empty second ID, which is refused.
    const std::string id = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    int value = 0;
    // A minus sign is read as part of the number, so "-1,2" passes here and is left to
    // TeamsOutOfRange.
    const auto [ptr, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    if (id.empty() || ec != std::errc() || ptr != id.data() + id.size())
      return "wants two team IDs, as A,B, not " + text;
    read.push_back(value);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  if (read.size() != 2) return "wants two team IDs, as A,B, not " + text;
  if (teams) *teams = std::move(read);
  return {};
}

}  // namespace

CLI::Option* AddTeamPair(CLI::App& cli, const std::string& name, std::vector<int>& teams,
                         const std::string& description) {
  // The message can be ignored while storing, since the check has already run on the same text.
  // teams is held by reference and must outlive the parsing.
  return cli
      .add_option_function<std::string>(
          name, [&teams](const std::string& text) { ReadTeamPair(text, &teams); }, description)
      ->type_name("A,B")
      ->check([](const std::string& text) { return ReadTeamPair(text, nullptr); });
}

std::string FolderMissing(const std::string& path) {
  if (path.empty()) return "must not be empty";
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  // A bare name such as "out.png" has no folder part and means the current directory, so it
  // passes. With ec, a folder that cannot be examined counts as missing instead of throwing.
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return {};
  return "no folder " + folder.string() + " to write " + path + " in";
}

CLI::Validator InExistingFolder() {
  return CLI::Validator([](std::string& text) { return FolderMissing(text); }, "FILE", "file in a folder");
}

// Gives the message for the first ID outside the range, or an empty string when none is, which
// includes an empty list.
std::string TeamsOutOfRange(const std::vector<int>& teams, int teamCount) {
  for (int team : teams)
    if (team < 0 || team >= teamCount)
      return "no such team: " + std::to_string(team) + " (teams are 0 to " + std::to_string(teamCount - 1) +
             ")";
  return {};
}

}  // namespace app
