#pragma once
// Hearing the game from a test: OpenAL Soft's wave writer records what the
// device plays into a WAV, and these read it back and measure it: levels,
// how much of a window's power lies in a frequency band, and where a known
// clip sounds.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// A recording mixed down to one channel.
struct Recording {
  int rate = 0;
  int channels = 0;
  std::vector<float> mono;
  double seconds() const { return rate > 0 ? static_cast<double>(mono.size()) / rate : 0.0; }
  // The sample index of a time, clamped to the recording.
  std::size_t At(double seconds) const;
};

// Reads a RIFF WAVE of 32-bit float or 16-bit integer samples, plain or
// extensible, any number of channels (averaged). Empty with `error` for
// anything else. A header whose sizes were never filled in (the writer was
// killed) is read up to the end of the file.
std::optional<Recording> LoadWav(const std::filesystem::path& file, std::string* error);

// The text of an OpenAL Soft configuration that sends every device to the
// wave writer, recording into `wavFile`.
std::string WaveWriterConfig(const std::filesystem::path& wavFile);

// Root mean square of samples [begin, end), and a gain in decibels.
double Rms(const std::vector<float>& s, std::size_t begin, std::size_t end);
double Db(double gain);

// Share (0..1) of the power of samples [begin, end) that lies between `low`
// and `high` Hz, from the window's DFT bins (Goertzel, one bin at a time).
double BandShare(const std::vector<float>& s, std::size_t begin, std::size_t end, int rate, double low,
                 double high);
// The frequency of the strongest DFT bin between `low` and `high` Hz.
double StrongestFrequency(const std::vector<float>& s, std::size_t begin, std::size_t end, int rate,
                          double low, double high);

// A clip decoded from an Ogg Vorbis file, mixed to one channel.
struct Clip {
  int rate = 0;
  std::vector<float> mono;
};
std::optional<Clip> LoadOgg(const std::filesystem::path& file);
// `clip` at `rate` samples a second (linear interpolation).
std::vector<float> Resample(const Clip& clip, int rate);

// Where `clip` (already at the recording's rate) best matches the recording
// between `from` and `to` seconds: the normalised cross-correlation there
// (1 is the clip alone, unchanged in shape) and the time it starts.
struct ClipMatch {
  double score = 0.0;
  double seconds = 0.0;
};
ClipMatch FindClip(const Recording& r, const std::vector<float>& clip, double from, double to);

}  // namespace e2e
