/*
 * Matches registered audio sources to a fixed pool of OpenAL voices, once per step. Step first
 * frees voices whose source is gone or no longer playing, then passes sources with a start request
 * to Start and those holding a voice to Follow, which sets gain and pitch, refills streams and
 * writes the time back. Short clips play from one shared buffer per clip; streamed clips are
 * decoded into a queue of small buffers owned by the voice. Without a device, Step advances the
 * sources' clocks itself.
 */
#include "engine/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// While alive, what is written to standard error lands in a temporary file;
// at the end each line goes to the log instead.
class StandardErrorToLog {
 public:
  // Flushing first sends text already waiting to the real standard error. The redirect is made on
  // the descriptor, so writes that bypass this program's stderr stream are caught too; if a step
  // fails, Restore puts the descriptor back.
  StandardErrorToLog() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    capture_ = std::tmpfile();
    if (saved_ < 0 || !capture_ || dup2(fileno(capture_), STDERR_FILENO) < 0) Restore();
  }
  // The flush comes before Restore, or text still buffered would miss the file. Logging comes
  // after it, so a log that itself writes to standard error does not add to the file being read.
  ~StandardErrorToLog() {
    std::fflush(stderr);
    Restore();
    if (!capture_) return;
    // The descriptor and capture_ share one file position, which writing has left at the end.
    std::rewind(capture_);
    char line[512];
    while (std::fgets(line, sizeof line, capture_)) {
      std::string_view text(line);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
      if (!text.empty()) Log::Info("sound library: {}", text);
    }
    std::fclose(capture_);
  }
  StandardErrorToLog(const StandardErrorToLog&) = delete;
  StandardErrorToLog& operator=(const StandardErrorToLog&) = delete;

 private:
  void Restore() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  int saved_ = -1;
  std::FILE* capture_ = nullptr;
};

constexpr int kVoices = 24;
constexpr int kStreamBuffers = 4;
// At 44100 Hz one buffer holds 8192 / 44100 = 0.19 s, so four carry a stream through about 0.74 s
// between steps at pitch 1.
constexpr int kStreamFrames = 8192;

ALenum Format(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

}  // namespace

struct AudioSystem::Impl {
  struct Voice {
    ALuint source = 0;
    AudioSource* owner = nullptr;  // compared only, never followed once gone
    // Streaming
    stb_vorbis* decoder = nullptr;
    AudioClipPtr clip;
    std::array<ALuint, kStreamBuffers> buffers{};
    bool streamEnded = false;
    double framesQueuedBefore = 0.0;  // frames of buffers already played and unqueued
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::string error;
  std::vector<Voice> voices;
  // The stored pointer keeps the clip alive, so its address, the key, cannot be reused by another
  // clip while the entry exists.
  std::map<const AudioClip*, std::pair<AudioClipPtr, ALuint>> staticBuffers;
  std::vector<std::int16_t> scratch;

  bool Open() {
    // ALSA and OpenAL Soft tell of a missing card in many lines on standard
    // error; they go to the log, and the player is told once.
    StandardErrorToLog quiet;
    device = alcOpenDevice(nullptr);
    if (!device) {
      error = "no sound device";
      return false;
    }
    context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
      error = "the sound device gave no context";
      Close();
      return false;
    }
    voices.resize(kVoices);
    for (Voice& v : voices) {
      alGenSources(1, &v.source);
      alGenBuffers(kStreamBuffers, v.buffers.data());
    }
    // One check covers the whole loop, as OpenAL holds an error until it is read.
    if (alGetError() != AL_NO_ERROR) {
      error = "the sound device refused its voices";
      Close();
      return false;
    }
    scratch.resize(static_cast<std::size_t>(kStreamFrames) * 2);
    return true;
  }

