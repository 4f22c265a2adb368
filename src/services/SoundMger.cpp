/*
 * Plays effects and music by resource name through four players, each with its own source and
 * mixer group. Awake decides once whether there is sound; if so it wires the sources and then
 * reads the clip lists. A play request goes to a SoundPlayer, which records it and asks its
 * owner's Clip for the loaded sound. Music changes run as a coroutine that waits for the mixer
 * level to fall, and Update moves that level on each frame.
 */
#include "services/SoundMger.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"

namespace game {
namespace {
constexpr const char* kSoundListPath = "sounds/SoundList";
}  // namespace

// Records the request before looking for a source, so clip, isPlaying and playCount come out the
// same in a headless run. isPlaying therefore means that a clip was asked for, even if it could
// not be loaded.
void SoundPlayer::Play(const SoundClip& c) {
  clip = c;
  isPlaying = !c.empty();
  paused = false;
  if (isPlaying) ++playCount;
  engine::AudioSource* s = source.Get();
  if (!s || !owner) return;
  s->pitch = pitch;
  if (engine::AudioClipPtr loaded = owner->Clip(c)) {
    // When each clip starts, for matching the log to a recording of the sound.
    engine::Log::Info("sound: {} on {} (frame {})", c, s->gameObject()->name(), engine::Time::frameCount);
    s->Play(std::move(loaded));
  } else {
    // An empty name or a failed load also silences what the source was playing before.
    s->Stop();
  }
}

void SoundPlayer::Pause() {
  paused = true;
  if (engine::AudioSource* s = source.Get()) s->Pause();
}

void SoundPlayer::UnPause() {
  paused = false;
  if (engine::AudioSource* s = source.Get()) s->UnPause();
}

SoundMixer::SoundMixer() {
  const int master = AddGroup("Master");
  for (const auto& [group, level] :
       {std::pair{kMusicGroup, "musicVol"}, std::pair{kSfxGroup, "sfxVol"},
        std::pair{kSfx02Group, "sfx02Vol"}, std::pair{kSfx03Group, "sfx03Vol"}}) {
    // All levels start at 0, the same value volumeUp returns the music to.
    Expose(level, 0.0f);
    AddGroup(group, level, master);
  }
}

void SoundMger::Awake() {
  instance_.KeepFirst();
  engine::World* world = engine::World::TryCurrent();
  // Without a sound system the clip lists keep their defaults, so they stay empty and RandomizeSfx
  // returns before it draws.
  soundOn_ = world && world->GetSystem<engine::AudioSystem>() != nullptr;
  if (!soundOn_) return;
  WireSources();
  LoadClipLists();
}

void SoundMger::WireSources() {
  struct Wiring {
    SoundPlayer* player;
    const char* name;
    const char* group;
    bool music;
  };
  // One group per player keeps their levels apart, so a music fade leaves the effects alone; only
  // the music source loops.
  for (const Wiring& w : {Wiring{&efxSource, "efxSource", SoundMixer::kSfxGroup, false},
                          Wiring{&efxSource2, "efxSource2", SoundMixer::kSfx02Group, false},
                          Wiring{&efxSuper, "efxSuper", SoundMixer::kSfx03Group, false},
                          Wiring{&musicSource, "musicSource", SoundMixer::kMusicGroup, true}}) {
    engine::GameObject* o = engine::GameObject::Create(w.name, transform());
    auto* source = o->AddComponent<engine::AudioSource>();
    source->mixer = &mainMixer;
    source->mixerGroup = mainMixer.FindGroup(w.group);
    source->loop = w.music;
    w.player->source = source;
    // Play reaches the source only when both source and owner are set.
    w.player->owner = this;
  }
}

void SoundMger::LoadClipLists() {
  const std::optional<std::string> text = engine::Resources::LoadText(kSoundListPath);
  // Parsing without exceptions gives a discarded value for bad JSON, so the is_object test below
  // covers a missing file, broken text and a wrong top-level type.
  const nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!doc.is_object()) {
    engine::Log::Warn("sound: {} is missing or not an object; the game is silent", kSoundListPath);
    return;
  }
  auto one = [&](const char* key, SoundClip& out) {
    if (doc.contains(key) && doc[key].is_string()) out = doc[key].get<std::string>();
  };
  // A missing or mistyped key leaves the list as it was. Entries that are not strings are dropped
  // and later ones move up, which matters for background_music, as it is read by index.
  auto list = [&](const char* key, std::vector<SoundClip>& out) {
    if (!doc.contains(key) || !doc[key].is_array()) return;
    out.clear();
    for (const auto& e : doc[key])
      if (e.is_string()) out.push_back(e.get<std::string>());
  };
  one("SFX_error", SFX_error);
  one("whristle", whristle);
  list("background_music", background_music);
  list("HitBallSound", HitBallSound);
  list("GetPointCheer", GetPointCheer);
  list("ShoeSqueak", ShoeSqueak);
  list("SFX_Reward", SFX_Reward);
  list("UI_sound", UI_sound);
}

