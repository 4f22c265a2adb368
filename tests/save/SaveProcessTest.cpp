// The real program, run twice on a fresh data folder: the first run creates
// the save folders, the settings file and the progress key; points spent and
// saved in between survive; the second run loads everything back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "data/ContentLoader.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "save/Helper.h"
#include "save/SaveManager.h"
#include "save/SaveTestSupport.h"
#include "support/SaveSession.h"

// POSIX leaves this declaration to the program. The array ends with a null pointer, which is what
// stops the loop in RunGame.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using savetest::SaveEnvironment;
using testkit::TempFolder;

// The content shipped in the source tree, used for the expected squad and for the session that
// this process runs itself.
const std::string kContent = std::string(QUENZA_SOURCE_DIR) + "/content";

struct RunResult {
  // Stays at -1 when the program could not be started or was ended by a signal, so neither can
  // pass for a real exit code, which is 0 to 255.
  int status = -1;
  std::string err;
};

// Runs the program without a shell; the child's environment is ours without
// any save key or content override, plus `extraEnv`.
RunResult RunGame(const std::vector<std::string>& args, const std::string& outDir,
                  const std::vector<std::string>& extraEnv = {}) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    // Finding the text at position 0 means that the entry starts with it. The "=" belongs to the
    // match, so a variable whose name is merely longer is passed on.
    if (entry.rfind("QUENZA_SAVE_KEY=", 0) == 0 || entry.rfind("QUENZA_CONTENT_DIR=", 0) == 0) continue;
    env.push_back(entry);
  }
  // Added after the filter, so a test can still supply a save key or a content folder of its own.
  for (const std::string& e : extraEnv) env.push_back(e);
  // The pointers lead into the strings of env, so they are gathered only once env has stopped
  // growing; a later push_back could move the strings and leave the pointers dangling.
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  std::vector<std::string> argv = {QUENZA_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> argvp;
  for (auto& a : argv) argvp.push_back(a.data());
  // Both arrays must end with a null pointer, since posix_spawn is given no lengths.
  argvp.push_back(nullptr);

  const std::string errFile = outDir + "/stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // The file is emptied for each run, so a test with two runs has to look at the first result
  // before it loses sight of it; the text itself is kept in RunResult.
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  RunResult result;
  // The program is started by its path with no search through PATH, so QUENZA_BINARY has to be a
  // usable path.
  if (posix_spawn(&pid, argvp[0], &actions, nullptr, argvp.data(), envp.data()) == 0) {
    int status = 0;
    // Waiting also makes sure that the child has finished writing before its error text is read.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  result.err = savetest::ReadText(errFile);
  return result;
}

// What the first start must leave in the squad: team 0's roster in order,
// then every other player qualified for the user's team, in player order.
std::vector<int> ExpectedSquadOfShippedContent() {
  // The content path is shared by the whole process, so it is remembered here and put back right
  // after loading, ahead of the early return.
  const std::string saved = engine::DataFolder::contentPath();
  engine::DataFolder::SetContentPath(kContent);
  const auto teams = game::LoadAllTeams();
  const auto players = game::LoadAllPlayers();
  engine::DataFolder::SetContentPath(saved);
  std::vector<int> ids;
  // Without a team 0 or its roster the result is empty, so a caller has to rule out an empty list
  // before trusting a match.
  if (teams.empty() || !teams[0] || !teams[0]->TeamMates) return ids;
  ids = *teams[0]->TeamMates;
  // The limit is the number of teams, inclusive: with 8 teams a player at level 8 joins and one at
  // level 9 does not. The search covers IDs already added, so nobody is listed twice.
  for (const auto& p : players)
    if (p && p->Qualified_LV_MyTeam <= static_cast<int>(teams.size()) &&
        std::find(ids.begin(), ids.end(), p->ID) == ids.end())
      ids.push_back(p->ID);
  return ids;
}

// Opens the store in the given folder directly, so it sees what another process left there. The
// private key must already be the one that process used, or decoding throws.
std::shared_ptr<game::SaveState> StoredState(const std::string& dataDir) {
  engine::PreferenceStore store(dataDir + "/prefs.sqlite3");
  return game::Helper::XmlDeserializeFromBytes(game::Helper::Convert_XMLToByte(store.GetString("save")));
}

// Keeps the squad's order, so comparing two of these lists checks the order as well as the
// members.
std::vector<int> Ids(const game::SaveState& s) {
  std::vector<int> ids;
  for (const auto& p : s.MyTeam) ids.push_back(p->ID);
  return ids;
}

TEST(SaveProcess, TwoRunsCreateThenLoadAndSpentPointsSurvive) {
  TempFolder dir("quenza-process");
  const std::string data = dir.path() + "/data";  // does not exist yet
  const std::vector<std::string> args = {"--headless", "--seconds", "4", "--data-dir", data};
  const std::string log = data + "/quenza.log";

  const RunResult first = RunGame(args, dir.path());
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_TRUE(fs::is_directory(data + "/SaveData"));
  EXPECT_TRUE(fs::is_directory(data + "/SaveData/GameData"));
  const std::string settings = data + "/SaveData/GameData/Gamedata_1.quenza";
  ASSERT_TRUE(fs::is_regular_file(settings));
  // The length is given because the text starts with a zero byte; without it the string would end
  // there and be empty.
  EXPECT_EQ(
      savetest::ReadText(settings).substr(0, 22),
      std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00",
                  22));
  // RunGame removes any save key from the child's environment and none was supplied, so the child
  // used the default key and this process needs the same one to decode.
  game::Helper::SetPrivateKey(game::Helper::kDefaultPrivateKey);
  const auto afterFirst = StoredState(data);
  const std::vector<int> expected = ExpectedSquadOfShippedContent();
  // An empty expectation could match an empty squad and prove nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Ids(*afterFirst), expected);
  EXPECT_EQ(afterFirst->Point, 1000);
  {
    const std::string text = savetest::ReadText(log);
    EXPECT_EQ(SaveEnvironment::Count(text, "No save gamedata file found, creating a new save file"), 1)
        << text;
    EXPECT_EQ(SaveEnvironment::Count(text, "loaded settings from"), 0) << text;
  }

  // Spend and save as the shop does, in this process, on the same folder.
  {
    // The folders are settings of the whole process, so they are remembered before being pointed
    // at the child's data.
    const std::string savedData = engine::DataFolder::persistentDataPath();
    const std::string savedContent = engine::DataFolder::contentPath();
    engine::DataFolder::SetPersistentDataPath(data);
    engine::DataFolder::SetContentPath(kContent);
    game::ClearSharedRecords();
    {
      testkit::SaveSession s;
      // This session starts from what the child stored, so the two processes have to agree on the
      // key and on the format.
      ASSERT_EQ(s.save->State().Point, 1000);
      ASSERT_TRUE(s.save->BuyItem(0, 250));
      // BuyItem only changes the live balance; without this save the second run would still find
      // 1000.
      ASSERT_TRUE(s.save->Save_State());
    }
    // The session has already ended with its block. The records it loaded are dropped before the
    // folders go back, so no later test meets them.
    game::ClearSharedRecords();
    engine::DataFolder::SetPersistentDataPath(savedData);
    engine::DataFolder::SetContentPath(savedContent);
  }

  const RunResult second = RunGame(args, dir.path());
  ASSERT_EQ(second.status, 0) << second.err;
  const auto afterSecond = StoredState(data);
  // The second run must carry the 750 over, neither starting afresh at 1000 nor spending again.
  EXPECT_EQ(afterSecond->Point, 750);
  EXPECT_EQ(Ids(*afterSecond), expected);
  // The log has lines from both runs, so a first-start message counted once means that the second
  // run did not add another.
  const std::string text = savetest::ReadText(log);
  EXPECT_EQ(SaveEnvironment::Count(text, "No save gamedata file found"), 1) << text;  // first run only
  EXPECT_EQ(SaveEnvironment::Count(text, "loaded settings from " + settings), 1) << text;
  EXPECT_EQ(SaveEnvironment::Count(text, "loaded progress"), 1) << text;  // second run only
  EXPECT_NE(text.find("750 points"), std::string::npos) << text;
  EXPECT_EQ(text.find(game::Helper::kDefaultPrivateKey), std::string::npos);
  // Later tests share this process, so the key set above must not stay behind.
  game::Helper::ResetPrivateKey();
}

