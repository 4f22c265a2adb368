// The game heard as a player hears it: the real program in a window, its
// sound device replaced by OpenAL Soft's wave writer (through ALSOFT_CONF),
// and the recording measured. The wave writer runs at the pace of real time
// whatever the frame rate, so the game's log (which names every clip as it
// starts, with the wall-clock time) places each sound in the recording.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/SoundRecording.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {

namespace fs = std::filesystem;

// "[2026-12-24 16:05:09.022] [info] ..." -> seconds since midnight; -1 for another line.
double LineTime(const std::string& line) {
  int h = 0, m = 0;
  double s = 0.0;
  if (line.size() < 25 || std::sscanf(line.c_str() + 12, "%d:%d:%lf", &h, &m, &s) != 3) return -1.0;
  return h * 3600.0 + m * 60.0 + s;
}

struct Event {
  double seconds = 0.0;  // into the recording
  std::string text;      // the log line after its time and level
};

// A run of the game with its sound recorded.
struct Heard {
  int status = -1;
  std::string output;
  std::string log;
  e2e::Recording wav;
  std::vector<Event> events;  // every line of the log, timed from the opening of the sound device

  // Lines holding `key`, in order.
  std::vector<Event> Find(const std::string& key) const {
    std::vector<Event> out;
    for (const Event& e : events)
      if (e.text.find(key) != std::string::npos) out.push_back(e);
    return out;
  }
};

class GameRecording : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.made()); }
  void TearDown() override {
    if (HasFailure()) dir_.Keep();
  }

  // Runs the windowed game with `args` and reads what its device played.
  Heard Record(const std::string& args, const std::string& name) {
    Heard h;
    const fs::path wav = dir_ / (name + ".wav");
    const fs::path conf = dir_ / (name + ".conf");
    std::ofstream(conf) << e2e::WaveWriterConfig(wav);
    const fs::path log = dir_ / (name + ".log");
    const fs::path out = dir_ / (name + ".out");
    // Without --mute: the sound is the point. A driver list from the
    // environment would win over the file's, so it goes. Fixed frames at no
    // more than 60 a second: the game's time never runs ahead of the
    // recording's, so a few seconds of game are at least as long in the file.
    const std::string command =
        "env -u ALSOFT_DRIVERS ALSOFT_CONF=" + conf.string() + " SDL_VIDEODRIVER=offscreen " + QUENZA_BINARY +
        " --fixed-frames --fps 60 --size 360x640 " + args + " --data-dir " +
        (dir_ / (name + "-data")).string() + " --log " + log.string() + " > " + out.string() + " 2>&1";
    const int raw = std::system(command.c_str());
    h.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    h.output = testkit::ReadText(out);
    h.log = testkit::ReadText(log);

    std::istringstream lines(h.log);
    std::string line;
    double open = -1.0;
    while (std::getline(lines, line)) {
      const double t = LineTime(line);
      if (t < 0.0) continue;
      if (open < 0.0 && line.find("sound: device open") != std::string::npos) open = t;
      if (open < 0.0) continue;
      const std::size_t text = line.find("] ", line.find("] ") + 2);
      h.events.push_back(
          {t < open ? t + 86400.0 - open : t - open, line.substr(text == std::string::npos ? 0 : text + 2)});
    }
    std::string error;
    if (std::optional<e2e::Recording> r = e2e::LoadWav(wav, &error))
      h.wav = std::move(*r);
    else
      ADD_FAILURE() << "no recording: " << error << "\n(OpenAL Soft's wave writer did not write it)\n"
                    << h.output << h.log;
    EXPECT_GE(open, 0.0) << "the game opened no sound device: the wave writer is missing or refused\n"
                         << h.log;
    EXPECT_NE(h.log.find("frame cap 60\n"), std::string::npos) << "--fps did not cap the fixed frames\n"
                                                               << h.log;
    return h;
  }

  testkit::TempFolder dir_{"quenza-e2e-audio"};
};

// A clip starts sounding at the frame's sound step, a frame or so after its
// log line; a wave writer that fell behind real time (a busy machine) and
// caught up mixes it in a little earlier than the clock says.
constexpr double kEarly = 0.25;
constexpr double kLate = 0.3;

constexpr double kWhistleLow = 2750.0;  // the whistle's pea tone is 2.9 kHz, trilled by about 1%
constexpr double kWhistleHigh = 3050.0;
constexpr std::size_t kWindow = 1024;  // about 23 ms at 44.1 kHz

// The largest share of power in the whistle's band over windows of
// `kWindow` samples between `from` and `to` seconds, and where it was.
std::pair<double, double> LoudestWhistleShare(const e2e::Recording& r, double from, double to) {
  std::pair<double, double> best{0.0, 0.0};
  for (std::size_t at = r.At(from); at + kWindow <= r.At(to); at += kWindow / 2) {
    // Windows of near silence say nothing about a band.
    if (e2e::Db(e2e::Rms(r.mono, at, at + kWindow)) < -50.0) continue;
    const double share = e2e::BandShare(r.mono, at, at + kWindow, r.rate, kWhistleLow, kWhistleHigh);
    if (share > best.first) best = {share, static_cast<double>(at) / r.rate};
  }
  return best;
}