  // Also runs after a failed Open and again from the destructor, so it tests what exists and
  // empties it. Sources go before buffers, since OpenAL refuses to delete a buffer still attached
  // to one; context and device go last, as the calls above need them.
  void Close() {
    for (Voice& v : voices) {
      if (v.source) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
      }
      if (v.buffers[0]) alDeleteBuffers(kStreamBuffers, v.buffers.data());
      if (v.decoder) stb_vorbis_close(v.decoder);
    }
    voices.clear();
    for (auto& [key, entry] : staticBuffers) alDeleteBuffers(1, &entry.second);
    staticBuffers.clear();
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
  }

  ALuint StaticBuffer(const AudioClipPtr& clip) {
    auto it = staticBuffers.find(clip.get());
    if (it != staticBuffers.end()) return it->second.second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, Format(clip->channels()), clip->samples().data(),
                 static_cast<ALsizei>(clip->samples().size() * sizeof(std::int16_t)), clip->frequency());
    staticBuffers[clip.get()] = {clip, buffer};
    return buffer;
  }

  // Decodes the next piece of a stream into `buffer`; false at the end.
  bool Feed(Voice& v, ALuint buffer, bool loop) {
    const int channels = v.clip->channels();
    // The size goes in as samples over all channels, but the result counts frames: 16384 in for
    // stereo gives at most 8192.
    int frames = stb_vorbis_get_samples_short_interleaved(v.decoder, channels, scratch.data(),
                                                          kStreamFrames * channels);
    // A second empty read after the rewind ends in false, so a looping clip with no frames still
    // finishes.
    if (frames == 0 && loop) {
      stb_vorbis_seek_start(v.decoder);
      frames = stb_vorbis_get_samples_short_interleaved(v.decoder, channels, scratch.data(),
                                                        kStreamFrames * channels);
    }
    if (frames <= 0) return false;
    alBufferData(buffer, Format(channels), scratch.data(),
                 static_cast<ALsizei>(static_cast<std::size_t>(frames) * channels * sizeof(std::int16_t)),
                 v.clip->frequency());
    alSourceQueueBuffers(v.source, 1, &buffer);
    return true;
  }

  void Release(Voice& v) {
    alSourceStop(v.source);
    // Detaching needs a stopped source; it also empties a stream's queue, which frees the voice's
    // buffers for the next clip.
    alSourcei(v.source, AL_BUFFER, 0);
    if (v.decoder) {
      stb_vorbis_close(v.decoder);
      v.decoder = nullptr;
    }
    // Dropped after the decoder is closed, because the decoder reads the clip's encoded bytes in
    // place.
    v.clip.reset();
    v.owner = nullptr;
    v.streamEnded = false;
    v.framesQueuedBefore = 0.0;
  }

  int FreeVoice() {
    for (std::size_t i = 0; i < voices.size(); ++i)
      if (!voices[i].owner) return static_cast<int>(i);
    return -1;
  }

  void Start(AudioSource& s) {
    if (s.voice >= 0) Release(voices[static_cast<std::size_t>(s.voice)]);
    s.voice = FreeVoice();
    if (s.voice < 0) return;  // all voices busy: this one plays unheard
    Voice& v = voices[static_cast<std::size_t>(s.voice)];
    v.owner = &s;
    if (s.clip->streamed()) {
      int err = 0;
      v.clip = s.clip;
      v.decoder = stb_vorbis_open_memory(s.clip->encoded().data(), static_cast<int>(s.clip->encoded().size()),
                                         &err, nullptr);
      if (!v.decoder) {
        Log::Warn("sound: cannot decode {}", s.clip->name());
        Release(v);
        s.voice = -1;
        return;
      }
      // Feed does the looping for streams; OpenAL would repeat just the queued pieces and not
      // report them as processed.
      alSourcei(v.source, AL_LOOPING, AL_FALSE);
      // A short clip may not need all the buffers: without looping, 20000 frames fill 8192, 8192
      // and 3616, then Feed returns false.
      for (ALuint b : v.buffers)
        if (!Feed(v, b, s.loop)) break;
    } else {
      alSourcei(v.source, AL_BUFFER, static_cast<ALint>(StaticBuffer(s.clip)));
      alSourcei(v.source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    }
    alSourcePlay(v.source);
  }

  // Keeps a playing source's voice and the source's state in step.
  void Follow(AudioSource& s, float gain) {
    Voice& v = voices[static_cast<std::size_t>(s.voice)];
    alSourcef(v.source, AL_GAIN, gain);
    alSourcef(v.source, AL_PITCH, std::clamp(s.pitch, 0.05f, 4.0f));
    ALint state = 0;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    // Returns before the end checks, so a paused source keeps its voice and its time.
    if (s.paused()) {
      if (state == AL_PLAYING) alSourcePause(v.source);
      return;
    }
    if (v.decoder) {
      ALint processed = 0;
      alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
      while (processed-- > 0) {
        ALuint b = 0;
        alSourceUnqueueBuffers(v.source, 1, &b);
        ALint bytes = 0;
        alGetBufferi(b, AL_SIZE, &bytes);
        // The size is read before Feed refills the buffer: 32768 bytes of stereo are 32768 / 4 =
        // 8192 frames.
        v.framesQueuedBefore += static_cast<double>(bytes) / (2.0 * v.clip->channels());
        if (!v.streamEnded && !Feed(v, b, s.loop)) v.streamEnded = true;
      }
      ALint queued = 0;
      alGetSourcei(v.source, AL_BUFFERS_QUEUED, &queued);
      // An empty queue means the last piece was played and nothing was decoded to follow it.
      if (queued == 0) {
        s.Finished();
        Release(v);
        s.voice = -1;
        return;
      }
      if (state != AL_PLAYING) alSourcePlay(v.source);  // starved or resumed
      float offset = 0.0f;
      alGetSourcef(v.source, AL_SEC_OFFSET, &offset);
      // The offset counts from the start of the current queue, so pieces already taken off are
      // added: 24576 frames at 44100 Hz plus 0.1 s make 0.66 s. The remainder brings a looping
      // stream back into the clip: 65 s in a 60 s clip is 5 s.
      const double played = v.framesQueuedBefore / v.clip->frequency() + offset;
      s.SetTime(
          static_cast<float>(std::fmod(played, std::max(0.001, static_cast<double>(v.clip->length())))));
      return;
    }
    if (state == AL_PAUSED) alSourcePlay(v.source);
    // A looping buffer does not stop by itself, so this is the end of a clip played once.
    if (state == AL_STOPPED) {
      s.Finished();
      Release(v);
      s.voice = -1;
      return;
    }
    float offset = 0.0f;
    alGetSourcef(v.source, AL_SEC_OFFSET, &offset);
    s.SetTime(offset);
  }
};

