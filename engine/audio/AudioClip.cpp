/*
 * Builds sound clips from Ogg Vorbis resources or from ready-made 16-bit samples. Loading opens
 * the data once to learn its layout and length, then either keeps the encoded bytes for streaming
 * or decodes everything into interleaved samples. A separate check judges a resource without
 * building a clip, adding a test of the file's end. Failures come back as null or false, with a
 * reason written when the caller passed a string for it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/platform/Resources.h"

namespace engine {
namespace {

// Whether an Ogg file ends with its stream's last page, whole. A file cut
// short (a copy or a download that stopped) opens and plays its start, so
// only its end tells.
bool EndsWithItsLastPage(const std::string& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  // A page is at most 27 + 255 + 255 * 255 bytes.
  const std::streamoff tail = std::min<std::streamoff>(size, 27 + 255 + 255 * 255);
  std::string bytes(static_cast<std::size_t>(tail), '\0');
  in.seekg(size - tail);
  if (!in.read(bytes.data(), tail)) return false;
  // Searches backward, since the last page starts nearest the end. Position 0 has to stop the
  // loop: at - 1 would wrap round and restart the search from the end.
  for (std::size_t at = bytes.rfind("OggS"); at != std::string::npos;
       at = at == 0 ? std::string::npos : bytes.rfind("OggS", at - 1)) {
    if (at + 27 > bytes.size()) continue;
    // Plain char may be signed, and a size byte above 127 would then count as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const std::size_t segments = byte(at + 26);
    if (at + 27 + segments > bytes.size()) continue;
    std::size_t length = 27 + segments;
    // The page's data size is the sum of its segment sizes: three segments of 255, 255 and 10 make
    // a page of 27 + 3 + 520 = 550 bytes.
    for (std::size_t i = 0; i < segments; ++i) length += byte(at + 27 + i);
    // The stream's last page ends where the file does. (A capture pattern
    // met inside the last page's data fails this and the search goes on.)
    if (at + length == bytes.size()) return (byte(at + 5) & 0x04) != 0;
  }
  // No page ends exactly at the end of the file; an empty file lands here too.
  return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath, bool streamed,
                                           std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
    if (error) *error = resourcePath + ".ogg: " + why;
    return nullptr;
  };
  const std::string file = Resources::Resolve(resourcePath);
  if (file.empty()) return fail("missing");
  const std::optional<std::string> bytes = Resources::LoadText(resourcePath);
  if (!bytes || bytes->empty()) return fail("cannot be read");
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = resourcePath;
  clip->streamed_ = streamed;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
  const int size = static_cast<int>(bytes->size());
  int err = 0;
  stb_vorbis* v = stb_vorbis_open_memory(data, size, &err, nullptr);
  if (!v) return fail("not an Ogg Vorbis sound");
  const stb_vorbis_info info = stb_vorbis_get_info(v);
  const unsigned frames = stb_vorbis_stream_length_in_samples(v);
  // Closed before the layout check, so the early return leaks no decoder.
  stb_vorbis_close(v);
  if (info.channels < 1 || info.channels > 2 || info.sample_rate == 0)
    return fail("unsupported channel layout");
  clip->channels_ = info.channels;
  clip->sampleRate_ = static_cast<int>(info.sample_rate);
  clip->length_ = static_cast<float>(frames) / static_cast<float>(info.sample_rate);
  if (streamed) {
    // The local buffer dies with this call, so a streamed clip takes its own copy; samples_ stays
    // empty.
    clip->encoded_.assign(data, data + size);
    return clip;
  }
  int channels = 0, rate = 0;
  short* out = nullptr;
  const int decoded = stb_vorbis_decode_memory(data, size, &channels, &rate, &out);
  if (decoded < 0 || !out) return fail("damaged Vorbis data");
  // The decoder counts samples per channel: 22050 decoded in stereo are 44100 values to copy.
  clip->samples_.assign(out, out + static_cast<std::size_t>(decoded) * static_cast<std::size_t>(channels));
  std::free(out);
  // The count really decoded replaces the length worked out from the stream above.
  clip->length_ = static_cast<float>(decoded) / static_cast<float>(rate);
  return clip;
}

bool AudioClip::Check(const std::string& resourcePath, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = resourcePath + ".ogg: " + why;
    return false;
  };
  const std::string file = Resources::Resolve(resourcePath);
  if (file.empty()) return fail("missing");
  int err = 0;
  stb_vorbis* v = stb_vorbis_open_filename(file.c_str(), &err, nullptr);
  if (!v) return fail("not an Ogg Vorbis sound");
  const stb_vorbis_info info = stb_vorbis_get_info(v);
  stb_vorbis_close(v);
  if (info.channels < 1 || info.channels > 2 || info.sample_rate == 0)
    return fail("unsupported channel layout");
  if (!EndsWithItsLastPage(file)) return fail("cut short (the file ends before its last page)");
  return true;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<std::int16_t> samples) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->channels_ = channels < 1 ? 1 : channels;
  // A positive rate and at least one channel keep the division below from dividing by zero. For
  // example, 44100 stereo values at 22050 Hz last one second.
  clip->sampleRate_ = sampleRate > 0 ? sampleRate : 22050;
  clip->samples_ = std::move(samples);
  clip->length_ =
      static_cast<float>(clip->samples_.size()) / static_cast<float>(clip->channels_ * clip->sampleRate_);
  return clip;
}

}  // namespace engine
