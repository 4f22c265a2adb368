/*
 * Reduces WAV and Ogg Vorbis files to one averaged channel of floats, then measures loudness,
 * spectrum and the place of a known sound in them. The measuring functions take half-open sample
 * ranges, and Recording::At turns seconds into such indices. To search for a clip, decode it with
 * LoadOgg, pass it through Resample at the recording's rate, and hand the result to FindClip,
 * which compares sample by sample and checks no rates. The functions share no state, so nothing
 * else ties their order.
 */
#include "e2e/SoundRecording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace e2e {
namespace {

std::uint32_t U32(const unsigned char* p) {
  // Each byte is widened before its shift, so a high top byte cannot run into the sign bit of int.
  // Reading bytewise also works at odd addresses.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// |X_k|^2 of one DFT bin of s[begin, end).
double BinPower(const std::vector<float>& s, std::size_t begin, std::size_t end, std::size_t k) {
  const double n = static_cast<double>(end - begin);
  const double c = 2.0 * std::cos(2.0 * std::numbers::pi * static_cast<double>(k) / n);
  double s1 = 0.0, s2 = 0.0;
  for (std::size_t i = begin; i < end; ++i) {
    const double s0 = s[i] + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // Goertzel's recurrence needs just its last two states for the power, the phase being dropped.
  // For samples 1, 0, -1, 0 and k = 1, c is 0, the states end as s1 = 0 and s2 = -2, and the power
  // is 4.
  return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// The DFT bins of a window of n samples whose frequencies lie in [low, high].
std::pair<std::size_t, std::size_t> Bins(std::size_t n, int rate, double low, double high) {
  const double width = static_cast<double>(rate) / static_cast<double>(n);
  // Bin 0 and the bin at half the rate stay out, as neither has a negative twin and BandShare
  // doubles each bin. With 4410 samples at 44100 Hz a bin is 10 Hz wide, so 95 to 205 Hz gives
  // bins 10 to 20. Callers must pass n of at least 4, or n / 2 - 1 drops to 0 or wraps.
  const auto first = static_cast<std::size_t>(std::max(1.0, std::ceil(low / width)));
  const auto last =
      static_cast<std::size_t>(std::min(static_cast<double>(n / 2 - 1), std::floor(high / width)));
  return {first, last};
}

}  // namespace

std::size_t Recording::At(double t) const {
  if (t <= 0.0 || rate <= 0) return 0;
  // The result may equal mono.size(), which is valid as the end of a range but not as an index.
  return std::min(mono.size(), static_cast<std::size_t>(t * rate));
}

std::optional<Recording> LoadWav(const std::filesystem::path& file, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Recording> {
    if (error) *error = file.string() + ": " + why;
    return std::nullopt;
  };
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot be opened");
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail("not a RIFF WAVE file");

  std::uint16_t format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  const unsigned char* data = nullptr;
  std::size_t dataSize = 0;
  // Chunks start after the 12-byte RIFF header. Requiring 8 more bytes for the chunk's own header
  // keeps the subtraction for room from wrapping.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const unsigned char* chunk = bytes.data() + at;
    const std::size_t size = U32(chunk + 4);
    const std::size_t room = bytes.size() - at - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || size > room) return fail("its format chunk is cut short");
      format = U16(chunk + 8);
      channels = U16(chunk + 10);
      rate = U32(chunk + 12);
      bits = U16(chunk + 22);
      // The extensible form names the real format in the first two bytes of its sub-format.
      if (format == kExtensible) {
        if (size < 40) return fail("its extensible format chunk is cut short");
        format = U16(chunk + 8 + 24);
      }
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      // A writer stopped before it closed the file leaves its sizes unwritten.
      dataSize = size == 0 || size > room ? room : size;
      // The walk must end here, since an unwritten size could not lead to a next chunk. The format
      // chunk therefore has to come before the data.
      break;
    }
    // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1);
  }
  if (!data) return fail("has no data chunk");
  // Both are still zero if no format chunk was met. Refusing zero channels also protects the
  // divisions below.
  if (channels == 0 || rate == 0) return fail("has no format before its data");
  if (!(format == kFloat && bits == 32) && !(format == kPcm && bits == 16))
    return fail("holds samples of format " + std::to_string(format) + ", " + std::to_string(bits) +
                " bits; only 32-bit float and 16-bit integer are read");

