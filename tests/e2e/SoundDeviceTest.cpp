// With no sound card the sound libraries have a lot to say; it goes to the
// log, and the player reads one line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e/E2eSupport.h"

namespace {

TEST(SoundDevice, TheLibrariesTalkToTheLogAndThePlayerReadsOneLine) {
  // ALSA alone: on a machine with no card it fails, loudly.
  ::setenv("ALSOFT_DRIVERS", "alsa", 1);
  const e2e::Run run = e2e::Quenza("--frames 20", "sound-device");
  ::unsetenv("ALSOFT_DRIVERS");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("AL lib:"), std::string::npos) << run.output;
  const std::string log = run.Log();
  if (log.find("sound: no sound device") == std::string::npos)
    GTEST_SKIP() << "this machine has a sound card";
  EXPECT_EQ(e2e::Count(run.output, "quenza: no sound device; the game plays silently"), 1) << run.output;
  EXPECT_EQ(e2e::Count(run.output, "\n"), 1) << "one line, nothing else: " << run.output;
}

}  // namespace
