/*
 * Packs a text into a small binary record stream and takes it out again. Wrap appends the fields
 * in a fixed order, and Unwrap reads them in that same order through a Reader that only moves
 * forward. The fields around the text are constants, so Unwrap compares each with the value Wrap
 * writes and throws at the first difference; a change to one of the two functions needs the same
 * change in the other.
 */
#include "save/SettingsFileFormat.h"

#include <cstdint>

#include "save/SaveDataError.h"

namespace game::SettingsFileFormat {

namespace {

constexpr unsigned char kHeaderRecord = 0;
constexpr unsigned char kStringRecord = 6;
constexpr unsigned char kEndRecord = 11;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::int32_t kStringObjectId = 1;

// Shifting fixes the byte order on any machine: 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF.
void PutInt32(std::string& out, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((u >> shift) & 0xFF));
}

// Does not own its bytes: they must outlive the Reader and the views that Take returns. The `what`
// arguments only name the field in the error message.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  unsigned char Byte(const char* what) {
    if (pos_ >= bytes_.size()) throw SaveDataError(std::string("settings file ends inside the ") + what);
    return static_cast<unsigned char>(bytes_[pos_++]);
  }
  std::int32_t Int32(const char* what) {
    std::uint32_t u = 0;
    for (int shift = 0; shift < 32; shift += 8) u |= static_cast<std::uint32_t>(Byte(what)) << shift;
    return static_cast<std::int32_t>(u);
  }
  void Expect(unsigned char expected, const char* what) {
    const unsigned char got = Byte(what);
    if (got != expected)
      throw SaveDataError(std::string("settings file has a wrong ") + what + " (" + std::to_string(got) +
                          ")");
  }
  void ExpectInt32(std::int32_t expected, const char* what) {
    const std::int32_t got = Int32(what);
    if (got != expected)
      throw SaveDataError(std::string("settings file has a wrong ") + what + " (" + std::to_string(got) +
                          ")");
  }
  std::uint32_t Length() {
    std::uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
      const unsigned char b = Byte("text length");
      // The fifth byte starts at bit 28, so only its low three bits fit into a length below 2^31.
      if (i == 4 && (b & 0xF8) != 0) throw SaveDataError("settings file has a text length beyond 2 GB");
      value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) return value;
    }
    throw SaveDataError("settings file has a text length longer than five bytes");
  }
  std::string_view Take(std::uint32_t n) {
    // pos_ never passes the size, so this difference cannot wrap, whereas the sum pos_ + n could
    // where size_t has 32 bits.
    if (bytes_.size() - pos_ < n) throw SaveDataError("settings file ends inside its text");
    const std::string_view out = bytes_.substr(pos_, n);
    pos_ += n;
    return out;
  }
  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string EncodeLength(std::uint32_t length) {
  std::string out;
  // The body runs at least once, so length 0 still yields one zero byte. 300 gives AC 02: the low
  // seven bits, 2C, with the high bit set, then the remaining 2.
  do {
    unsigned char b = length & 0x7F;
    length >>= 7;
    if (length != 0) b |= 0x80;
    out.push_back(static_cast<char>(b));
  } while (length != 0);
  return out;
}

std::string Wrap(std::string_view text) {
  // The same limit that Reader::Length enforces; it also keeps the cast to 32 bits below from
  // losing anything.
  if (text.size() > 0x7FFFFFFFu) throw SaveDataError("settings text too long to store");
  std::string out;
  // 28 is the largest overhead: 17 bytes of header record, 5 before the length, up to 5 for the
  // length and 1 at the end.
  out.reserve(text.size() + 28);
  out.push_back(static_cast<char>(kHeaderRecord));
  PutInt32(out, kRootId);
  PutInt32(out, kHeaderId);
  PutInt32(out, kMajorVersion);
  PutInt32(out, kMinorVersion);
  out.push_back(static_cast<char>(kStringRecord));
  PutInt32(out, kStringObjectId);
  out += EncodeLength(static_cast<std::uint32_t>(text.size()));
  out.append(text);
  out.push_back(static_cast<char>(kEndRecord));
  return out;
}

std::string Unwrap(std::string_view bytes) {
  Reader r(bytes);
  r.Expect(kHeaderRecord, "stream header record");
  r.ExpectInt32(kRootId, "root object id");
  r.ExpectInt32(kHeaderId, "header id");
  r.ExpectInt32(kMajorVersion, "major version");
  r.ExpectInt32(kMinorVersion, "minor version");
  r.Expect(kStringRecord, "string record");
  r.ExpectInt32(kStringObjectId, "string object id");
  const std::uint32_t length = r.Length();
  // Copied, so the result does not depend on the caller's bytes.
  std::string text(r.Take(length));
  r.Expect(kEndRecord, "end-of-stream record");
  if (!r.AtEnd()) throw SaveDataError("settings file has bytes after its end-of-stream record");
  return text;
}

}  // namespace game::SettingsFileFormat