TEST(SaveProcess, KeyFromTheEnvironmentIsUsedAndNeverLogged) {
  TempFolder dir("quenza-process");
  const std::string data = dir.path() + "/data";
  const std::string key = "env-supplied-save-key-1234";
  const RunResult run =
      RunGame({"--headless", "--frames", "3", "--data-dir", data}, dir.path(), {"QUENZA_SAVE_KEY=" + key});
  ASSERT_EQ(run.status, 0) << run.err;
  // The child's record can be read here only with the key the child was given.
  game::Helper::SetPrivateKey(key);
  EXPECT_EQ(Ids(*StoredState(data)), ExpectedSquadOfShippedContent());
  game::Helper::SetPrivateKey(game::Helper::kDefaultPrivateKey);
  // Decoding with the default key has to fail. If it worked, the child would have ignored the key
  // from its environment.
  EXPECT_ANY_THROW(StoredState(data));
  game::Helper::ResetPrivateKey();
  const std::string text = savetest::ReadText(data + "/quenza.log");
  EXPECT_EQ(text.find(key), std::string::npos);
  // The key must be absent from standard error too, not just from the log file.
  EXPECT_EQ(run.err.find(key), std::string::npos);
}

TEST(SaveProcess, BrokenContentExitsNonZeroNamingTheFile) {
  TempFolder dir("quenza-process");
  const std::string content = dir.path() + "/content";
  // A complete and valid content folder comes first, so the one file damaged next is the only
  // reason for the run to fail.
  savetest::TestContent::Write(content);
  // The surname has no value, which is not valid JSON.
  savetest::WriteText(content + "/PlayerData/Player_6.json", "{\"ID\":6, \"Surname\": }");
  const std::string data = dir.path() + "/data";
  const RunResult run = RunGame({"--headless", "--frames", "3", "--data-dir", data}, dir.path(),
                                {"QUENZA_CONTENT_DIR=" + content});
  // Broken content ends with 1, while a bad command line ends with 2, so the two can be told
  // apart.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Broken content"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(content + "/PlayerData/Player_6.json"), std::string::npos) << run.err;
  // The content has to be checked before any save folder is made, so a failed start leaves no
  // half-made save behind.
  EXPECT_FALSE(fs::exists(data + "/SaveData"));
}

