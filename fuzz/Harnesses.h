#pragma once
// One entry per kind of stored data or script the game reads: each takes
// arbitrary bytes, must never crash, hang or trip a sanitizer, and checks
// that what it reads writes back the same. libFuzzer drives them
// (fuzz/Target.cpp); the unit tests replay the corpus and past findings.
#include <cstddef>
#include <cstdint>

namespace fuzzing {

// The progress decoder. The first byte picks the layer: the stored Base64
// text through the whole chain, the cipher's bytes, or the XML text.
int Progress(const std::uint8_t* data, std::size_t size);
// The settings file: its record stream, then the settings JSON in it.
int Settings(const std::uint8_t* data, std::size_t size);
// A content record's JSON; the first byte picks team, player, item or settings.
int Content(const std::uint8_t* data, std::size_t size);
// A touch script, parsed and then played through the input as a finger's.
int Script(const std::uint8_t* data, std::size_t size);

}  // namespace fuzzing