engine::AudioClipPtr SoundMger::Clip(const SoundClip& name) {
  if (!soundOn_ || name.empty()) return nullptr;
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  std::string error;
  // Music is long: it is decoded as it plays.
  const bool streamed =
      std::find(background_music.begin(), background_music.end(), name) != background_music.end();
  engine::AudioClipPtr clip = engine::AudioClip::Load(name, streamed, &error);
  if (!clip) engine::Log::Warn("sound: {}", error);
  // A failed load is stored as null too, so a missing file is tried and warned about once, not at
  // each play.
  clips_.emplace(name, clip);
  return clip;
}

void SoundMger::OnDestroy() { instance_.Release(); }

// Unscaled time lets a music fade finish while the game clock is slowed or held at 0. ChangeMusic
// waits for this progress before it swaps the clip.
void SoundMger::Update() { mainMixer.Advance(engine::Time::unscaledDeltaTime); }

void SoundMger::PlaySingle(const SoundClip& clip) { efxSource.Play(clip); }

void SoundMger::PlaySingle2(const SoundClip& clip) { efxSource2.Play(clip); }

void SoundMger::PlaySingle2(const SoundClip& clip, float waitTime) {
  StartCoroutine(PlayLater(clip, waitTime));
}

// The clip is taken by value because the caller's string may be gone when the wait ends.
engine::Coroutine SoundMger::PlayLater(SoundClip clip, float waitTime) {
  co_await engine::Wait::Seconds(waitTime);
  efxSource.Play(clip);
}

void SoundMger::RandomizeSfx(const std::vector<SoundClip>& clips) {
  if (clips.empty()) return;
  const int index = engine::Random::Range(0, static_cast<int>(clips.size()));
  // The pitch is set before Play, which copies it to the source; it varies by up to 5% either way
  // with the default range.
  efxSuper.pitch = engine::Random::Range(lowPitchRange, highPitchRange);
  efxSuper.Play(clips[static_cast<std::size_t>(index)]);
}

void SoundMger::PlayBackgroundMusic(const SoundClip& clip) {
  // Otherwise the older change would go on and could put its own clip in after this one. The new
  // fade starts from whatever level the old one had reached.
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
  // The starting 0 makes the loop run at least once. It ends at -79.5, just short of volumeDown's
  // -80, so the fade need not land exactly on its target before the clip is swapped.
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

// Pauses the player only; a music change still running goes on, and its Play clears the pause.
void SoundMger::Mute_BackgroundMusic() { musicSource.Pause(); }

void SoundMger::PlayAgain_BackgroundMusic() { musicSource.UnPause(); }

// Goes through every key of the list file, including those LoadClipLists does not read, and needs
// no instance. It stops at the first clip that fails, leaving the reason in error.
bool SoundMger::CheckClips(std::string* error) {
  const std::optional<std::string> text = engine::Resources::LoadText(kSoundListPath);
  const nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!doc.is_object()) {
    if (error) *error = std::string(kSoundListPath) + ".json: missing or not a list of clips";
    return false;
  }
  std::vector<std::string> names;
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string()) names.push_back(value.get<std::string>());
    if (!value.is_array()) continue;
    for (const auto& e : value)
      if (e.is_string()) names.push_back(e.get<std::string>());
  }
  // Sorting brings equal names together for unique, so a clip listed under several keys is checked
  // once.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (const std::string& name : names)
    if (!engine::AudioClip::Check(name, error)) return false;
  return true;
}

}  // namespace game
