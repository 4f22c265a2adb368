#pragma once
// A whole file in and out, byte for byte: content a test writes for the game,
// and the logs, settings and saves the game leaves for the test to read.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testkit {

// The file's bytes; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// `text` as the whole file, its folder made first.
inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace testkit
