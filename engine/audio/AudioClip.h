#pragma once
// A sound loaded from an Ogg Vorbis resource. Short effects are decoded once
// into 16-bit samples; long clips (music) keep their encoded bytes and are
// decoded a little at a time while they play.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Loads "sounds/whistle" (content/sounds/whistle.ogg). Null with `error`
  // naming the file when it is missing or not a Vorbis stream.
  static std::shared_ptr<AudioClip> Load(const std::string& resourcePath, bool streamed, std::string* error);
  // Whether the resource is there and opens as a Vorbis stream the mixer can
  // play, reading only its headers (a start-up check); `error` names the file.
  static bool Check(const std::string& resourcePath, std::string* error);
  // Samples made in code (tests, tones): interleaved 16-bit.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels, int sampleRate,
                                                std::vector<std::int16_t> samples);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return sampleRate_; }
  float length() const { return length_; }
  bool streamed() const { return streamed_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }
  const std::vector<unsigned char>& encoded() const { return encoded_; }

 private:
  std::string name_;
  int channels_ = 1;
  int sampleRate_ = 22050;
  float length_ = 0.0f;
  bool streamed_ = false;
  std::vector<std::int16_t> samples_;
  std::vector<unsigned char> encoded_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
