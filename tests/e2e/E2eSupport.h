#pragma once
// Runs the real program and reads what it left: its exit status, its output,
// the pictures it wrote and the lines of its log.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Run {
  int status = -1;
  std::string output;  // standard output and error together
  std::filesystem::path dataDir;
  std::string Log() const;
};

// Runs quenza with `args` (the data folder is added), in a fresh folder.
Run Quenza(const std::string& args, const std::string& name);

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // top row first
  glm::u8vec4 At(int x, int y) const;
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};
std::optional<Picture> LoadPng(const std::filesystem::path& file);

// The program started with `args` as they are (no shell), its standard
// output thrown away and its errors written to `errFile`; -1 when it could
// not start. Wait gives its exit status, or -1 for a run that did not exit
// by itself (killed).
int Spawn(const std::vector<std::string>& args, const std::string& errFile);
int Wait(int pid);
// Spawn, then Wait.
int RunGame(const std::vector<std::string>& args, const std::string& errFile);

// The lines of `log` in order, each found after the one before.
::testing::AssertionResult InOrder(const std::string& log, const std::vector<std::string>& lines);

// What a rectangle (x0, y0, x1, y1, ends excluded) of a card's photo holds:
// how many colour shades, and how many of its pixels are the portrait
// camera's backdrop.
struct PhotoLook {
  int shades = 0, backdrop = 0, pixels = 0;
  // A photo is there (its backdrop shows) and so is she.
  bool ShowsAPlayer() const { return shades >= 4 && backdrop > pixels / 5 && pixels - backdrop > pixels / 5; }
};
PhotoLook LookAtPhoto(const Picture& picture, const glm::ivec4& rect);

// How many times `what` occurs in `text` (lines of a log).
int Count(const std::string& text, const std::string& what);

// The numbers after `key` in the log's last line holding it: "key (1.0, 2.0, 3.0)" -> {1, 2, 3}.
std::vector<float> LogNumbers(const std::string& log, const std::string& key);

}  // namespace e2e