float Peak(const e2e::Recording& r) {
  float peak = 0.0f;
  for (float v : r.mono) peak = std::max(peak, std::abs(v));
  return peak;
}

TEST(SoundRecordingSupport, ReadsBandsAndFindsAClip) {
  // A 2.9 kHz tone over a quieter low hum: the band holds the tone's power.
  e2e::Recording r;
  r.rate = 44100;
  r.channels = 1;
  r.mono.resize(44100);
  for (std::size_t i = 0; i < r.mono.size(); ++i) {
    const double t = static_cast<double>(i) / r.rate;
    r.mono[i] = static_cast<float>(0.5 * std::sin(2 * 3.14159265358979 * 2900 * t) +
                                   0.25 * std::sin(2 * 3.14159265358979 * 300 * t));
  }
  const double share = e2e::BandShare(r.mono, 0, 4096, r.rate, kWhistleLow, kWhistleHigh);
  EXPECT_NEAR(share, 0.8, 0.05);  // 0.25 of 0.3125 mean square
  EXPECT_NEAR(e2e::StrongestFrequency(r.mono, 0, 4096, r.rate, 500, 8000), 2900, 11);
  EXPECT_NEAR(e2e::Db(e2e::Rms(r.mono, 0, r.mono.size())), e2e::Db(std::sqrt(0.3125 / 2)), 0.1);

  // A click louder than the tones, pasted at 0.6 s, is found there, and a search that misses it scores low.
  e2e::Clip click;
  click.rate = 22050;
  for (int i = 0; i < 2000; ++i)
    click.mono.push_back(static_cast<float>(3.0 * std::sin(i * 0.37) * std::exp(-i / 300.0)));
  const std::vector<float> resampled = e2e::Resample(click, r.rate);
  for (std::size_t i = 0; i < resampled.size(); ++i) r.mono[26460 + i] += resampled[i];
  const e2e::ClipMatch found = e2e::FindClip(r, resampled, 0.4, 0.8);
  EXPECT_NEAR(found.seconds, 0.6, 0.001);
  EXPECT_GT(found.score, 0.8);
  EXPECT_LT(e2e::FindClip(r, resampled, 0.1, 0.5).score, 0.3);
}

TEST(SoundRecordingSupport, RefusesWhatIsNotAWave) {
  const testkit::TempFolder dir("quenza-e2e-not-a-wave");
  ASSERT_TRUE(dir.made());
  const fs::path file = dir / "not-a-wave.wav";
  std::ofstream(file) << "RIFF\x04\0\0\0WAVX";
  std::string error;
  EXPECT_FALSE(e2e::LoadWav(file, &error));
  EXPECT_NE(error.find("not a RIFF WAVE"), std::string::npos) << error;
  EXPECT_FALSE(e2e::LoadWav(file.string() + ".missing", &error));
}

// The menu: its music, turned down one step (10 dB) on the settings panel.
TEST_F(GameRecording, MenuMusicPlaysAndTheSettingsStepTurnsItDownTenDecibels) {
  const std::string script = std::string(QUENZA_SOURCE_DIR) + "/tests/e2e/audio_menu.script";
  constexpr double kGameSeconds = 16.0;
  const Heard h = Record("--scene sceneMainMenu --seconds 16 --script " + script, "menu");
  ASSERT_EQ(h.status, 0) << h.output;
  ASSERT_GT(h.wav.mono.size(), 0u);
  EXPECT_EQ(h.wav.rate, 44100);

  const std::vector<Event> music = h.Find("sound: music/menu on musicSource");
  const std::vector<Event> level = h.Find("sound: music level -10 dB");
  const std::vector<Event> end = h.Find("stopped after");
  ASSERT_FALSE(music.empty()) << "the menu music never started\n" << h.log;
  ASSERT_FALSE(level.empty()) << "the settings' music step was not taken\n" << h.log;
  ASSERT_FALSE(end.empty()) << h.log;
  const double change = level.front().seconds;
  const double stop = std::min(end.front().seconds, h.wav.seconds());

  // Not silent: the music sounds at a plain level once it has started.
  const double musicDb = e2e::Db(e2e::Rms(h.wav.mono, h.wav.At(music.front().seconds), h.wav.At(change)));
  EXPECT_GT(musicDb, -40.0) << "the menu is silent";
  EXPECT_LT(Peak(h.wav), 0.99f) << "the menu clips";

  // The level before and after the step, over the same length of music on
  // either side, after the music's fade-in (a second of game time, however
  // long that took in real time) and clear of the step itself.
  const double realPerGameSecond = stop / kGameSeconds;
  const double fadedIn = music.front().seconds + 1.0 * realPerGameSecond;
  const double guard = 0.35;
  const double span = std::min({2.5, stop - change - 2 * guard, change - guard - (fadedIn + guard)});
  ASSERT_GT(span, 1.0) << "too little music around the step to compare: the run was too short";
  const double before = e2e::Rms(h.wav.mono, h.wav.At(change - guard - span), h.wav.At(change - guard));
  const double after = e2e::Rms(h.wav.mono, h.wav.At(change + guard), h.wav.At(change + guard + span));
  const double stepDb = e2e::Db(after) - e2e::Db(before);
  EXPECT_NEAR(stepDb, -10.0, 2.5) << "music at " << e2e::Db(before) << " dB, then " << e2e::Db(after)
                                  << " dB";

  // The menu has no whistle: the whistle's test does not fire on music.
  const double whistleBand = LoudestWhistleShare(h.wav, 0.0, stop).first;
  EXPECT_LT(whistleBand, 0.3);

  std::printf(
      "menu: music at %.1f dB, after the step %.1f dB (a change of %.1f dB at %.2f s), peak %.2f, "
      "at most %.0f%% of a window's power in the whistle's band\n",
      e2e::Db(before), e2e::Db(after), stepDb, change, Peak(h.wav), whistleBand * 100);
}

