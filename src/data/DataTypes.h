#pragma once
// Small value types shared by the game's records.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A colour of four floats, as the records store it (hair tint, icon colour).
struct ColorF {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
  bool operator==(const ColorF&) const = default;
};

// A colour of four bytes (kit colours).
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  bool operator==(const Color32&) const = default;
};

// A picture is named by its content resource path ("Flags/Flag_3"); empty
// when the record has none.
using Picture = std::string;

// A list of 32-bit integers that may be absent (null in the data files).
using IntList = std::optional<std::vector<int>>;

}  // namespace game
