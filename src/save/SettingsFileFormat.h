#pragma once
// The settings file's wrapping: a binary record stream holding exactly one
// string object (the JSON text of the settings record).
//
//   1 byte   record type 0 (stream header)
//   4 bytes  root object id 1      4 bytes  header id -1
//   4 bytes  major version 1       4 bytes  minor version 0
//   1 byte   record type 6 (string object)
//   4 bytes  object id 1
//   1-5      text length in bytes, 7 bits per byte, low group first,
//            high bit set on every byte but the last
//   n bytes  the UTF-8 text
//   1 byte   record type 11 (end of stream)
// All integers little-endian.
#include <cstdint>
#include <string>
#include <string_view>

namespace game::SettingsFileFormat {

// The file's bytes for `text`.
std::string Wrap(std::string_view text);
// The text inside `bytes`; throws SaveDataError when the bytes are not
// exactly one such stream.
std::string Unwrap(std::string_view bytes);

// The variable-length length prefix on its own, for callers and tests.
std::string EncodeLength(std::uint32_t length);

}  // namespace game::SettingsFileFormat