// A match between two computer sides: the referee's whistle and the ball's hits.
TEST_F(GameRecording, ARallyHasTheWhistleAndTheBallsHits) {
  // The whistle opens the match; the first serve comes about 6 s of game
  // time in, and the first touches after it.
  const Heard h = Record("--match 9,10 --cpu --seconds 10", "rally");
  ASSERT_EQ(h.status, 0) << h.output;
  ASSERT_GT(h.wav.mono.size(), 0u);
  const double stop = h.wav.seconds();
  EXPECT_GT(e2e::Db(e2e::Rms(h.wav.mono, 0, h.wav.mono.size())), -45.0) << "the match is silent";
  EXPECT_LT(Peak(h.wav), 0.99f) << "the match clips";

  const std::vector<Event> whistles = h.Find("sound: sounds/whistle on ");
  ASSERT_FALSE(whistles.empty()) << "no whistle was played\n" << h.log;
  for (const Event& w : whistles) {
    if (w.seconds + 0.8 > stop) continue;
    const auto [share, at] = LoudestWhistleShare(h.wav, w.seconds - kEarly, w.seconds + 0.8);
    EXPECT_GT(share, 0.5) << "no whistle heard after " << w.seconds << " s";
    const std::size_t from = h.wav.At(at);
    const double pitch = e2e::StrongestFrequency(h.wav.mono, from, from + 4096, h.wav.rate, 500, 8000);
    EXPECT_NEAR(pitch, 2900, 60) << "the strongest tone of the whistle at " << at << " s";
    std::printf("whistle at %.2f s: %.0f%% of the power within %.0f-%.0f Hz, strongest %.0f Hz\n", at,
                share * 100, kWhistleLow, kWhistleHigh, pitch);
  }

  const std::vector<Event> hits = h.Find("sound: sounds/hit_");
  ASSERT_FALSE(hits.empty()) << "no ball hit was played\n" << h.log;
  int heard = 0;
  double best = 0.0;
  for (const Event& hit : hits) {
    const std::string name =
        hit.text.substr(hit.text.find("sounds/"), hit.text.find(" on ") - hit.text.find("sounds/"));
    const std::optional<e2e::Clip> clip =
        e2e::LoadOgg(std::string(QUENZA_SOURCE_DIR) + "/content/" + name + ".ogg");
    ASSERT_TRUE(clip) << name;
    const std::vector<float> shape = e2e::Resample(*clip, h.wav.rate);
    if (hit.seconds + static_cast<double>(shape.size()) / h.wav.rate > stop) continue;
    const e2e::ClipMatch found = e2e::FindClip(h.wav, shape, hit.seconds - kEarly, hit.seconds + kLate);
    // The music under a soft hit differs from run to run (the music keeps
    // real time, the rally game time), and takes some of the likeness.
    EXPECT_GT(found.score, 0.5) << name << " not heard at " << hit.seconds << " s";
    if (heard == 0) {
      // Before the serve there is only music: it does not look like the hit.
      const e2e::ClipMatch music = e2e::FindClip(h.wav, shape, hit.seconds - 1.3, hit.seconds - 1.0);
      EXPECT_LT(music.score, found.score - 0.2) << name << " matched music as well as the hit";
      std::printf("music alone before the serve: match %.2f\n", music.score);
    }
    std::printf("%s at %.2f s: match %.2f (log: %s)\n", name.c_str(), found.seconds, found.score,
                hit.text.c_str());
    ++heard;
    best = std::max(best, found.score);
  }
  EXPECT_GT(heard, 0) << "every hit came too late in the recording to be judged";
  EXPECT_GT(best, 0.75) << "no hit stood out plainly over the music";
  std::printf("rally: %.1f s recorded at %.1f dB, peak %.2f\n", stop,
              e2e::Db(e2e::Rms(h.wav.mono, 0, h.wav.mono.size())), Peak(h.wav));
}

}  // namespace
