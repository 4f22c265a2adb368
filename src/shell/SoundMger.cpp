/*
 * Keeps the state of the players and the mixer, and moves music fades on once a frame.
 * PlayBackgroundMusic starts a coroutine that asks the mixer to fade down, waits until the level
 * is nearly silent, changes the clip and asks for the fade up. Update does the actual fading
 * through Advance, so without it the coroutine would wait forever.
 */
#include "shell/SoundMger.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

void SoundPlayer::Play(const SoundClip& c) {
  clip = c;
  // An empty clip leaves the player stopped and is not counted.
  isPlaying = !c.empty();
  paused = false;
  if (isPlaying) ++playCount;
}

SoundMixer::SoundMixer()
    : levels_{{"musicVol", 0.0f}, {"sfxVol", 0.0f}, {"sfx02Vol", 0.0f}, {"sfx03Vol", 0.0f}} {}

bool SoundMixer::GetFloat(std::string_view name, float& value) const {
  auto it = levels_.find(name);
  if (it == levels_.end()) return false;
  value = it->second;
  return true;
}

bool SoundMixer::SetFloat(std::string_view name, float value) {
  auto it = levels_.find(name);
  // The names are fixed by the constructor; an unknown one is refused and not added.
  if (it == levels_.end()) return false;
  it->second = std::clamp(value, -80.0f, 20.0f);
  return true;
}

void SoundMixer::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
  if (target_ && target_->name == snapshot.name) return;
  // The snapshot is copied, so editing its levels later does not change a fade already running.
  target_ = snapshot;
  from_ = levels_;
  elapsed_ = 0.0f;
  length_ = std::max(seconds, 0.0f);
  // A fade of no length is applied at once instead of on the next Update.
  if (length_ == 0.0f) Advance(0.0f);
}

void SoundMixer::Advance(float seconds) {
  if (!target_) return;
  elapsed_ += seconds;
  const float t = length_ > 0.0f ? std::min(elapsed_ / length_, 1.0f) : 1.0f;
  for (const auto& [name, to] : target_->levels) {
    auto level = levels_.find(name);
    auto start = from_.find(name);
    if (level == levels_.end() || start == from_.end()) continue;
    // Works from the starting level, so steps do not add up errors: from 0 to -80, a quarter of
    // the way gives -20.
    level->second = start->second + t * (to - start->second);
  }
  if (t >= 1.0f) target_.reset();
}

SoundMger::~SoundMger() {
  if (Ins == this) Ins = nullptr;
}

void SoundMger::Awake() {
  if (!Ins) Ins = this;
}

void SoundMger::OnDestroy() {
  // A second manager that never registered must not clear the first one's entry.
  if (Ins == this) Ins = nullptr;
}

void SoundMger::Update() { mainMixer.Advance(engine::Time::unscaledDeltaTime); }

void SoundMger::PlaySingle(const SoundClip& clip) { efxSource.Play(clip); }

void SoundMger::PlaySingle2(const SoundClip& clip) { efxSource2.Play(clip); }

void SoundMger::PlaySingle2(const SoundClip& clip, float waitTime) {
  StartCoroutine(PlayLater(clip, waitTime));
}

// The clip is taken by value because the coroutine outlives the call that started it.
engine::Coroutine SoundMger::PlayLater(SoundClip clip, float waitTime) {
  co_await engine::Wait::Seconds(waitTime);
  efxSource.Play(clip);
}

void SoundMger::RandomizeSfx(const std::vector<SoundClip>& clips) {
  if (clips.empty()) return;
  const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
  efxSuper.pitch = engine::Random::Range(lowPitchRange, highPitchRange);
  efxSuper.Play(clips[static_cast<std::size_t>(index)]);
}

void SoundMger::PlayBackgroundMusic(const SoundClip& clip) {
  if (musicChange_) StopCoroutine(musicChange_);
  musicChange_ = StartCoroutine(ChangeMusic(clip));
}

bool SoundMger::musicChanging() const {
  auto* world = engine::World::TryCurrent();
  // The id stays set after the coroutine ends, so the scheduler has to be asked.
  return musicChange_ && world && world->coroutines().IsRunning(musicChange_);
}

engine::Coroutine SoundMger::ChangeMusic(SoundClip clip) {
  float level = 0.0f;
  // The starting 0 ensures a first pass, and stopping at -79.5 avoids waiting for exactly -80.
  while (level >= -79.5f) {
    mainMixer.GetFloat("musicVol", level);
    mainMixer.TransitionTo(volumeDown, 1.0f);
    co_await engine::Wait::NextFrame();
  }
  musicSource.Play(clip);
  mainMixer.GetFloat("musicVol", level);
  mainMixer.TransitionTo(volumeUp, 1.0f);
  co_await engine::Wait::NextFrame();
}

void SoundMger::Mute_BackgroundMusic() { musicSource.Pause(); }

void SoundMger::PlayAgain_BackgroundMusic() { musicSource.UnPause(); }

}  // namespace game
