/*
 * Checks the sound manager against a real audio system that has no output device, so clips load
 * and sources report their state without a sound being heard. The fixture adds the audio system to
 * the world before it creates the manager, and the tests follow clips from the manager's lists
 * through its players to the engine's sources and mixer levels. A last test without an audio
 * system shows what the manager still records then.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/SoundMger.h"
#include "support/RunFrames.h"

namespace {

using game::SoundMger;

// A run with a sound system (silent here: no device) plays real clips.
class SoundMgerWithAudio : public ::testing::Test {
 protected:
  SoundMgerWithAudio() {
    // ALSOFT_DRIVERS picks OpenAL Soft's output drivers; a name that matches none leaves it
    // without a device. The 1 overwrites a value already in the environment.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    world.AddSystem(&audio);
    sound = engine::GameObject::Create("SoundMger")->AddComponent<SoundMger>();
  }
  // Members are destroyed in reverse order, so audio goes before world. Taking it out first keeps
  // the world from holding a pointer to a dead system.
  ~SoundMgerWithAudio() override { world.RemoveSystem(&audio); }
  engine::World world;
  engine::AudioSystem audio{{}};
  SoundMger* sound = nullptr;
};

TEST_F(SoundMgerWithAudio, ClipListsComeFromContentAndPlayThroughTheirGroups) {
  ASSERT_TRUE(sound->hasSound());
  EXPECT_EQ(sound->whristle, "sounds/whistle");
  EXPECT_EQ(sound->background_music.size(), 3u);
  EXPECT_GE(sound->HitBallSound.size(), 5u);
  EXPECT_GE(sound->SFX_Reward.size(), 6u);
  for (const auto& list : {sound->HitBallSound, sound->GetPointCheer, sound->ShoeSqueak, sound->SFX_Reward,
                           sound->UI_sound, sound->background_music})
    for (const auto& clip : list) EXPECT_TRUE(sound->Clip(clip)) << clip;

  sound->PlaySingle(sound->whristle);
  engine::AudioSource* source = sound->efxSource.source.Get();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip->name(), "sounds/whistle");
  EXPECT_FLOAT_EQ(source->EffectiveGain(), 1.0f);
  // The level is in decibels: -20 gives a gain of 10^(-20/20) = 0.1.
  sound->mainMixer.SetFloat("sfxVol", -20.0f);
  EXPECT_NEAR(source->EffectiveGain(), 0.1f, 1e-5f);
  // The music player's group is the music level, not the effects'.
  EXPECT_FLOAT_EQ(sound->musicSource.source->EffectiveGain(), 1.0f);
  EXPECT_TRUE(sound->musicSource.source->loop);

  sound->RandomizeSfx(sound->ShoeSqueak);
  EXPECT_TRUE(sound->efxSuper.source->isPlaying());
  // The pitch is drawn at random, so the source is compared with the value the player recorded.
  EXPECT_FLOAT_EQ(sound->efxSuper.source->pitch, sound->efxSuper.pitch);
}

TEST_F(SoundMgerWithAudio, MusicChangeStreamsTheNewClipAndPauseHolds) {
  sound->PlayBackgroundMusic(sound->background_music[1]);
  testkit::RunUntil(
      world, [&] { return !sound->musicChanging(); }, 200);
  engine::AudioSource* music = sound->musicSource.source.Get();
  ASSERT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->clip->streamed());
  EXPECT_EQ(music->clip->name(), "music/match");
  sound->Mute_BackgroundMusic();
  EXPECT_FALSE(music->isPlaying());
  sound->PlayAgain_BackgroundMusic();
  EXPECT_TRUE(music->isPlaying());
}

TEST(SoundMgerHeadless, NoSoundSystemLoadsNoClips) {
  engine::World world;
  auto* sound = engine::GameObject::Create("SoundMger")->AddComponent<SoundMger>();
  EXPECT_FALSE(sound->hasSound());
  EXPECT_TRUE(sound->HitBallSound.empty());
  EXPECT_TRUE(sound->ShoeSqueak.empty());
  EXPECT_FALSE(sound->efxSource.source);
  // The player still records the play with no engine source behind it, which lets the manager be
  // tested without audio.
  sound->PlaySingle("sounds/whistle");
  EXPECT_TRUE(sound->efxSource.isPlaying);
}

}  // namespace
