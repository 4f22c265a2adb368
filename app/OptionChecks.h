#pragma once
// The checks the command line's values pass before anything starts: each
// refuses with a short message, and the program exits 2 with it.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace app {

// A number that is finite and within [lo, hi]: "nan", "inf" and "1e999" are refused.
CLI::Validator FiniteRange(double lo, double hi);
// A whole number from 0 to `max`, no sign: "-1" is not a seed, and a count
// beyond `max` is refused rather than cut down.
CLI::Validator WholeNumberUpTo(unsigned long long max);
// Any text but "".
CLI::Validator NotEmpty();
// One of the words in `names`, the list in the message otherwise.
CLI::Validator OneOf(std::vector<std::string> names);
// An option of two team IDs, "A,B": whole numbers, signed, so that the range
// check can name the range for "-1"; "1,,2", "1" and "1,2,3" are refused.
CLI::Option* AddTeamPair(CLI::App& cli, const std::string& name, std::vector<int>& teams,
                         const std::string& description);
// A file to write whose folder exists: the program makes no folders the
// user named.
CLI::Validator InExistingFolder();

// "" when `path`'s folder exists, else the message InExistingFolder gives.
std::string FolderMissing(const std::string& path);
// "" when each team ID is 0 to teamCount - 1, else which is not, with the range.
std::string TeamsOutOfRange(const std::vector<int>& teams, int teamCount);

}  // namespace app
