/*
 * Checks the sound manager and its mixer with no audio system, reading the clip, play count, pitch
 * and pause flag that each player records. Requests go to the manager, frames move its delays and
 * fades along, and the tests look at the state between frames. Music changes are followed through
 * their two halves, a fade out on the old clip and a fade in on the new one. Frame counts are
 * chosen around those one-second fades, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "services/SoundMger.h"
#include "support/RunFrames.h"

namespace {

using game::SoundMger;

class SoundMgerTest : public ::testing::Test {
 protected:
  void Frames(int n) { testkit::RunFrames(world, n); }
  // v starts at a value no test expects, so a read that wrote nothing would show up in the
  // callers' checks.
  float MusicVol() const {
    float v = 123.0f;
    EXPECT_TRUE(sound->mainMixer.GetFloat("musicVol", v));
    return v;
  }
  engine::World world;
  // Declared after world, because members are initialized in order and the object is created while
  // that world exists.
  SoundMger* sound = engine::GameObject::Create("SoundMger")->AddComponent<SoundMger>();
};

TEST_F(SoundMgerTest, FirstManagerRegistersAndLaterOnesDoNot) {
  EXPECT_EQ(SoundMger::Ins, sound);
  auto* second = engine::GameObject::Create("Second")->AddComponent<SoundMger>();
  EXPECT_EQ(SoundMger::Ins, sound);
  engine::GameObject::Destroy(second->gameObject());
  Frames(1);
  EXPECT_EQ(SoundMger::Ins, sound);
  engine::GameObject::Destroy(sound->gameObject());
  Frames(1);
  EXPECT_EQ(SoundMger::Ins, nullptr);
}

TEST_F(SoundMgerTest, DefaultsAndExposedLevels) {
  EXPECT_FLOAT_EQ(sound->lowPitchRange, 0.95f);
  EXPECT_FLOAT_EQ(sound->highPitchRange, 1.05f);
  for (const char* name : {"musicVol", "sfxVol", "sfx02Vol", "sfx03Vol"}) {
    // Starts at -1 so that the 0 checked below must have been written by GetFloat.
    float v = -1.0f;
    EXPECT_TRUE(sound->mainMixer.GetFloat(name, v)) << name;
    EXPECT_EQ(v, 0.0f);
  }
  float v = 0.0f;
  EXPECT_FALSE(sound->mainMixer.GetFloat("noSuchLevel", v));
  EXPECT_FALSE(sound->mainMixer.SetFloat("noSuchLevel", -3.0f));
}

TEST_F(SoundMgerTest, SinglePlaysGoToTheirPlayers) {
  sound->PlaySingle("hit0");
  sound->PlaySingle2("squeak");
  EXPECT_EQ(sound->efxSource.clip, "hit0");
  EXPECT_TRUE(sound->efxSource.isPlaying);
  EXPECT_EQ(sound->efxSource2.clip, "squeak");
  sound->PlaySingle("hit1");
  EXPECT_EQ(sound->efxSource.clip, "hit1") << "a new clip replaces the one playing";
  EXPECT_EQ(sound->efxSource.playCount, 2);
  EXPECT_EQ(sound->efxSuper.playCount, 0);
}

TEST_F(SoundMgerTest, DelayedPlayWaitsInGameTimeThenUsesTheFirstPlayer) {
  engine::Time::timeScale = 0.5f;
  // The overload with a delay plays on efxSource, not on efxSource2 as the plain PlaySingle2 does.
  // At half speed, 59 frames give 0.49 s of game time and 61 give 0.51 s.
  sound->PlaySingle2("whistle", 0.5f);
  Frames(59);  // 59 frames at half speed: under 0.5 s of game time
  EXPECT_EQ(sound->efxSource.playCount, 0);
  Frames(2);
  EXPECT_EQ(sound->efxSource.clip, "whistle");
  EXPECT_EQ(sound->efxSource2.playCount, 0);
}

TEST_F(SoundMgerTest, RandomizedEffectPicksFromTheListAtAVariedPitch) {
  // A fixed seed makes the 200 picks the same on every run.
  engine::Random::InitState(7);
  const std::vector<game::SoundClip> cheers{"cheer0", "cheer1", "cheer2"};
  std::set<std::string> picked;
  std::set<float> pitches;
  for (int i = 0; i < 200; ++i) {
    sound->RandomizeSfx(cheers);
    picked.insert(sound->efxSuper.clip);
    pitches.insert(sound->efxSuper.pitch);
    EXPECT_GE(sound->efxSuper.pitch, 0.95f);
    EXPECT_LE(sound->efxSuper.pitch, 1.05f);
  }
  EXPECT_EQ(picked, (std::set<std::string>{"cheer0", "cheer1", "cheer2"}));
  // More than 100 different pitches in 200 plays show that the pitch is drawn anew and not chosen
  // from a few steps.
  EXPECT_GT(pitches.size(), 100u);
  const int before = sound->efxSuper.playCount;
  sound->RandomizeSfx({});
  EXPECT_EQ(sound->efxSuper.playCount, before) << "an empty list plays nothing";
}

TEST_F(SoundMgerTest, MusicChangeFadesOutSwapsThenFadesIn) {
  sound->musicSource.Play("menu");
  sound->PlayBackgroundMusic("match");
  EXPECT_TRUE(sound->musicChanging());
  // Half of the one-second fade has run. A straight line from 0 to -80 would stand at -40, the
  // middle of the range allowed below.
  Frames(30);
  EXPECT_EQ(sound->musicSource.clip, "menu") << "the old music plays while it fades";
  EXPECT_LT(MusicVol(), -30.0f);
  EXPECT_GT(MusicVol(), -50.0f);
  Frames(35);  // the one-second fade is over
  EXPECT_EQ(sound->musicSource.clip, "match");
  EXPECT_TRUE(sound->musicSource.isPlaying);
  // 127 frames since the request are 2.12 s, enough for both one-second fades.
  Frames(62);
  EXPECT_FALSE(sound->musicChanging());
  EXPECT_NEAR(MusicVol(), 0.0f, 1e-4f);
}

TEST_F(SoundMgerTest, SecondMusicChangeCancelsTheFirst) {
  sound->PlayBackgroundMusic("match");
  // A third of a second into the first fade out, so its clip has not been swapped in yet.
  Frames(20);
  sound->PlayBackgroundMusic("reward");
  Frames(200);
  EXPECT_EQ(sound->musicSource.clip, "reward");
  EXPECT_EQ(sound->musicSource.playCount, 1) << "the first change never put its clip on";
}

TEST_F(SoundMgerTest, MuteAndResumeTheMusic) {
  sound->musicSource.Play("menu");
  sound->Mute_BackgroundMusic();
  EXPECT_TRUE(sound->musicSource.paused);
  sound->PlayAgain_BackgroundMusic();
  EXPECT_FALSE(sound->musicSource.paused);
  EXPECT_EQ(sound->musicSource.clip, "menu");
}

// The same snapshot is asked for after every step. Ten steps of 0.05 s are half the fade, so the
// level is -40. If each request restarted the second from the current level, every step would
// cover only 5% of what is left and the level would be about -32.
TEST(SoundMixer, RepeatedRequestKeepsTheRunningFade) {
  game::SoundMixer mixer;
  const game::MixerSnapshot down{"down", {{"musicVol", -80.0f}}};
  mixer.TransitionTo(down, 1.0f);
  for (int i = 0; i < 10; ++i) {
    mixer.Advance(0.05f);
    mixer.TransitionTo(down, 1.0f);
  }
  float v = 0.0f;
  ASSERT_TRUE(mixer.GetFloat("musicVol", v));
  EXPECT_NEAR(v, -40.0f, 1e-3f);
  // 1.1 s in all overshoots the one-second fade, and the level must stop exactly at its target.
  mixer.Advance(0.6f);
  mixer.GetFloat("musicVol", v);
  EXPECT_FLOAT_EQ(v, -80.0f);
  EXPECT_FALSE(mixer.transitioning());
}

}  // namespace