AudioSystem::AudioSystem(Options options) : options_(options), impl_(std::make_unique<Impl>()) {
  if (!impl_->Open()) {
    Log::Info("sound: {}; playing silently", impl_->error);
    std::fprintf(stderr, "quenza: %s; the game plays silently\n", impl_->error.c_str());
  } else {
    Log::Info("sound: device open{}", options_.mute ? " (muted)" : "");
  }
}

AudioSystem::~AudioSystem() { impl_->Close(); }

bool AudioSystem::hasDevice() const { return impl_->device != nullptr; }
const std::string& AudioSystem::deviceError() const { return impl_->error; }

int AudioSystem::voicesInUse() const {
  return static_cast<int>(std::count_if(impl_->voices.begin(), impl_->voices.end(),
                                        [](const Impl::Voice& v) { return v.owner != nullptr; }));
}

void AudioSystem::OnRender() { Step(Time::unscaledDeltaTime); }

void AudioSystem::Step(float realSeconds) {
  const auto& sources = Registry<AudioSource>::Items();
  // Voices whose source went away or moved on stop first.
  for (std::size_t i = 0; i < impl_->voices.size(); ++i) {
    Impl::Voice& v = impl_->voices[i];
    if (!v.owner) continue;
    // Contains comes first: the owner may already be destroyed, so its address is looked up before
    // anything is read through it.
    const bool live = Registry<AudioSource>::Contains(v.owner) && v.owner->voice == static_cast<int>(i) &&
                      (v.owner->isPlaying() || v.owner->paused());
    if (!live) {
      if (Registry<AudioSource>::Contains(v.owner) && v.owner->voice == static_cast<int>(i))
        v.owner->voice = -1;
      impl_->Release(v);
    }
  }
  for (AudioSource* s : sources) {
    // Taken before any skip, so a request lasts for one step.
    const bool start = s->TakeStartRequest();
    if (!s->isPlaying() && !s->paused()) continue;
    if (!hasDevice()) {
      if (s->paused()) continue;
      // Silent: keep the clock and the clip's end.
      float t = s->time() + realSeconds * s->pitch;
      const float length = s->clip ? s->clip->length() : 0.0f;
      // At 1.9 s of a 2 s clip, 0.2 s more gives 2.1: a loop goes on at 0.1, otherwise the source
      // finishes. A missing or empty clip has length 0 and finishes here, looping or not.
      if (t >= length) {
        if (s->loop && length > 0.0f)
          t = std::fmod(t, length);
        else {
          s->Finished();
          continue;
        }
      }
      s->SetTime(t);
      continue;
    }
    if (start) impl_->Start(*s);
    // Muting sets the gain to 0 but still follows the voice, so time and clip ends come from the
    // device as usual.
    if (s->voice >= 0) impl_->Follow(*s, options_.mute ? 0.0f : s->EffectiveGain());
  }
}

}  // namespace engine
