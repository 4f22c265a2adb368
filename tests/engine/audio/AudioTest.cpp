/*
 * Checks sound from mixer gains, through loading clips, to the samples a device puts out. Mixer
 * gains are compared with the decibel formula, and clips are read from the content folder, whole
 * and cut short. Sources are driven by AudioSystem::Step, once with no device, where only their
 * clocks can be watched, and once with OpenAL Soft writing to a file that is then searched for its
 * peak. In the source tests the World is made first, then the AudioSystem, then the objects. The
 * environment variables that choose the device must be set before the AudioSystem is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "support/TempFolder.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::AudioSystem;

// A mono 440 Hz sine whose peak of 12000 is about 0.37 of the 16-bit range. The sample count is
// seconds times rate: 0.4 s at 8000 gives 3200.
engine::AudioClipPtr Tone(float seconds, int rate = 8000) {
  std::vector<std::int16_t> s(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<std::int16_t>(12000.0 * std::sin(6.2831853 * 440.0 * static_cast<double>(i) / rate));
  return AudioClip::FromSamples("tone", 1, rate, std::move(s));
}

TEST(AudioMixer, GroupGainMultipliesDownFromTheMaster) {
  AudioMixer m;
  m.Expose("master", 0.0f);
  m.Expose("music", -6.0f);
  const int master = m.AddGroup("Master", "master");
  const int music = m.AddGroup("Music", "music", master);
  const int plain = m.AddGroup("Plain");
  // Decibels become gain as 10^(dB / 20), and a child's gain is multiplied by its parent's: 0 dB
  // times -6 dB is about 0.501.
  EXPECT_NEAR(m.GroupGain(music), std::pow(10.0f, -6.0f / 20.0f), 1e-5f);
  m.SetFloat("master", -20.0f);
  // -20 dB on the master is a factor of 0.1, so music drops to about 0.05 though its own setting
  // did not change.
  EXPECT_NEAR(m.GroupGain(music), 0.1f * std::pow(10.0f, -6.0f / 20.0f), 1e-5f);
  m.SetFloat("music", -200.0f);  // clamped to silence
  float v = 0.0f;
  ASSERT_TRUE(m.GetFloat("music", v));
  EXPECT_EQ(v, AudioMixer::kSilentDb);
  // Exactly zero, not merely a tiny gain: the silent level is treated as off.
  EXPECT_EQ(m.GroupGain(music), 0.0f);
  // Plain has neither a parameter nor a parent, so the master at -20 dB does not reach it. An
  // index of -1, for no group, also gives full gain.
  EXPECT_EQ(m.GroupGain(plain), 1.0f);
  EXPECT_EQ(m.GroupGain(-1), 1.0f);
  EXPECT_FALSE(m.SetFloat("nonesuch", 0.0f));
  EXPECT_EQ(m.FindGroup("Music"), music);
}

TEST(AudioClip, LoadsAVorbisEffectAndNamesABadFile) {
  std::string error;
  auto whistle = AudioClip::Load("sounds/whistle", false, &error);
  ASSERT_TRUE(whistle) << error;
  EXPECT_EQ(whistle->channels(), 1);
  EXPECT_NEAR(whistle->length(), 0.75f, 0.02f);
  EXPECT_FALSE(whistle->samples().empty());
  // With true the clip is opened for streaming: its length is known but no decoded samples are
  // held. The whistle, loaded with false, has them all in memory.
  auto music = AudioClip::Load("music/menu", true, &error);
  ASSERT_TRUE(music) << error;
  EXPECT_TRUE(music->samples().empty());
  EXPECT_GT(music->length(), 20.0f);

  EXPECT_FALSE(AudioClip::Load("sounds/nonesuch", false, &error));
  // The message has to carry the name that was asked for, so a missing sound can be traced from
  // the log.
  EXPECT_NE(error.find("sounds/nonesuch"), std::string::npos);
  // A file that is not Vorbis.
  EXPECT_FALSE(AudioClip::Load("sounds/SoundList", false, &error));
  EXPECT_NE(error.find("sounds/SoundList"), std::string::npos);
}

// A sound cut short opens and plays its start; the start-up check still
// finds it, by its missing last page.
TEST(AudioClip, TheCheckFindsAFileCutShort) {
  testkit::TempFolder dir{"quenza-audio-cut"};
  // The content path is shared by the whole process, so it is kept here and put back at the end.
  // The ASSERT below comes before the path is changed, and the loop uses only EXPECT, so a failure
  // does not skip the restore.
  const std::string saved = engine::DataFolder::contentPath();
  std::ifstream in(saved + "/music/menu.ogg", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Half of more than 20000 bytes is still above the 8000 of the shortest case, so the cuts stay
  // distinct.
  ASSERT_GT(whole.size(), 20000u);
  struct Case {
    const char* name;
    std::size_t keep;
    bool good;
  };
  const Case cases[] = {{"Whole", whole.size(), true},
                        {"HalfGone", whole.size() / 2, false},
                        {"LastBytesGone", whole.size() - 10, false},
                        {"OnlyTheHeaders", 8000, false}};
  std::filesystem::create_directories(dir.path() + "/music");
  engine::DataFolder::SetContentPath(dir.path());
  for (const Case& c : cases) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // Check reads them. Truncation drops what the previous case wrote.
    std::ofstream(dir.path() + "/music/cut.ogg", std::ios::binary | std::ios::trunc)
        .write(whole.data(), static_cast<std::streamsize>(c.keep));
    std::string error;
    EXPECT_EQ(AudioClip::Check("music/cut", &error), c.good) << c.name << ": " << error;
    if (!c.good) {
      EXPECT_NE(error.find("music/cut.ogg: cut short"), std::string::npos) << c.name << ": " << error;
    }
  }
  engine::DataFolder::SetContentPath(saved);
}

// With no device the system keeps each source's clock and ends its clip.
TEST(AudioSystem, WithoutADeviceSourcesKeepTheirState) {
  // No such backend exists, so OpenAL Soft finds nothing to open. The ASSERT below makes sure the
  // rest really runs without a device.
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  engine::World world;
  AudioSystem audio({});
  ASSERT_FALSE(audio.hasDevice());
  auto* once = engine::GameObject::Create("once")->AddComponent<AudioSource>();
  auto* looped = engine::GameObject::Create("loop")->AddComponent<AudioSource>();
  looped->loop = true;
  once->Play(Tone(1.0f));
  looped->Play(Tone(1.0f));
  audio.Step(0.6f);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_NEAR(once->time(), 0.6f, 1e-5f);
  once->Pause();
  audio.Step(0.3f);
  // A paused source's clock stands still while the looped one goes on.
  EXPECT_NEAR(once->time(), 0.6f, 1e-5f);
  once->UnPause();
  // The first source reaches 0.6 + 0.5 = 1.1 s, past its one second, and ends. The looped one has
  // had 0.6 + 0.3 + 0.5 = 1.4 s and wraps to 0.4.
  audio.Step(0.5f);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_NEAR(looped->time(), 0.4f, 1e-4f);
  // Pitch scales the clock: 0.1 s at double pitch moves it by 0.2, from 0.4 to 0.6.
  looped->pitch = 2.0f;
  audio.Step(0.1f);
  EXPECT_NEAR(looped->time(), 0.6f, 1e-4f);
  // A disabled source stops and leaves the system's list.
  looped->gameObject()->SetActive(false);
  EXPECT_FALSE(looped->isPlaying());
}

// OpenAL Soft's wave writer records what the device plays.
class AudioRecording : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running.
    ASSERT_TRUE(dir.made());
    wav = dir / "out.wav";
    std::ofstream(dir / "alsoft.conf") << "[general]\ndrivers=wave\n[wave]\nfile=" << wav.string() << "\n";
    setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
  }

  // Peak of the recorded 32-bit float samples, from the "data" chunk.
  float Peak() const {
    std::ifstream in(wav, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Skips the 12 bytes of RIFF tag, size and WAVE tag. From there each chunk is a four-byte
    // name, a four-byte size and its data.
    std::size_t at = 12, begin = 0, end = 0;
    while (at + 8 <= bytes.size()) {
      std::uint32_t size = 0;
      std::memcpy(&size, &bytes[at + 4], 4);
      if (std::string(&bytes[at], 4) == "data") {
        begin = at + 8;
        // Clamped to the bytes really read, in case the header claims more than the file holds.
        end = std::min(bytes.size(), begin + size);
        break;
      }
      at += 8 + size;
    }
    // With no data chunk both stay zero and this fails, so an empty recording cannot pass for
    // silence.
    EXPECT_GT(end, begin) << "no data chunk in " << wav;
    float peak = 0.0f;
    for (std::size_t i = begin; i + 4 <= end; i += 4) {
      float f;
      std::memcpy(&f, &bytes[i], 4);
      peak = std::max(peak, std::abs(f));
    }
    return peak;
  }
  float Record(bool mute, float gain) {
    {
      // The inner scope destroys the audio system, and after it the world, before Peak reads the
      // file.
      engine::World world;
      AudioSystem audio({mute});
      EXPECT_TRUE(audio.hasDevice()) << audio.deviceError();
      auto* s = engine::GameObject::Create("s")->AddComponent<AudioSource>();
      s->volume = gain;
      s->Play(Tone(0.4f));
      // Real time: the wave writer plays at the device's pace.
      for (int i = 0; i < 30; ++i) {
        audio.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(17));
      }
    }
    return Peak();
  }
  testkit::TempFolder dir{"quenza-audio"};
  std::filesystem::path wav;
};

TEST_F(AudioRecording, APlayedToneIsInTheRecording) {
  const float peak = Record(false, 1.0f);
  // The tone itself peaks near 0.37, so 0.2 leaves room for gain lost on the way.
  EXPECT_GT(peak, 0.2f);
}

TEST_F(AudioRecording, MutedPlaysSilence) { EXPECT_LT(Record(true, 1.0f), 1e-4f); }

}  // namespace