  Recording r;
  r.rate = static_cast<int>(rate);
  r.channels = channels;
  const std::size_t frameBytes = static_cast<std::size_t>(channels) * bits / 8;
  // Division drops a partial last frame: stereo float has 8-byte frames, so 20 bytes give 2
  // frames.
  const std::size_t frames = dataSize / frameBytes;
  r.mono.resize(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    double sum = 0.0;
    for (std::size_t c = 0; c < channels; ++c) {
      const unsigned char* p = data + f * frameBytes + c * bits / 8;
      if (format == kFloat) {
        float v = 0.0f;
        std::memcpy(&v, p, sizeof v);
        sum += v;
      } else {
        // The signed cast restores negative values, so 0x8000 becomes exactly -1.0.
        sum += static_cast<std::int16_t>(U16(p)) / 32768.0;
      }
    }
    // Averaging cannot exceed the loudest channel, but opposite channels cancel: 0.5 and -0.5 give
    // 0.
    r.mono[f] = static_cast<float>(sum / channels);
  }
  return r;
}

std::string WaveWriterConfig(const std::filesystem::path& wavFile) {
  // Only the wave writer may open: with no other driver there is no silent
  // fallback to a real or null device.
  return "[general]\ndrivers = wave\nchannels = stereo\nsample-type = float32\nfrequency = "
         "44100\n\n[wave]\nfile = " +
         wavFile.string() + "\n";
}

double Rms(const std::vector<float>& s, std::size_t begin, std::size_t end) {
  end = std::min(end, s.size());
  if (begin >= end) return 0.0;
  double sum = 0.0;
  for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(end - begin));
}

// The floor keeps the logarithm finite: a gain of 0 reads as -240 dB.
double Db(double gain) { return 20.0 * std::log10(std::max(gain, 1e-12)); }

double BandShare(const std::vector<float>& s, std::size_t begin, std::size_t end, int rate, double low,
                 double high) {
  end = std::min(end, s.size());
  // At least five samples are needed, which leaves Bins one usable bin or more below half the
  // rate.
  if (end <= begin + 4) return 0.0;
  const std::size_t n = end - begin;
  const double rms = Rms(s, begin, end);
  if (rms <= 0.0) return 0.0;
  // Parseval: the mean square is the sum over bins of |X_k|^2 / n^2, each
  // frequency below half the rate counted twice (its negative twin).
  const auto [first, last] = Bins(n, rate, low, high);
  double band = 0.0;
  for (std::size_t k = first; k <= last; ++k) band += 2.0 * BinPower(s, begin, end, k);
  // A sine of amplitude 1 exactly on bin k has power n^2 / 4; doubled and divided by n^2 that is
  // 0.5, equal to its mean square, so its share is 1.
  return band / (static_cast<double>(n) * static_cast<double>(n)) / (rms * rms);
}

double StrongestFrequency(const std::vector<float>& s, std::size_t begin, std::size_t end, int rate,
                          double low, double high) {
  end = std::min(end, s.size());
  if (end <= begin + 4) return 0.0;
  const std::size_t n = end - begin;
  const auto [first, last] = Bins(n, rate, low, high);
  std::size_t best = first;
  // Starting below zero lets the first bin win even in silence; on a tie the lower frequency
  // stays.
  double bestPower = -1.0;
  for (std::size_t k = first; k <= last; ++k) {
    const double p = BinPower(s, begin, end, k);
    if (p > bestPower) {
      bestPower = p;
      best = k;
    }
  }
  return static_cast<double>(best) * rate / static_cast<double>(n);
}

