// `quenza --match` from the command line: the options, and a headless match
// whose serves are started by a touch script on the serve prompt.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {

class CommandLineMatch : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.made()); }
  int Run(const std::string& args) {
    const std::string command = std::string(QUENZA_BINARY) + " --headless --data-dir " + dir_ + " --log " +
                                dir_ + "/quenza.log " + args + " > " + dir_ + "/out.txt 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const std::string& name) const { return testkit::ReadText(dir_ + "/" + name); }
  testkit::TempFolder folder_{"quenza-cli"};
  const std::string dir_ = folder_.path();
};

TEST_F(CommandLineMatch, RefusesATeamThatDoesNotExist) {
  EXPECT_EQ(Run("--match 9,99 --seconds 5"), 2);
  EXPECT_NE(Read("out.txt").find("no such team: 99"), std::string::npos) << Read("out.txt");
}

TEST_F(CommandLineMatch, TwoPlayersOpenTheMatchInEachLayout) {
  for (const char* mode : {"0", "1", "2"}) {
    ASSERT_EQ(Run(std::string("--match 9,10 --two-player ") + mode + " --seconds 8"), 0) << Read("out.txt");
    EXPECT_NE(Read("quenza.log").find("scene loaded: Stage 1"), std::string::npos) << mode;
  }
}

TEST_F(CommandLineMatch, RefusesAnUnknownTwoPlayerLayout) {
  for (const char* mode : {"3", "-1", "x"}) {
    EXPECT_EQ(Run(std::string("--match 9,10 --two-player ") + mode + " --seconds 5"), 2) << mode;
    EXPECT_NE(Read("out.txt").find("--two-player"), std::string::npos) << Read("out.txt");
  }
}

TEST_F(CommandLineMatch, RefusesAnOutOfRangeDifficulty) {
  EXPECT_EQ(Run("--match 9,10 --difficulty 3 --seconds 5"), 2);
}

TEST_F(CommandLineMatch, RefusesAScriptThatDoesNotParseNamingItsLine) {
  std::ofstream(dir_ + "/bad.touch") << "1 tap 360 990\nsoon tap 360 990\n";
  EXPECT_EQ(Run("--match 9,10 --seconds 5 --script " + dir_ + "/bad.touch"), 2);
  EXPECT_NE(Read("out.txt").find("line 2"), std::string::npos) << Read("out.txt");
  EXPECT_EQ(Read("out.txt").find("--headless to run"), std::string::npos) << "not a window problem";
}

TEST_F(CommandLineMatch, ScriptedTapsOnTheServePromptServeAndLetTheComputerServe) {
  // The prompt's buttons sit 350 reference pixels below the middle of the
  // 720 x 1280 screen: the serves at x 210 and 510, the tap control at 360.
  std::ofstream script(dir_ + "/serve.touch");
  // Side 1 serves first: its serve, untimed on the power ring, is lost
  // (after the serve tip, closed with "OK" in the middle of the screen);
  // then side 2's serve waits for the tap control.
  static const char* kTaps[] = {" tap 210 990\n", " tap 360 780\n", " tap 360 990\n"};
  for (int t = 6; t < 60; ++t) script << t << kTaps[t % 3];
  script.close();
  ASSERT_EQ(Run("--match 9,10 --seconds 60 --script " + dir_ + "/serve.touch"), 0) << Read("out.txt");
  const std::string log = Read("quenza.log");
  EXPECT_NE(log.find("scene loaded: Stage 1"), std::string::npos);
  // Side 2's computer serves only when the person taps.
  EXPECT_NE(log.find("P2 ,Adjusted serve"), std::string::npos) << "no computer serve after the taps";
}

TEST_F(CommandLineMatch, WithoutTapsTheComputerWaitsForThePerson) {
  ASSERT_EQ(Run("--match 9,10 --seconds 40"), 0) << Read("out.txt");
  EXPECT_EQ(Read("quenza.log").find("Adjusted serve"), std::string::npos);
}

TEST_F(CommandLineMatch, AutoplayNeedsAPersonsSide) {
  for (const char* args : {"--autoplay --seconds 5", "--match 9,10 --cpu --autoplay --seconds 5",
                           "--match 9,10 --two-player 0 --autoplay --seconds 5"}) {
    EXPECT_EQ(Run(args), 2) << args;
    EXPECT_NE(Read("out.txt").find("--autoplay"), std::string::npos) << args << ": " << Read("out.txt");
  }
}

TEST_F(CommandLineMatch, AutoplayTapsThePersonsControlsAndTheRalliesArePlayed) {
  ASSERT_EQ(Run("--match 9,10 --difficulty 0 --seconds 90 --autoplay --seed 2"), 0) << Read("out.txt");
  const std::string log = Read("quenza.log");
  for (const char* shown :
       {"autoplay: serve prompt shown", "autoplay: power ring shown", "autoplay: target ring shown"})
    EXPECT_NE(log.find(shown), std::string::npos) << shown;
  // Its taps carry the rallies: side 1 scores.
  EXPECT_NE(log.find("P1 Score++"), std::string::npos);
  EXPECT_NE(log.find("autoplay: reception tap"), std::string::npos);
}

}  // namespace