TEST(SaveProcess, ADamagedPreferenceStoreIsKeptAsideAndThePlayerToldOnStandardError) {
  TempFolder dir("quenza-process");
  const std::string data = dir.path() + "/data";
  const std::string junk = "not an SQLite database";
  // Written before the first run, so the game meets a store that it cannot open as a database.
  savetest::WriteText(data + "/prefs.sqlite3", junk);
  const RunResult run = RunGame({"--headless", "--frames", "3", "--data-dir", data}, dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("Saved progress could not be read"), std::string::npos) << run.err;
  // Only the start of the kept file's name is known here, so the folder is searched. The counter
  // proves that exactly one copy was made; without it, finding none would pass.
  int asides = 0;
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().filename().string().rfind("prefs.sqlite3.unreadable-", 0) == 0) {
      ++asides;
      EXPECT_EQ(savetest::ReadText(entry.path().string()), junk);
      // The player has to be told the full path, so that the old file can be found.
      EXPECT_NE(run.err.find(entry.path().string()), std::string::npos) << run.err;
    }
  EXPECT_EQ(asides, 1);
  game::Helper::SetPrivateKey(game::Helper::kDefaultPrivateKey);
  EXPECT_EQ(StoredState(data)->Point, 1000) << "the fresh store holds the new game";
  game::Helper::ResetPrivateKey();
}

