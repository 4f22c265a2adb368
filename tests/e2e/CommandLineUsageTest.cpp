// Command lines a new user types, right and wrong: each refused one exits 2
// (or 1 for what only running finds) with a short message naming the option,
// and makes no folder the user did not have.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/E2eSupport.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {

// `env` goes before the program ("env -u SDL_VIDEODRIVER"); "{dir}" in
// `args` is the test's own folder, and its data/ the data folder.
e2e::Run Quenza(const std::string& env, std::string args, const std::string& dir) {
  for (std::size_t at = args.find("{dir}"); at != std::string::npos; at = args.find("{dir}"))
    args.replace(at, 5, dir);
  e2e::Run ran;
  ran.dataDir = dir + "/data";
  ran.output = testkit::Execute(
      env + " " + QUENZA_BINARY + " " + args + " --data-dir " + ran.dataDir.string() + " 2>&1", &ran.status);
  return ran;
}

struct Case {
  const char* name;
  const char* args;
  int status;
  const char* says;  // the start of the message after "quenza: "; "" for none
};

class CommandLineUsage : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineUsage, ExitsWithItsStatusAndSaysWhy) {
  testkit::TempFolder folder("quenza-usage");
  ASSERT_TRUE(folder.made());
  const Case& c = GetParam();
  const e2e::Run ran = Quenza("", c.args, folder.path());
  EXPECT_EQ(ran.status, c.status) << c.args << "\n" << ran.output;
  if (*c.says) {
    EXPECT_NE(ran.output.find(std::string("quenza: ") + c.says), std::string::npos) << c.args << "\n"
                                                                                    << ran.output;
  }
  if (c.status == 2) {
    // A usage message is two short lines, whatever the value was.
    EXPECT_LT(ran.output.size(), 200u) << ran.output;
    EXPECT_NE(ran.output.find("Run quenza --help"), std::string::npos) << ran.output;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "none")) << "a folder was made for " << c.args;
}

const Case kCases[] = {
    // Values that are no values.
    {"AfterNan", "--screenshot {dir}/a.png --after nan", 2, "--after: not a finite number: nan"},
    {"AfterHuge", "--screenshot {dir}/a.png --after 1e10", 2,
     "--after: out of range: 1e10 (allowed 0 to 1e+09)"},
    {"AfterNegative", "--screenshot {dir}/a.png --after -1", 2, "--after: out of range"},
    {"RenderScaleNan", "--headless --frames 1 --render-scale nan", 2, "--render-scale: not a finite number"},
    {"RenderScaleSmall", "--headless --frames 1 --render-scale 0.1", 2, "--render-scale: out of range"},
    {"MsaaEmpty", "--headless --frames 1 --msaa ''", 2, "--msaa: \"\" is none of \"0\", \"2\", \"4\""},
    {"MsaaThree", "--headless --frames 1 --msaa 3", 2, "--msaa: \"3\" is none of"},
    {"SceneEmpty", "--headless --frames 1 --scene ''", 2, "--scene: \"\" is none of"},
    {"SceneUnknown", "--headless --frames 1 --scene foo", 2, "--scene: \"foo\" is none of \"StartupScene\""},
    {"ScreenshotEmpty", "--screenshot ''", 2, "--screenshot: must not be empty"},
    // Team IDs, checked against the content before anything starts.
    {"TeamsWithAGap", "--simulate --teams 1,,2", 2, "--teams: wants two team IDs, as A,B, not 1,,2"},
    {"TeamsThree", "--simulate --teams 1,2,3", 2, "--teams: wants two team IDs"},
    {"TeamsNegative", "--simulate --teams -1,2", 2, "--teams: no such team: -1 (teams are 0 to 20)"},
    {"TeamsPastTheLast", "--simulate --teams 99,1", 2, "--teams: no such team: 99 (teams are 0 to 20)"},
    {"MatchNegativeWindowed", "--match -1,2 --cpu", 2, "--match: no such team: -1 (teams are 0 to 20)"},
    {"MatchBadHeadless", "--headless --match 9,99 --cpu", 2, "--match: no such team: 99"},
    {"MatchNotANumber", "--headless --match 9,x", 2, "--match: wants two team IDs"},
    // Options that mean something only beside another.
    {"CpuWithoutMatch", "--headless --cpu", 2, "--cpu requires --match"},
    {"TwoPlayerWithoutMatch", "--headless --two-player 0", 2, "--two-player requires --match"},
    {"SpikePanelWithoutMatch", "--headless --spike-panel", 2, "--spike-panel requires --match"},
    {"DifficultyWithoutMatch", "--headless --difficulty 1", 2, "--difficulty requires --match"},
    {"AssistWithoutMatch", "--headless --defend-assist", 2, "--defend-assist requires --match"},
    {"PointsWithoutMatch", "--headless --points 5", 2, "--points is for --match or --simulate"},
    {"SetsWithoutMatch", "--headless --sets 3", 2, "--sets is for --match or --simulate"},
    {"TeamsWithoutSimulate", "--headless --teams 1,2", 2, "--teams requires --simulate"},
    {"SimulateWithMatch", "--simulate --match 1,2", 2, "--simulate excludes --match"},
    {"TwoPlayerAndCpu", "--headless --match 9,10 --two-player 0 --cpu", 2, ""},
    {"DrawEveryWithoutFixedFrames", "--frames 3 --draw-every 4", 2, "--draw-every requires --fixed-frames"},
    {"DrawEveryZero", "--frames 3 --fixed-frames --draw-every 0", 2, "--draw-every: Value 0 not in range"},
    {"RecordWithoutAFolder", "--record {dir}/none", 2, "--record: Directory does not exist"},
    {"RecordFromWithoutRecord", "--frames 3 --record-from 2", 2, "--record-from requires --record"},
    // Files the user names: written where named, or refused; no folder made.
    {"LogInNoFolder", "--headless --frames 1 --log {dir}/none/deeper/q.log", 2, "--log: no folder "},
    {"ScreenshotInNoFolder", "--screenshot {dir}/none/a.png", 2, "--screenshot: no folder"},
    {"ScreenshotOnAFullDisk", "--screenshot /dev/full", 1, "/dev/full: cannot write the picture"},
    // What stays allowed.
    {"LogInTheDataFolder", "--headless --frames 2 --log {dir}/data/other.log", 0, ""},
    {"LogInAFolderThatExists", "--headless --frames 2 --log {dir}/q.log --scene sceneMainMenu", 0, ""},
    {"SimulateWithTeams", "--simulate --teams 1,2 --points 1 --sets 1", 0, ""},
    {"WindowWithEveryValue", "--frames 3 --render-scale 0.5 --msaa 2 --mute", 0, ""},
    {"DrawEveryWithFixedFrames", "--frames 9 --fixed-frames --draw-every 4 --mute", 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineUsage, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           return std::string(param.param.name);
                         });