std::optional<Clip> LoadOgg(const std::filesystem::path& file) {
  int channels = 0, rate = 0;
  short* out = nullptr;
  // The decoder allocates the interleaved samples and leaves them to the caller to free. The count
  // it returns is per channel, and negative on failure.
  const int frames = stb_vorbis_decode_filename(file.string().c_str(), &channels, &rate, &out);
  if (frames <= 0 || !out || channels <= 0) {
    std::free(out);
    return std::nullopt;
  }
  Clip c;
  c.rate = rate;
  c.mono.resize(static_cast<std::size_t>(frames));
  for (std::size_t f = 0; f < c.mono.size(); ++f) {
    double sum = 0.0;
    for (int ch = 0; ch < channels; ++ch)
      sum += out[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(ch)];
    c.mono[f] = static_cast<float>(sum / channels / 32768.0);
  }
  std::free(out);
  return c;
}

std::vector<float> Resample(const Clip& clip, int rate) {
  if (clip.mono.empty() || clip.rate <= 0 || rate <= 0) return {};
  const double step = static_cast<double>(clip.rate) / rate;
  // The last output position never passes the last source sample. Three samples going from 22050
  // to 44100 Hz have step 0.5 and give five outputs, at 0, 0.5, 1, 1.5 and 2.
  const auto n = static_cast<std::size_t>(static_cast<double>(clip.mono.size() - 1) / step) + 1;
  std::vector<float> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double x = static_cast<double>(i) * step;
    const auto j = static_cast<std::size_t>(x);
    const double f = x - static_cast<double>(j);
    // The final sample has no right neighbour and stands in for it.
    const float b = j + 1 < clip.mono.size() ? clip.mono[j + 1] : clip.mono[j];
    out[i] = static_cast<float>(clip.mono[j] * (1.0 - f) + b * f);
  }
  return out;
}

ClipMatch FindClip(const Recording& r, const std::vector<float>& clip, double from, double to) {
  ClipMatch best;
  const std::size_t n = clip.size();
  if (n == 0 || r.mono.size() < n) return best;
  const double clipNorm = Rms(clip, 0, n) * std::sqrt(static_cast<double>(n));
  if (clipNorm <= 0.0) return best;
  const std::size_t first = r.At(from);
  // The last start at which the whole clip still fits; the size check above keeps this subtraction
  // from wrapping.
  const std::size_t last = std::min(r.At(to), r.mono.size() - n);
  auto score = [&](std::size_t at) {
    double dot = 0.0, energy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      const double x = r.mono[at + i];
      dot += x * clip[i];
      energy += x * x;
    }
    // Dividing by both norms cancels loudness, so a clip played at half volume still scores 1. A
    // silent stretch scores 0 instead of dividing by zero.
    return energy > 0.0 ? dot / (std::sqrt(energy) * clipNorm) : 0.0;
  };
  // Every fourth offset first, then the neighbours of the best.
  std::size_t bestAt = first;
  for (std::size_t at = first; at <= last; at += 4) {
    const double s = score(at);
    if (s > best.score) {
      best.score = s;
      bestAt = at;
    }
  }
  // Three steps either way cover the offsets the coarse pass skipped: a best of 100 tries 97 to
  // 103. The comparison keeps the start inside the window and the unsigned subtraction from
  // wrapping.
  const std::size_t lo = bestAt > first + 3 ? bestAt - 3 : first;
  for (std::size_t at = lo; at <= std::min(last, bestAt + 3); ++at) {
    const double s = score(at);
    if (s > best.score) {
      best.score = s;
      bestAt = at;
    }
  }
  // If no offset scored above 0, this is the start of the window, so read the score before
  // trusting the time.
  best.seconds = static_cast<double>(bestAt) / r.rate;
  return best;
}

}  // namespace e2e