TEST(SaveProcess, DamagedSettingsFileKeepsThePointsAcrossRuns) {
  TempFolder dir("quenza-process");
  const std::string data = dir.path() + "/data";
  const std::vector<std::string> args = {"--headless", "--frames", "3", "--data-dir", data};
  ASSERT_EQ(RunGame(args, dir.path()).status, 0);
  {
    // 4321 points, as a shop would have left them.
    game::Helper::SetPrivateKey(game::Helper::kDefaultPrivateKey);
    // StoredState closes its own store when it returns, before the one below opens the same file;
    // that one closes with this block, before the next run.
    auto state = StoredState(data);
    state->Point = 4321;
    engine::PreferenceStore store(data + "/prefs.sqlite3");
    ASSERT_TRUE(store.SetString(
        "save", game::Helper::Convert_ByteToXML(game::Helper::XmlSerializeToByte(state.get()))));
  }
  const std::string settings = data + "/SaveData/GameData/Gamedata_1.quenza";
  std::string bytes = savetest::ReadText(settings);
  // Dropping one byte leaves a file that is cut short but otherwise as the game wrote it.
  bytes.pop_back();
  savetest::WriteText(settings, bytes);
  const RunResult run = RunGame(args, dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  // The settings and the progress are separate records, so damage to one must not send the points
  // back to 1000.
  EXPECT_EQ(StoredState(data)->Point, 4321);
  game::Helper::ResetPrivateKey();
}

// One command line and the exit code it should give: 0 when the options are accepted, 2 when they
// are refused.
struct UsageCase {
  std::string name;
  std::vector<std::string> args;
  int status;
};

// GoogleTest finds this by its name and argument type, and then reports a failing case by its name
// and not as raw bytes.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CommandLine, ChecksItsNumbersAndNames) {
  TempFolder dir("quenza-cli");
  const UsageCase& c = GetParam();
  // The parameter is shared and constant, so the extra options go onto a copy.
  std::vector<std::string> args = c.args;
  // Runs that pass the checks stay short and in their own folder.
  if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) {
    args.push_back("--data-dir");
    args.push_back(dir.path() + "/data");
  }
  // An option under test is never given twice. SecondsFine has no frame count, so it runs with
  // both "--seconds 0.05" and "--frames 2"; the simulation cases are left without one.
  if (std::find(args.begin(), args.end(), "--frames") == args.end() &&
      std::find(args.begin(), args.end(), "--simulate") == args.end()) {
    args.push_back("--frames");
    args.push_back("2");
  }
  const RunResult run = RunGame(args, dir.path());
  EXPECT_EQ(run.status, c.status) << run.err;
  if (c.status == 2) {
    EXPECT_NE(run.err.find("quenza: "), std::string::npos) << run.err;
    // Counts line ends, so at most three lines of complaint are accepted.
    EXPECT_LE(std::count(run.err.begin(), run.err.end(), '\n'), 3) << "a short message, not the whole help";
  }
}

// Builds the refused and accepted command lines. The accepted seed, 18446744073709551615, is 2^64
// - 1, the largest value of an unsigned 64-bit number, and the refused one lies beyond it.
// Likewise 1e400 is more than a double can hold.
std::vector<UsageCase> UsageCases() {
  std::vector<UsageCase> cases = {
      {"SecondsNan", {"--headless", "--seconds", "nan"}, 2},
      {"SecondsInf", {"--headless", "--seconds", "inf"}, 2},
      {"SecondsNegative", {"--headless", "--seconds", "-1"}, 2},
      {"SecondsHuge", {"--headless", "--seconds", "1e400"}, 2},
      {"SecondsText", {"--headless", "--seconds", "soon"}, 2},
      {"SecondsFine", {"--headless", "--seconds", "0.05"}, 0},
      {"SeedNegative", {"--headless", "--seed", "-1"}, 2},
      {"SeedTooBig", {"--headless", "--seed", "99999999999999999999999"}, 2},
      {"SeedFine", {"--headless", "--seed", "18446744073709551615"}, 0},
      {"FramesNegative", {"--headless", "--frames", "-5"}, 2},
      {"FramesTooBig", {"--headless", "--frames", "99999999999999999999"}, 2},
      {"FramesFraction", {"--headless", "--frames", "2.5"}, 2},
      {"DataDirEmpty", {"--headless", "--data-dir", ""}, 2},
      {"LogEmpty", {"--headless", "--log", ""}, 2},
      {"SpeedNan", {"--headless", "--speed", "nan"}, 2},
      {"SpeedZero", {"--headless", "--speed", "0"}, 2},
  };
  // Even counts, negative numbers, fractions and words are refused as a number of sets.
  for (const char* sets : {"0", "2", "4", "6", "8", "10", "-1", "3.5", "five"})
    cases.push_back(
        {"Sets_" + std::string(sets), {"--headless", "--simulate", "--points", "3", "--sets", sets}, 2});
  // The odd counts from 1 to 9 are accepted. Three points a set keep these full simulations short.
  for (const char* sets : {"1", "3", "5", "7", "9"})
    cases.push_back(
        {"Sets_" + std::string(sets), {"--headless", "--simulate", "--points", "3", "--sets", sets}, 0});
  return cases;
}

// GoogleTest allows no signs or dots in a case name, so they are replaced: "Sets_-1" becomes
// "Sets_Minus1" and "Sets_3.5" becomes "Sets_3_5". The results must stay different from each
// other, because duplicate names are refused.
std::string CaseName(const ::testing::TestParamInfo<UsageCase>& info) {
  std::string name;
  for (char ch : info.param.name) {
    if (ch == '-')
      name += "Minus";
    else
      name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  }
  return name;
}

// CaseName supplies the last part of each test's name, so a single command line can be picked with
// a filter.
INSTANTIATE_TEST_SUITE_P(Options, CommandLine, ::testing::ValuesIn(UsageCases()), CaseName);

}  // namespace