TEST(CommandLineUsageMessages, AMissingFolderIsNamed) {
  testkit::TempFolder folder("quenza-usage");
  ASSERT_TRUE(folder.made());
  const e2e::Run ran = Quenza("", "--headless --frames 1 --log {dir}/none/q.log", folder.path());
  EXPECT_NE(ran.output.find("no folder " + folder.path() + "/none to write"), std::string::npos)
      << ran.output;
}

// docs/touch-controls.md: the computer on both sides, without a window,
// plays the match to its end and prints it as --simulate does.
TEST(CommandLineUsageMatch, AHeadlessComputerMatchIsPlayedToTheEnd) {
  testkit::TempFolder folder("quenza-usage");
  ASSERT_TRUE(folder.made());
  const e2e::Run ran =
      Quenza("", "--headless --match 9,10 --cpu --points 2 --sets 1 --seed 3", folder.path());
  ASSERT_EQ(ran.status, 0) << ran.output;
  EXPECT_NE(ran.output.find("Set 1: "), std::string::npos) << ran.output;
  EXPECT_NE(ran.output.find("Longest rally"), std::string::npos) << ran.output;
  EXPECT_NE(testkit::ReadText(folder / "data/quenza.log").find("scene loaded: Stage 1"), std::string::npos);
}

// The README: with no display the game says so and exits 1; a driver asked
// for by name still draws without one.
TEST(CommandLineUsageDisplay, NoDisplayIsSaidAndExitsOne) {
  testkit::TempFolder folder("quenza-usage");
  ASSERT_TRUE(folder.made());
  const e2e::Run none =
      Quenza("env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY", "--frames 3 --mute", folder.path());
  EXPECT_EQ(none.status, 1) << none.output;
  EXPECT_NE(none.output.find("quenza: no display to open a window on"), std::string::npos) << none.output;
  const e2e::Run asked = Quenza("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen",
                                "--frames 3 --mute", folder.path());
  EXPECT_EQ(asked.status, 0) << asked.output;
}

}  // namespace
